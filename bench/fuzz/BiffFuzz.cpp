// Fuzzes the BIFF8 records: the bytes are the workbook stream, put into a sound compound file so that every
// input reaches the record reader.

#include "bench/fuzz/ConverterFuzzing.h"

#include "tests/framework/exceltojson/support/BiffWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto path = ConverterFuzzing::ScratchFile("fuzz.xls");
    ExcelToJsonTest::BiffWriter::WriteStream(std::string(reinterpret_cast<const char*>(data), size), path);
    ConverterFuzzing::Convert(path);
    return 0;
}
