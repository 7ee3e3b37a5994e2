#pragma once
// ChunkRelay: runs a producer of byte chunks on a second thread and hands the chunks, in order, to a
// consumer on the calling thread, a few buffers ahead, so that inflating a part and scanning it overlap.

#include <cstddef>
#include <functional>
#include <string_view>

namespace Zentrok::ExcelToJson {

class ChunkRelay {
public:
    // `produce(buffer, capacity)` fills up to `capacity` bytes and returns how many (0 at the end); it runs on
    // the worker thread. `consume` gets each chunk on the calling thread. An exception on either side stops
    // both and is rethrown here, after the worker has ended.
    static void Run(const std::function<std::size_t(char*, std::size_t)>& produce,
                    const std::function<void(std::string_view)>& consume, std::size_t chunkBytes,
                    std::size_t chunkCount);
};

} // namespace Zentrok::ExcelToJson
