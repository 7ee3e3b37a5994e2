#include "framework/exceltojson/ChunkRelay.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Zentrok::ExcelToJson {

void ChunkRelay::Run(const std::function<std::size_t(char*, std::size_t)>& produce,
                     const std::function<void(std::string_view)>& consume, std::size_t chunkBytes,
                     std::size_t chunkCount) {
    struct Slot {
        std::vector<char> data;
        std::size_t size = 0;
    };
    std::vector<Slot> slots(chunkCount);
    for (Slot& slot : slots) {
        slot.data.resize(chunkBytes);
    }
    std::mutex mutex;
    std::condition_variable changed;
    // Chunks produced and consumed so far; the worker fills slot produced % count only while fewer than
    // `count` chunks wait, so it never touches the one being consumed.
    std::size_t produced = 0;
    std::size_t consumed = 0;
    bool finished = false;
    bool stopped = false;
    std::exception_ptr failure;

    std::thread worker([&] {
        try {
            for (;;) {
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return stopped || produced - consumed < chunkCount; });
                    if (stopped) {
                        return;
                    }
                }
                Slot& slot = slots[produced % chunkCount];
                slot.size = produce(slot.data.data(), chunkBytes);
                {
                    std::lock_guard lock(mutex);
                    if (slot.size == 0) {
                        finished = true;
                    } else {
                        ++produced;
                    }
                }
                changed.notify_all();
                if (slot.size == 0) {
                    return;
                }
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            failure = std::current_exception();
            finished = true;
        }
        changed.notify_all();
    });

    try {
        for (;;) {
            const Slot* slot = nullptr;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return consumed < produced || finished; });
                if (consumed == produced) {
                    break;
                }
                slot = &slots[consumed % chunkCount];
            }
            consume(std::string_view(slot->data.data(), slot->size));
            {
                std::lock_guard lock(mutex);
                ++consumed;
            }
            changed.notify_all();
        }
    } catch (...) {
        {
            std::lock_guard lock(mutex);
            stopped = true;
        }
        changed.notify_all();
        worker.join();
        throw;
    }
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Zentrok::ExcelToJson
