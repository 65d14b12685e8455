// Finished cues kept for later starts: a file is used only when it is whole and made by
// the same recipes; anything else is made again. A library with a cache reads the long
// pieces when they are played and may let go of one that no longer plays.
#include "app/content/sound/CueCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/content/sound/CueLibrary.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"

namespace app::sound {
namespace {

constexpr std::uint32_t kVersion = 3;
constexpr int kRate = 44100;

synth::Pcm16 Ramp() {
    synth::Pcm16 samples;
    for (int i = 0; i < 1001; ++i) samples.push_back(static_cast<std::int16_t>(i * 31 - 15000));
    return samples;
}

void Patch(const std::filesystem::path& file, std::streamoff at, char byte) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.put(byte);
}

TEST(CueCache, AStoredCueComesBackAsItWas) {
    const platform::testing::TestFolder folder;
    const CueCache cache(folder / "cues", kVersion, kRate);
    EXPECT_FALSE(cache.Load("Ramp")) << "nothing stored yet";
    ASSERT_TRUE(cache.Store("Ramp", Ramp()));
    EXPECT_TRUE(cache.Holds("Ramp"));
    EXPECT_EQ(cache.Load("Ramp"), Ramp());
}

TEST(CueCache, ABadOrStaleFileIsNotUsed) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"cut short", [](const auto& f) { std::filesystem::resize_file(f, 500); }},
        {"one sample changed", [](const auto& f) { Patch(f, 1000, 'x'); }},
        {"not a cue file", [](const auto& f) { Patch(f, 0, 'X'); }},
        {"longer than it says", [](const auto& f) { std::ofstream(f, std::ios::app) << "extra"; }},
        // The count's top bit set: times two it wraps round to the file's true length.
        {"a count that wraps round", [](const auto& f) { Patch(f, 23, '\x80'); }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        const platform::testing::TestFolder folder;
        const CueCache cache(folder.path(), kVersion, kRate);
        ASSERT_TRUE(cache.Store("Ramp", Ramp()));
        spoil(cache.PathOf("Ramp"));
        EXPECT_FALSE(cache.Load("Ramp"));
    }
    const platform::testing::TestFolder folder;
    ASSERT_TRUE(CueCache(folder.path(), kVersion, kRate).Store("Ramp", Ramp()));
    EXPECT_FALSE(CueCache(folder.path(), kVersion + 1, kRate).Load("Ramp")) << "other recipes";
    EXPECT_FALSE(CueCache(folder.path(), kVersion, 22050).Holds("Ramp")) << "another rate";
}

TEST(CueCache, ALibraryReadsWhatAnEarlierOneMadeAndRemakesADamagedFile) {
    const platform::testing::TestFolder folder;
    const auto fresh = testing::SharedCues();
    {
        const auto first = CueLibrary::Lazy(folder.path());
        EXPECT_EQ(first->sound(Sound::Bite_dino), fresh->sound(Sound::Bite_dino));
        EXPECT_EQ(first->music(Music::BGM), fresh->music(Music::BGM));
    }
    const CueCache cache(folder.path(), 1, CueLibrary::kSampleRate);
    Patch(cache.PathOf("Bite_dino"), 200, 'x');
    const auto second = CueLibrary::Lazy(folder.path());
    EXPECT_TRUE(second->IsCached(Music::BGM));
    EXPECT_FALSE(second->IsCached(Music::LobbyMusic)) << "never made, so not on disk";
    EXPECT_EQ(second->sound(Sound::Bite_dino), fresh->sound(Sound::Bite_dino));
    EXPECT_EQ(cache.Load("Bite_dino"), fresh->sound(Sound::Bite_dino)) << "written again whole";

    // A cached piece is left to be read when played, and may be let go and read again.
    second->MakeAhead(2);
    while (second->MakeNext()) {
    }
    EXPECT_FALSE(second->IsReady(Music::BGM));
    EXPECT_EQ(second->music(Music::BGM), fresh->music(Music::BGM));
    second->Release(Music::BGM);
    EXPECT_FALSE(second->IsReady(Music::BGM));
    EXPECT_EQ(second->music(Music::BGM), fresh->music(Music::BGM));
}

}  // namespace
}  // namespace app::sound
