#pragma once
// XmlScanner: reads an XML part as it inflates and reports its elements and texts as they come, so a sheet
// of a million cells never becomes a tree in memory.
//
// It reads what XmlPart reads, the same way: predefined and numeric character references expanded (others
// kept as written), line ends made "\n", tabs and line breaks in attribute values made spaces, comments and
// processing instructions skipped, a document type declaration refused. A part that is not UTF-8 (a byte
// order mark or a declared encoding says so) is read whole by XmlPart, which converts it, and then scanned.

#include "framework/exceltojson/WorkbookError.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

class XmlScanner {
public:
    struct Attribute {
        std::string_view name; // as written, with its prefix
        std::string_view value;
    };

    // The views a handler gets are valid only during the call.
    class Handler {
    public:
        virtual ~Handler() = default;
        // `name` as written, with its prefix; an empty element gives a start and an end.
        virtual void StartElement(std::string_view name, std::span<const Attribute> attributes) = 0;
        virtual void EndElement(std::string_view name) = 0;
        // One text node: a run of character data between markup, or one CDATA section. `whitespaceOnly` is
        // set for character data of nothing but spaces, tabs and line breaks, which a tree keeps only as the
        // sole child of its element.
        virtual void Text(std::string_view text, bool whitespaceOnly) = 0;
        // Whether the text at this point is wanted at all; an unwanted one is not even decoded.
        virtual bool TextWanted() const { return true; }
        // A wanted text node runs past MaxTextBytes: true when the handler takes note and the scanner may drop
        // the node unread; false fails the part.
        virtual bool SkipLongText() { return false; }
    };

    // Far more than the longest text a cell may hold, so a text node this long is never real data; it is
    // dropped as it comes instead of being held whole.
    static constexpr std::size_t MaxTextBytes = 1u << 20;

    // Failures throw WorkbookError(reason, context + ": " + what is wrong).
    XmlScanner(Handler& handler, WorkbookError::Reason reason, std::string context);

    void Feed(std::string_view chunk);
    // The part is complete: what is left must close every element.
    void Finish();

    // The local name of an element or attribute name ("x:row" -> "row").
    static std::string_view LocalName(std::string_view name);

private:
    // Scans complete pieces of `buffer` from `position`; stops at an incomplete one unless `final`.
    void Scan(bool final);
    // Each returns the length of the piece at `at`, or npos when the buffer ends inside it.
    std::size_t ScanTag(std::size_t at);
    std::size_t ScanEndTag(std::size_t at);
    std::size_t ScanSpecial(std::size_t at);
    void EmitText(std::string_view raw, bool cdata);
    void StartSkippingText(std::size_t at);
    // `raw` with references expanded and line ends normalised; a view of `raw` when nothing changes.
    std::string_view Decode(std::string_view raw, bool attribute, std::string& scratch);
    void CheckEncoding();
    [[noreturn]] void Fail(std::size_t at, const std::string& detail) const;

    Handler& handler;
    WorkbookError::Reason reason;
    std::string context;
    std::string buffer;
    std::size_t position = 0;  // scanned bytes of buffer
    std::size_t discarded = 0; // bytes dropped from the front of buffer, for offsets in messages
    bool started = false;      // the encoding has been checked
    bool foreign = false;      // not UTF-8: kept whole for XmlPart
    bool rootSeen = false;
    bool rootClosed = false;
    bool skippingText = false; // inside a text node past MaxTextBytes
    std::vector<std::string> open;
    std::vector<Attribute> attributes; // the first ones are the current tag's; never shrinks
    std::vector<std::string> attributeScratch;
    std::string textScratch;
};

} // namespace Zentrok::ExcelToJson
