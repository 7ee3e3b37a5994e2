#include "framework/util/LayerMaskExt.h"

#include <gtest/gtest.h>

using namespace Zentrok;

namespace {

TEST(LayerMaskExtTest, ContainsLayerWrapsTheLayerIntoTheMask) {
    const struct {
        int mask, layer;
        bool expected;
    } layers[] = {{0b1010, 1, true},   {0b1010, 2, false}, {0b1010, 33, true}, {1 << 31, 31, true},
                  {1 << 31, -1, true}, {0, 0, false},      {~0, 17, true}};
    for (const auto& c : layers) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(LayerMaskExt::ContainsLayer(c.mask, c.layer), c.expected);
    }
}

} // namespace
