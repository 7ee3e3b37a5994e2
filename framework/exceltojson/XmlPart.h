#pragma once
// XmlPart: one XML part of a workbook, parsed safely, with lookups by local name (prefixes vary by writer).
//
// Workbook parts never carry a document type declaration; one that does is refused, so no DTD,
// internal entity or external entity is ever read. pugixml itself expands only the predefined and
// numeric character references.

#include "framework/exceltojson/WorkbookError.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace Zentrok::ExcelToJson {

class XmlPart {
public:
    // Parses `content`; on failure throws WorkbookError(reason, context + ": " + what is wrong).
    XmlPart(std::string content, WorkbookError::Reason reason, const std::string& context);
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    pugi::xml_node Root() const { return document.document_element(); }
    // The parsed document written out again as UTF-8, whatever encoding it came in.
    std::string Utf8Text() const;

    static std::string_view LocalName(const char* name);
    static bool Is(pugi::xml_node node, std::string_view localName);
    static pugi::xml_node Child(pugi::xml_node node, std::string_view localName);
    // The attribute with this local name; a prefixed one (r:id) only when `prefixed` is set.
    static pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view localName, bool prefixed = false);

private:
    std::string content; // parsed in place, so it lives as long as the document
    pugi::xml_document document;
};

} // namespace Zentrok::ExcelToJson
