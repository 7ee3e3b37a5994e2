/*
 * Turns the bytes of an XML part, fed in chunks that may be cut anywhere, into start, end and text
 * calls on a handler. Feed appends to one buffer and scans the complete pieces in it; a piece cut
 * off by the end of the buffer stays there and is scanned again from its first byte once more has
 * come, so nothing is reported twice. The head of the part decides the encoding, and a part that
 * is not UTF-8 is only collected until Finish. Finish must follow the last Feed: it scans the
 * remainder and checks that the elements balance.
 */
#include "framework/exceltojson/XmlScanner.h"

#include "framework/exceltojson/Utf8Text.h"
#include "framework/exceltojson/XmlPart.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Zentrok::ExcelToJson {

namespace {

constexpr std::size_t npos = std::string::npos;
// Enough of a part's start to see its byte order mark and its declaration.
constexpr std::size_t HeadBytes = 512;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// '<' ends a name too, so `<a<b>` stops at the second '<' and fails there as a bad attribute
// instead of yielding the name "a<b".
bool EndsName(char c) {
    return IsSpace(c) || c == '/' || c == '>' || c == '=' || c == '<';
}

// The value of the `encoding` pseudo-attribute of an XML declaration at the start of `head`, lower-cased;
// "" when there is none.
std::string DeclaredEncoding(std::string_view head) {
    if (head.substr(0, 5) != "<?xml") {
        return {};
    }
    std::size_t end = head.find("?>");
    std::string_view declaration = head.substr(0, end);
    std::size_t at = declaration.find("encoding");
    if (at == npos) {
        return {};
    }
    at = declaration.find_first_of("\"'", at);
    if (at == npos) {
        return {};
    }
    // The value ends at the same kind of quote that opened it; if the head is cut before that
    // quote, the rest of the head is taken.
    std::size_t close = declaration.find(declaration[at], at + 1);
    std::string value(declaration.substr(at + 1, close == npos ? npos : close - at - 1));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 can be.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return value;
}

} // namespace

// The handler is kept by reference, so it must outlive the scanner.
XmlScanner::XmlScanner(Handler& receiver, WorkbookError::Reason failure, std::string where)
    : handler(receiver), reason(failure), context(std::move(where)) {}

std::string_view XmlScanner::LocalName(std::string_view name) {
    std::size_t colon = name.find(':');
    return colon == npos ? name : name.substr(colon + 1);
}

void XmlScanner::Feed(std::string_view chunk) {
    // Scanned bytes are dropped only here, before new ones arrive, so views into the buffer stay
    // valid throughout a scan. `discarded` keeps message offsets relative to the part: with 1000
    // bytes dropped, a fault at buffer index 40 is reported at byte 1040.
    if (!foreign && position > 0) {
        buffer.erase(0, position);
        discarded += position;
        position = 0;
    }
    buffer.append(chunk);
    // Scanning waits until the head is complete, since a declaration cut by a chunk's end could
    // hide its encoding. A part shorter than this is checked in Finish.
    if (!started && buffer.size() >= HeadBytes) {
        CheckEncoding();
    }
    if (started && !foreign) {
        Scan(false);
    }
}

void XmlScanner::Finish() {
    if (!started) {
        CheckEncoding();
    }
    if (foreign) {
        // XmlPart converts the part to UTF-8 and refuses what it refuses; the result is scanned as usual.
        XmlPart part(std::move(buffer), reason, context);
        buffer = part.Utf8Text();
        position = 0;
        // Offsets in later messages now count bytes of the converted text, not of the part as
        // stored.
        discarded = 0;
        foreign = false;
    }
    Scan(true);
    if (!rootSeen) {
        throw WorkbookError(reason, context + ": it has no root element");
    }
    if (!open.empty()) {
        Fail(discarded + buffer.size(), "Start-end tags mismatch: <" + open.back() + "> is never closed");
    }
}

