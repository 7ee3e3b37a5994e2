// Fuzzes the XML scanner: the part is fed whole and again in pieces cut where the input says; both must
// report the same events, or fail alike.

#include "framework/exceltojson/WorkbookError.h"
#include "framework/exceltojson/XmlScanner.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

using Zentrok::ExcelToJson::WorkbookError;
using Zentrok::ExcelToJson::XmlScanner;

namespace {

class Recorder : public XmlScanner::Handler {
public:
    void StartElement(std::string_view name, std::span<const XmlScanner::Attribute> attributes) override {
        events += "<" + std::string(name);
        for (const XmlScanner::Attribute& attribute : attributes) {
            events += " " + std::string(attribute.name) + "=" + std::string(attribute.value);
        }
        events += ">";
    }
    void EndElement(std::string_view name) override { events += "</" + std::string(name) + ">"; }
    void Text(std::string_view text, bool whitespaceOnly) override {
        events += (whitespaceOnly ? "[s:" : "[t:") + std::string(text) + "]";
    }
    std::string events;
};

// The events, or "failed" when the scanner refused the part.
std::string Scan(std::string_view part, std::size_t piece) {
    Recorder recorder;
    try {
        XmlScanner scanner(recorder, WorkbookError::Reason::Damaged, "fuzz");
        for (std::size_t at = 0; at < part.size(); at += piece) {
            scanner.Feed(part.substr(at, piece));
        }
        scanner.Finish();
    } catch (const WorkbookError&) {
        return "failed";
    }
    return recorder.events;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the piece size; the rest is the part.
    const std::size_t piece = data[0] % 64 + 1;
    const std::string_view part(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (Scan(part, part.size() + 1) != Scan(part, piece)) {
        std::abort();
    }
    return 0;
}
