#include "framework/exceltojson/ChunkRelay.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Zentrok::ExcelToJson::ChunkRelay;

namespace {

// Produces "0123456789" cut into chunks of up to `capacity`, failing at byte `failAt` when it is set.
struct Digits {
    std::size_t next = 0;
    std::size_t failAt = std::string::npos;
    std::size_t operator()(char* buffer, std::size_t capacity) {
        const std::string all = "0123456789";
        std::size_t count = 0;
        while (count < capacity && next < all.size()) {
            if (next == failAt) {
                throw std::runtime_error("damaged at " + std::to_string(next));
            }
            buffer[count++] = all[next++];
        }
        return count;
    }
};

} // namespace

TEST(ChunkRelayTest, ChunksArriveWholeAndInOrderWhateverTheirSizeAndCount) {
    for (std::size_t chunkBytes : {1u, 3u, 10u, 64u}) {
        for (std::size_t chunks : {1u, 2u, 4u}) {
            Digits digits;
            std::string got;
            ChunkRelay::Run(
                std::ref(digits), [&](std::string_view chunk) { got += chunk; }, chunkBytes, chunks);
            EXPECT_EQ(got, "0123456789") << chunkBytes << " bytes, " << chunks << " chunks";
        }
    }
}

// Either side failing ends the other and the failure comes back to the caller, after what came before it.
TEST(ChunkRelayTest, AFailureOnEitherSideEndsBothAndIsRethrown) {
    Digits damaged;
    damaged.failAt = 7;
    std::string got;
    EXPECT_THROW(ChunkRelay::Run(
                     std::ref(damaged), [&](std::string_view chunk) { got += chunk; }, 2, 2),
                 std::runtime_error);
    EXPECT_EQ(got, "012345");

    Digits endless;
    int calls = 0;
    auto refuse = [&](std::string_view) {
        if (++calls == 2) {
            throw std::invalid_argument("refused");
        }
    };
    EXPECT_THROW(ChunkRelay::Run(std::ref(endless), refuse, 1, 3), std::invalid_argument);
    EXPECT_EQ(calls, 2);
}