// Runs once per part, before any scanning. A zero among the first two bytes means UTF-16 or UTF-32
// without a byte order mark, since '<' is stored there with zero bytes around it. With neither a
// mark nor a declared encoding the part is taken as UTF-8.
void XmlScanner::CheckEncoding() {
    started = true;
    std::string_view head(buffer.data(), std::min(buffer.size(), HeadBytes));
    if (head.substr(0, 3) == "\xEF\xBB\xBF") {
        position = 3;
        head.remove_prefix(3);
    } else if (head.size() >= 2 && (head[0] == '\0' || head[1] == '\0' || head.substr(0, 2) == "\xFE\xFF" ||
                                    head.substr(0, 2) == "\xFF\xFE")) {
        foreign = true;
        return;
    }
    std::string encoding = DeclaredEncoding(head);
    foreign = !encoding.empty() && encoding != "utf-8" && encoding != "utf8";
}

void XmlScanner::Scan(bool final) {
    const std::size_t size = buffer.size();
    while (position < size) {
        if (buffer[position] != '<') {
            std::size_t lt = buffer.find('<', position);
            const std::size_t end = lt == npos ? size : lt;
            // A run too long to hold is dropped as it comes. With 256 KiB chunks and a text of
            // 1,500,000 bytes starting on a chunk boundary, four chunks make exactly MaxTextBytes
            // and are still held; the fifth exceeds it, so all five are dropped, and the sixth is
            // dropped up to its '<', which clears `skippingText`.
            if (skippingText || end - position > MaxTextBytes) {
                StartSkippingText(position);
                skippingText = lt == npos;
                position = end;
                continue;
            }
            if (lt == npos) {
                // Text without a following '<' may go on in the next chunk, so it is held back; a
                // handler thus gets a run whole, and a reference or "\r\n" is never split.
                if (!final) {
                    return;
                }
                lt = size;
            }
            EmitText(std::string_view(buffer).substr(position, lt - position), false);
            position = lt;
            continue;
        }
        // Stays npos when '<' is the last byte held, since the next byte decides which kind of
        // markup this is.
        std::size_t length = npos;
        if (position + 1 < size) {
            char next = buffer[position + 1];
            length = next == '/'                  ? ScanEndTag(position)
                     : next == '!' || next == '?' ? ScanSpecial(position)
                                                  : ScanTag(position);
        }
        if (length == npos) {
            if (final) {
                Fail(discarded + position, "the part ends inside markup");
            }
            return;
        }
        position += length;
    }
}

// Reads the whole tag before calling the handler. Every early npos therefore leaves no trace but
// overwritten entries in `attributes`, and the tag can be scanned again from its '<'.
std::size_t XmlScanner::ScanTag(std::size_t at) {
    const std::size_t size = buffer.size();
    std::size_t i = at + 1;
    while (i < size && !EndsName(buffer[i])) {
        ++i;
    }
    if (i == size) {
        return npos;
    }
    std::string_view view(buffer);
    std::string_view name = view.substr(at + 1, i - at - 1);
    if (name.empty()) {
        Fail(discarded + at, "Error parsing start element tag");
    }
    std::size_t count = 0;
    bool empty = false;
    for (;;) {
        while (i < size && IsSpace(buffer[i])) {
            ++i;
        }
        if (i == size) {
            return npos;
        }
        if (buffer[i] == '>') {
            ++i;
            break;
        }
        if (buffer[i] == '/') {
            if (i + 1 == size) {
                return npos;
            }
            if (buffer[i + 1] != '>') {
                Fail(discarded + i, "Error parsing start element tag");
            }
            i += 2;
            empty = true;
            break;
        }
        std::size_t nameStart = i;
        while (i < size && !EndsName(buffer[i])) {
            ++i;
        }
        if (i == size) {
            return npos;
        }
        if (i == nameStart) {
            Fail(discarded + i, "Error parsing attribute");
        }
        std::string_view attributeName = view.substr(nameStart, i - nameStart);
        while (i < size && IsSpace(buffer[i])) {
            ++i;
        }
        if (i == size) {
            return npos;
        }
        if (buffer[i] != '=') {
            Fail(discarded + i, "Error parsing attribute");
        }
        ++i;
        while (i < size && IsSpace(buffer[i])) {
            ++i;
        }
        if (i == size) {
            return npos;
        }
        char quote = buffer[i];
        if (quote != '"' && quote != '\'') {
            Fail(discarded + i, "Error parsing attribute");
        }
        // Only the matching quote ends a value, so a '>' or '/' inside it does not end the tag.
        std::size_t close = i + 1;
        while (close < size && buffer[close] != quote) {
            ++close;
        }
        if (close == size) {
            return npos;
        }
        Attribute raw{attributeName, view.substr(i + 1, close - i - 1)};
        // Entries are reused from tag to tag, so only the first `count` belong to this tag; the
        // handler's span is cut to that number.
        if (count == attributes.size()) {
            attributes.push_back(raw);
        } else {
            attributes[count] = raw;
        }
        ++count;
        i = close + 1;
    }

    // The scratch strings must all exist before the first Decode: growing the vector later would
    // move them and leave earlier decoded values pointing at old storage. Each attribute needs its
    // own string because all the values are passed on together.
    if (attributeScratch.size() < count) {
        attributeScratch.resize(count);
    }
    for (std::size_t k = 0; k < count; ++k) {
        attributes[k].value = Decode(attributes[k].value, true, attributeScratch[k]);
    }
    rootSeen = true;
    handler.StartElement(name, std::span<const Attribute>(attributes.data(), count));
    // An empty element is never put on `open`, as no end tag will come for it.
    if (empty) {
        handler.EndElement(name);
    } else {
        open.emplace_back(name);
    }
    return i - at;
}

