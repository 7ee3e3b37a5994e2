#pragma once
// BiffData: reads the fields of one record, whose data may go on in CONTINUE records.
//
// A string's characters that run into a CONTINUE record start there with a fresh option byte saying
// whether they are 8-bit or 16-bit; every other field simply goes on. Reading past the data is a BiffError.

#include "framework/exceltojson/BiffRecordReader.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

class BiffData {
public:
    // `record` is named in errors ("record 0x00FC at offset 1234").
    BiffData(std::vector<std::string_view> segments, const BiffRecord& record);

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    double F64();
    void Skip(std::size_t count);
    std::size_t Remaining() const;

    // A BIFF8 Unicode string with a 16-bit (or 8-bit) character count, its rich-text runs and phonetic
    // data skipped, as UTF-8.
    std::string UnicodeString(bool sixteenBitCount = true);

private:
    void Need(std::size_t count) const;
    void NextSegmentIfDone();

    // The record's name, made only for a message.
    std::string What() const;

    std::vector<std::string_view> segments;
    std::uint16_t recordType;
    std::size_t recordOffset;
    std::size_t segment = 0;
    std::size_t offset = 0;
};

} // namespace Zentrok::ExcelToJson
