// Random music: no recent repeats, the history exactly as kept, nothing with fewer than two
// clips, and the player that drives the audio manager's clip channel.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/audio/AudioManager.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"
#include "ui/PlayBGM.h"

namespace ui {
namespace {

// Picks are random, so the rules are checked over 40 seeded worlds with 30 picks from each. A
// failure names its seed and can be replayed.
constexpr int kSeeds = 40;
constexpr int kPicks = 30;

/// A player of `clips` clips numbered 100, 101, ... so picks and indexes cannot be confused.
PlayBGM& MakePlayer(engine::World& world, std::size_t clips) {
    engine::GameObject& o = world.CreateObject("Music", nullptr, false);
    auto& player = o.AddComponent<PlayBGM>();
    for (std::size_t i = 0; i < clips; ++i) player.audioClipArray.push_back(100 + i);
    o.SetActive(true);
    return player;
}

// Plays count picks in a new world, so the history starts fresh and the seed decides the sequence.
// It returns playlist indexes, not clip numbers.
std::vector<std::int32_t> Picks(std::uint64_t seed, std::size_t clips, int count) {
    engine::World world(seed);
    PlayBGM& player = MakePlayer(world, clips);
    std::vector<std::int32_t> picks;
    for (int i = 0; i < count; ++i) {
        const std::optional<std::size_t> clip = player.GetRandomAudioClip();
        EXPECT_TRUE(clip.has_value());
        // The returned value is the clip number and audioClipIndex its place in the playlist:
        // index 2 must come with clip 102. Mixing the two up would fail here.
        EXPECT_EQ(*clip, 100 + static_cast<std::size_t>(player.audioClipIndex));
        picks.push_back(player.audioClipIndex);
    }
    return picks;
}

// Two clips give a history of 2 / 2 = 1 slot, which starts at 0. Index 0 is therefore barred first
// and the pick must be 1; that bars 1, so 0 follows, and so on, whatever the seed.
TEST(PlayBGM, TwoClipsAlternateStartingWithTheSecond) {
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const auto picks = Picks(seed, 2, kPicks);
        for (int i = 0; i < kPicks; ++i) ASSERT_EQ(picks[i], i % 2 == 0 ? 1 : 0) << "seed " << seed;
    }
}

TEST(PlayBGM, NoPickRepeatsAnyOfTheLastHalfOfThePlaylist) {
    struct Case {
        std::size_t clips;
        int window;  // clips / 2: how many earlier picks each pick avoids
    };
    for (const Case c : {Case{3, 1}, Case{4, 2}, Case{5, 2}}) {
        // Used for three clips only, where the one history slot holding 0 leaves indexes 1 and 2
        // for the first pick. They map to entries 0 and 1, and over all seeds both must turn up.
        bool sawEveryFirst[2] = {false, false};
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            const auto picks = Picks(seed, c.clips, kPicks);
            ASSERT_NE(picks[0], 0) << "clip 0 waits while the history still holds its zeros";
            if (c.clips == 3) sawEveryFirst[picks[0] - 1] = true;
            // Compares a pick with those inside the window: with five clips, pick 10 must differ
            // from picks 9 and 8. The back <= i condition keeps the first picks from looking
            // before the start.
            for (int i = 0; i < kPicks; ++i)
                for (int back = 1; back <= c.window && back <= i; ++back)
                    ASSERT_NE(picks[i], picks[i - back])
                        << c.clips << " clips, seed " << seed << ", pick " << i;
        }
        if (c.clips == 3) {
            EXPECT_TRUE(sawEveryFirst[0] && sawEveryFirst[1]) << "starts on 1 or 2";
        }
    }
}

// Five clips give 5 / 2 = 2 slots. The first pick goes to slot 0 and moves the index to 1; the
// second goes to slot 1 and wraps the index back to 0.
TEST(PlayBGM, HistoryStartsAtZeroAndWrapsRoundItsSlots) {
    engine::World world(7);
    PlayBGM& player = MakePlayer(world, 5);
    ASSERT_TRUE(player.GetRandomAudioClip());
    const std::int32_t first = player.audioClipIndex;
    EXPECT_EQ(player.previousArray, (std::vector<std::int32_t>{first, 0}));
    EXPECT_EQ(player.previousArrayIndex, 1);
    ASSERT_TRUE(player.GetRandomAudioClip());
    EXPECT_NE(player.audioClipIndex, 0) << "slot 1 still held 0";
    EXPECT_EQ(player.previousArray, (std::vector<std::int32_t>{first, player.audioClipIndex}));
    EXPECT_EQ(player.previousArrayIndex, 0);
}

TEST(PlayBGM, FewerThanTwoClipsGiveNothingEveryTime) {
    for (const std::size_t clips : {std::size_t{0}, std::size_t{1}}) {
        engine::World world;
        PlayBGM& player = MakePlayer(world, clips);
        // Asked three times, because an empty answer must not change the player so that a later
        // call succeeds. The history also stays unallocated.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(player.GetRandomAudioClip()) << clips;
        EXPECT_TRUE(player.previousArray.empty());
    }
}

// Joins the player to a real AudioManager that opens no sound device, so time for the clips passes
// only when a test calls Tick.
class PlayBGMPlaying : public ::testing::Test {
  protected:
    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::AudioManager audio{prefs,
                                 {.openDevice = false, .library = nullptr, .sharedLibrary = app::sound::testing::SharedCues()}};
    engine::World world;
};

TEST_F(PlayBGMPlaying, PlaysAClipWhenIdleAndTakesOverFromTheLoopedMusic) {
    audio.PlayMusic(platform::Music::LobbyMusic);
    engine::GameObject& o = world.CreateObject("Music", nullptr, false);
    auto& player = o.AddComponent<PlayBGM>();
    player.audioClipArray = {0, 1, 2};
    o.SetActive(true);
    world.Frame(1.f / 60);
    const std::optional<std::size_t> first = audio.CurrentClip();
    ASSERT_TRUE(first);
    EXPECT_FALSE(audio.CurrentMusic()) << "two tunes at once would clash";

    world.Frame(1.f / 60);
    EXPECT_EQ(audio.CurrentClip(), first) << "nothing new while the clip plays";

    // Moves the audio clock one second past the clip's end, which leaves the channel idle. The
    // next frame then starts another clip, and with three clips the history rules out the one just
    // heard.
    audio.Tick(audio.ClipLength(*first) + 1.0);
    world.Frame(1.f / 60);
    ASSERT_TRUE(audio.CurrentClip());
    EXPECT_NE(*audio.CurrentClip(), *first);

    o.SetActive(false);
    EXPECT_FALSE(audio.CurrentClip()) << "the clip does not play on into the next scene";
}

TEST_F(PlayBGMPlaying, OneClipPlaysNothing) {
    engine::GameObject& o = world.CreateObject("Music", nullptr, false);
    o.AddComponent<PlayBGM>().audioClipArray = {3};
    o.SetActive(true);
    world.Frame(1.f / 60);
    EXPECT_FALSE(audio.CurrentClip());
}

}  // namespace
}  // namespace ui
