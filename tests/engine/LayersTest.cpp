// Layer names and query masks.
#include <gtest/gtest.h>

#include "engine/Layers.h"

namespace engine {
namespace {

TEST(Layers, NamesAndMasks) {
    EXPECT_EQ(NameToLayer("FlipWall"), layers::kFlipWall);
    EXPECT_EQ(NameToLayer("Ignore Raycast"), layers::kIgnoreRaycast);
    EXPECT_EQ(NameToLayer("Nowhere"), -1);
    EXPECT_EQ(NameToLayer(""), -1) << "unnamed slots are not a name";
    EXPECT_EQ(LayerToName(layers::kUI), "UI");
    // An index past the 32 bits of a mask gets an empty name.
    EXPECT_EQ(LayerToName(40), "");
    EXPECT_EQ(LayerMask("UI"), 1u << layers::kUI);
    // An unknown name must give an empty mask: shifting by its layer number, -1, would be
    // undefined.
    EXPECT_EQ(LayerMask("Nowhere"), 0u);
}

}  // namespace
}  // namespace engine
