#include "framework/exceltojson/BiffData.h"

#include "framework/exceltojson/BiffRecordReader.h"
#include "framework/exceltojson/Utf8Text.h"

#include <algorithm>
#include <cstring>

namespace Zentrok::ExcelToJson {

BiffData::BiffData(std::vector<std::string_view> parts, const BiffRecord& record)
    : segments(std::move(parts)), recordType(record.type), recordOffset(record.offset) {}

std::string BiffData::What() const {
    BiffRecord record;
    record.type = recordType;
    record.offset = recordOffset;
    return BiffRecordReader::Describe(record);
}

std::size_t BiffData::Remaining() const {
    std::size_t total = 0;
    for (std::size_t i = segment; i < segments.size(); ++i) {
        total += segments[i].size() - (i == segment ? offset : 0);
    }
    return total;
}

void BiffData::Need(std::size_t count) const {
    if (Remaining() < count) {
        throw BiffError(What() + " is shorter than its fields (needs " + std::to_string(count) + " more bytes, has " +
                        std::to_string(Remaining()) + ")");
    }
}

void BiffData::NextSegmentIfDone() {
    while (segment < segments.size() && offset >= segments[segment].size()) {
        ++segment;
        offset = 0;
    }
}

std::uint8_t BiffData::U8() {
    // The common case: the byte is in the current segment.
    if (segment < segments.size() && offset < segments[segment].size()) {
        return static_cast<std::uint8_t>(segments[segment][offset++]);
    }
    Need(1);
    NextSegmentIfDone();
    return static_cast<std::uint8_t>(segments[segment][offset++]);
}

std::uint16_t BiffData::U16() {
    std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
}

std::uint32_t BiffData::U32() {
    std::uint32_t low = U16();
    return low | (static_cast<std::uint32_t>(U16()) << 16);
}

double BiffData::F64() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits |= static_cast<std::uint64_t>(U8()) << (8 * i);
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void BiffData::Skip(std::size_t count) {
    Need(count);
    while (count > 0) {
        NextSegmentIfDone();
        std::size_t step = std::min(count, segments[segment].size() - offset);
        offset += step;
        count -= step;
    }
}

std::string BiffData::UnicodeString(bool sixteenBitCount) {
    std::size_t count = sixteenBitCount ? U16() : U8();
    std::uint8_t options = U8();
    bool wide = (options & 0x01) != 0;
    std::size_t runs = (options & 0x08) != 0 ? U16() : 0;
    std::size_t phonetic = (options & 0x04) != 0 ? U32() : 0;

    std::vector<std::uint16_t> units;
    units.reserve(std::min(count, Remaining()));
    while (units.size() < count) {
        if (segment < segments.size() && offset >= segments[segment].size()) {
            // The characters go on in the next CONTINUE record, which starts with its own option byte.
            if (segment + 1 >= segments.size()) {
                throw BiffError(What() + ": a string of " + std::to_string(count) + " characters ends after " +
                                std::to_string(units.size()));
            }
            ++segment;
            offset = 0;
            wide = (U8() & 0x01) != 0;
            continue;
        }
        if (segment >= segments.size()) {
            throw BiffError(What() + ": a string of " + std::to_string(count) + " characters ends after " +
                            std::to_string(units.size()));
        }
        std::string_view here = segments[segment].substr(offset);
        std::size_t size = wide ? 2 : 1;
        if (here.size() < size) {
            throw BiffError(What() + ": a string's character is split across records");
        }
        std::size_t take = std::min(count - units.size(), here.size() / size);
        for (std::size_t i = 0; i < take; ++i) {
            auto low = static_cast<unsigned char>(here[i * size]);
            auto high = wide ? static_cast<unsigned char>(here[i * size + 1]) : 0;
            units.push_back(static_cast<std::uint16_t>(low | (high << 8)));
        }
        offset += take * size;
    }
    Skip(runs * 4 + phonetic);
    return Utf8Text::FromUtf16(units);
}

} // namespace Zentrok::ExcelToJson
