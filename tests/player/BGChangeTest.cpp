/*
 * Checks that BGChange shows one picture from its list, chosen by the world's seed, on a sprite
 * renderer or a UI image alike. Shown builds a background in a fresh world, runs one frame and
 * returns the picture, so each call is an independent draw.
 */
#include "player/BGChange.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace player {
namespace {

const std::vector<std::string> kPictures{"bg_meadow", "bg_desert", "bg_swamp", "bg_volcano"};

/// Which picture a background made in a world of that seed shows.
template <class Picture>
std::string Shown(std::uint64_t seed) {
    engine::World world(seed);
    engine::GameObject& o = world.CreateObject("Background", nullptr, false);
    auto& picture = o.AddComponent<Picture>();
    // The list is filled while the object is inactive, so it is complete by the time the component
    // wakes.
    o.AddComponent<BGChange>().sprites = kPictures;
    o.SetActive(true);
    world.Frame(0.02f);
    EXPECT_EQ(o.GetComponent<BGChange>()->shown(), picture.picture);
    return picture.picture;
}

TEST(BGChange, ShowsEveryPictureOfTheListAndOnlyThose) {
    std::set<std::string> seen;
    // Fixed seeds make the outcome repeatable; forty of them are enough to draw each of the four
    // pictures at least once.
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        seen.insert(Shown<engine::SpriteRenderer>(seed));
    EXPECT_EQ(seen, std::set<std::string>(kPictures.begin(), kPictures.end()));
}

TEST(BGChange, ASeededRunRepeatsOnAnImageToo) {
    EXPECT_EQ(Shown<engine::Image>(7), Shown<engine::Image>(7));
}

TEST(BGChange, AnEmptyListLeavesThePictureAlone) {
    engine::test::LogCapture log;
    engine::World world;
    engine::GameObject& o = world.CreateObject("Background", nullptr, false);
    o.AddComponent<engine::SpriteRenderer>().picture = "bg_meadow";
    o.AddComponent<BGChange>();
    o.SetActive(true);
    world.Frame(0.02f);
    EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>()->picture, "bg_meadow");
    EXPECT_TRUE(log.Has(engine::log::Level::Warning, "no pictures"));
}

}  // namespace
}  // namespace player