std::size_t XmlScanner::ScanEndTag(std::size_t at) {
    const std::size_t size = buffer.size();
    std::size_t i = at + 2;
    while (i < size && !IsSpace(buffer[i]) && buffer[i] != '>') {
        ++i;
    }
    std::size_t nameEnd = i;
    while (i < size && IsSpace(buffer[i])) {
        ++i;
    }
    if (i == size) {
        return npos;
    }
    if (buffer[i] != '>') {
        Fail(discarded + i, "Error parsing end element tag");
    }
    std::string_view name = std::string_view(buffer).substr(at + 2, nameEnd - at - 2);
    // Names are compared as written, prefix included, so `<x:c>` is not closed by `</c>`.
    if (open.empty() || open.back() != name) {
        Fail(discarded + at, "Start-end tags mismatch");
    }
    handler.EndElement(name);
    open.pop_back();
    // For `</row >` at 0 the name ends at 5 and '>' is at 6, so the length is 7.
    return i + 1 - at;
}

std::size_t XmlScanner::ScanSpecial(std::size_t at) {
    std::string_view view(buffer);
    std::string_view rest = view.substr(at);
    // 1: `rest` starts with `prefix`; 0: it does not; -1: too few bytes yet to tell.
    auto startsWith = [&](std::string_view prefix) {
        if (rest.size() >= prefix.size()) {
            return rest.substr(0, prefix.size()) == prefix ? 1 : 0;
        }
        return prefix.substr(0, rest.size()) == rest ? -1 : 0;
    };
    // Scan has checked that a second byte exists. The search starts past "<?", so in `<?>` the one
    // '?' cannot serve as both opening and closing.
    if (rest[1] == '?') {
        std::size_t end = rest.find("?>", 2);
        return end == npos ? npos : end + 2;
    }
    int comment = startsWith("<!--");
    int cdata = startsWith("<![CDATA[");
    int doctype = startsWith("<!DOCTYPE");
    // With only "<![CD" held, the CDATA test gives -1 and the others 0; deciding now would reject
    // a valid section, so more bytes are awaited.
    if (comment < 0 || cdata < 0 || doctype < 0) {
        return npos;
    }
    if (comment > 0) {
        // Starting after the four opening bytes keeps `<!-->` from counting as a complete comment.
        std::size_t end = rest.find("-->", 4);
        return end == npos ? npos : end + 3;
    }
    if (cdata > 0) {
        std::size_t end = rest.find("]]>", 9);
        if (end == npos) {
            return npos;
        }
        EmitText(rest.substr(9, end - 9), true);
        return end + 3;
    }
    if (doctype > 0) {
        throw WorkbookError(reason,
                            context + ": it holds a document type declaration, which workbook parts never have");
    }
    Fail(discarded + at, "Could not determine tag type");
}

