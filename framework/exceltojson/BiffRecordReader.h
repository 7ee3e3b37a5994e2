#pragma once
// BiffRecordReader: walks the records of a BIFF8 workbook stream (2-byte type, 2-byte length, data).
//
// A record whose header or data would run past the end of the stream, or that claims more than a record
// can hold, is an error, never a read past it.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

// Broken record data; the workbook reader turns it into a WorkbookError naming the file.
class BiffError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BiffRecord {
    std::uint16_t type = 0;
    std::size_t offset = 0; // of the record header in the stream
    std::string_view data;
};

class BiffRecordReader {
public:
    static constexpr std::uint16_t Continue = 0x003C;
    // The most data one record holds; longer data goes on in CONTINUE records.
    static constexpr std::size_t MaxData = 8224;

    BiffRecordReader(std::string_view stream, std::size_t offset);

    bool AtEnd() const { return position >= stream.size(); }
    std::size_t Position() const { return position; }
    BiffRecord Next();
    // The data of the CONTINUE records right after the current position, consumed.
    std::vector<std::string_view> TakeContinuations();

    static std::string Describe(const BiffRecord& record);

private:
    std::string_view stream;
    std::size_t position;
};

} // namespace Zentrok::ExcelToJson
