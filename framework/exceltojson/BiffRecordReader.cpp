#include "framework/exceltojson/BiffRecordReader.h"

#include <cstdio>

namespace Zentrok::ExcelToJson {

namespace {

std::uint16_t U16At(std::string_view data, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                      (static_cast<unsigned char>(data[at + 1]) << 8));
}

} // namespace

BiffRecordReader::BiffRecordReader(std::string_view records, std::size_t offset) : stream(records), position(offset) {}

BiffRecord BiffRecordReader::Next() {
    if (stream.size() - position < 4 || position > stream.size()) {
        throw BiffError("record header at offset " + std::to_string(position) + " is cut off by the end of the stream");
    }
    BiffRecord record;
    record.type = U16At(stream, position);
    record.offset = position;
    std::size_t length = U16At(stream, position + 2);
    auto claims = [&] {
        char type[8];
        std::snprintf(type, sizeof type, "0x%04X", record.type);
        return "record " + std::string(type) + " at offset " + std::to_string(position) + " claims " +
               std::to_string(length) + " bytes";
    };
    if (length > MaxData) {
        throw BiffError(claims() + ", more than the " + std::to_string(MaxData) + " a record can hold");
    }
    if (stream.size() - position - 4 < length) {
        throw BiffError(claims() + " but only " + std::to_string(stream.size() - position - 4) +
                        " are left in the stream");
    }
    record.data = stream.substr(position + 4, length);
    position += 4 + length;
    return record;
}

std::vector<std::string_view> BiffRecordReader::TakeContinuations() {
    std::vector<std::string_view> parts;
    while (stream.size() - position >= 4 && U16At(stream, position) == Continue) {
        parts.push_back(Next().data);
    }
    return parts;
}

std::string BiffRecordReader::Describe(const BiffRecord& record) {
    char text[64];
    std::snprintf(text, sizeof text, "record 0x%04X at offset %zu", record.type, record.offset);
    return text;
}

} // namespace Zentrok::ExcelToJson
