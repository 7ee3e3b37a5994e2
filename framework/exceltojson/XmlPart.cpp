#include "framework/exceltojson/XmlPart.h"

#include <cstring>
#include <sstream>

namespace Zentrok::ExcelToJson {

XmlPart::XmlPart(std::string text, WorkbookError::Reason reason, const std::string& context)
    : content(std::move(text)) {
    auto fail = [&](const std::string& detail) { return WorkbookError(reason, context + ": " + detail); };
    // parse_doctype keeps a declaration as a node so it can be seen and refused; whitespace-only text
    // is kept where it is a node's only content (a cell holding " ").
    const unsigned options = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    pugi::xml_parse_result result =
        document.load_buffer_inplace(content.data(), content.size(), options, pugi::encoding_auto);
    if (!result) {
        throw fail(std::string("XML error at byte ") + std::to_string(result.offset) + ": " + result.description());
    }
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_doctype) {
            throw fail("it holds a document type declaration, which workbook parts never have");
        }
    }
    if (!document.document_element()) {
        throw fail("it has no root element");
    }
}

std::string XmlPart::Utf8Text() const {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

std::string_view XmlPart::LocalName(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon == nullptr ? std::string_view(name) : std::string_view(colon + 1);
}

bool XmlPart::Is(pugi::xml_node node, std::string_view localName) {
    return node.type() == pugi::node_element && LocalName(node.name()) == localName;
}

pugi::xml_node XmlPart::Child(pugi::xml_node node, std::string_view localName) {
    for (pugi::xml_node child : node.children()) {
        if (Is(child, localName)) {
            return child;
        }
    }
    return {};
}

pugi::xml_attribute XmlPart::Attribute(pugi::xml_node node, std::string_view localName, bool prefixed) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const char* name = attribute.name();
        bool hasPrefix = std::strchr(name, ':') != nullptr;
        if (hasPrefix == prefixed && LocalName(name) == localName) {
            return attribute;
        }
    }
    return {};
}

} // namespace Zentrok::ExcelToJson