// Asks the handler once per long text, since later chunks arrive with `skippingText` already set.
// A text outside the root or one not wanted is dropped without asking; for a wanted one, a refusal
// fails the part.
void XmlScanner::StartSkippingText(std::size_t at) {
    if (skippingText || open.empty() || !handler.TextWanted()) {
        return;
    }
    if (!handler.SkipLongText()) {
        Fail(discarded + at, "a text of more than " + std::to_string(MaxTextBytes) + " bytes");
    }
}

void XmlScanner::EmitText(std::string_view raw, bool cdata) {
    if (open.empty() || !handler.TextWanted()) {
        return; // white space around the root element, or a text nobody reads
    }
    // Judged on the raw bytes, so a space written as `&#32;` does not count as white space only,
    // and neither does a CDATA section.
    bool whitespaceOnly = !cdata;
    for (std::size_t i = 0; whitespaceOnly && i < raw.size(); ++i) {
        whitespaceOnly = IsSpace(raw[i]);
    }
    if (cdata) {
        // No references in CDATA, but line ends are still normalised.
        if (raw.find('\r') == npos) {
            handler.Text(raw, false);
            return;
        }
        textScratch.clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\r') {
                textScratch += '\n';
                i += i + 1 < raw.size() && raw[i + 1] == '\n' ? 1 : 0;
            } else {
                textScratch += raw[i];
            }
        }
        handler.Text(textScratch, false);
        return;
    }
    handler.Text(Decode(raw, false, textScratch), whitespaceOnly);
}

// The result points into `raw` or `scratch`, so it lasts only until either changes. Expanded
// characters are not looked at again: `&amp;lt;` gives "&lt;", not "<". In attributes a literal
// line break becomes a space, but `&#10;` stays a line break because it is appended as a
// reference.
std::string_view XmlScanner::Decode(std::string_view raw, bool attribute, std::string& scratch) {
    bool plain = true;
    for (std::size_t i = 0; plain && i < raw.size(); ++i) {
        char c = raw[i];
        plain = c != '&' && c != '\r' && (!attribute || (c != '\t' && c != '\n'));
    }
    if (plain) {
        return raw;
    }
    scratch.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\r') {
            scratch += attribute ? ' ' : '\n';
            i += i + 1 < raw.size() && raw[i + 1] == '\n' ? 1 : 0;
            continue;
        }
        if (attribute && (c == '\t' || c == '\n')) {
            scratch += ' ';
            continue;
        }
        if (c != '&') {
            scratch += c;
            continue;
        }
        // Without a semicolon the entity is empty and matches nothing, so the '&' is copied as it
        // stands.
        std::size_t semicolon = raw.find(';', i + 1);
        std::string_view entity = semicolon == npos ? std::string_view() : raw.substr(i + 1, semicolon - i - 1);
        char replacement = entity == "lt"     ? '<'
                           : entity == "gt"   ? '>'
                           : entity == "amp"  ? '&'
                           : entity == "apos" ? '\''
                           : entity == "quot" ? '"'
                                              : '\0';
        if (replacement != '\0') {
            scratch += replacement;
            i = semicolon;
            continue;
        }
        if (entity.size() >= 2 && entity[0] == '#') {
            bool hex = entity[1] == 'x';
            std::string_view digits = entity.substr(hex ? 2 : 1);
            std::uint32_t value = 0;
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
            // The digits must be used up and fit 32 bits: `&#x41;` and `&#65;` both give "A",
            // while `&#6z;` falls through and is kept as written.
            if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) {
                Utf8Text::Append(scratch, static_cast<char32_t>(value));
                i = semicolon;
                continue;
            }
        }
        scratch += '&'; // not a reference: kept as written
    }
    return scratch;
}

void XmlScanner::Fail(std::size_t at, const std::string& detail) const {
    throw WorkbookError(reason, context + ": XML error at byte " + std::to_string(at) + ": " + detail);
}

} // namespace Zentrok::ExcelToJson
