// Fuzzes the compound-file reader and everything behind it: the bytes are a whole .xls file.

#include "bench/fuzz/ConverterFuzzing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto path = ConverterFuzzing::ScratchFile("fuzz.xls");
    ConverterFuzzing::WriteFile(path, {reinterpret_cast<const char*>(data), size});
    ConverterFuzzing::Convert(path);
    return 0;
}
