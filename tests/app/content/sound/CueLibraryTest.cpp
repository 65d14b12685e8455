#include "app/content/sound/CueLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/content/sound/MusicComposer.h"
#include "app/content/sound/SharedCues.h"

namespace app::sound {
namespace {

using synth::Buffer;

constexpr float kSilence = 1e-3f;  // -60 dBFS: an edge this quiet does not click
constexpr float kPeakToleranceDb = 0.05f;

float LargestStep(const Buffer& buffer) {
    float largest = 0.f;
    for (std::size_t i = 1; i < buffer.size(); ++i) {
        largest = std::max(largest, std::abs(buffer[i] - buffer[i - 1]));
    }
    return largest;
}

void ExpectPeakNear(const Buffer& buffer, float peakDb) {
    const float peak = synth::Peak(buffer);
    EXPECT_LT(peak, 1.f) << "clips";
    EXPECT_NEAR(synth::GainToDb(peak), peakDb, kPeakToleranceDb);
}

TEST(CueLibrary, SoundsAreShortCleanAndUnclipped) {
    const auto library = testing::SharedCues();
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        const auto cue = static_cast<Sound>(i);
        SCOPED_TRACE(std::string(SoundName(cue)));
        const Buffer samples = synth::ToFloat(library->sound(cue));
        ASSERT_FALSE(samples.empty());
        const double seconds = CueLibrary::Seconds(samples);
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 2.0);
        EXPECT_LT(std::abs(samples.front()), kSilence);
        EXPECT_LT(std::abs(samples.back()), kSilence);
        for (const float s : samples) ASSERT_TRUE(std::isfinite(s));
        ExpectPeakNear(samples, cue == Sound::Warning_Sfx ? CueLibrary::kSustainedPeakDb
                                                          : CueLibrary::kPeakDb);
    }
}

TEST(CueLibrary, WarningSirenLastsAboutASecond) {
    const double seconds = CueLibrary::Seconds(testing::SharedCues()->sound(Sound::Warning_Sfx));
    EXPECT_GE(seconds, 0.8);
    EXPECT_LE(seconds, 1.2);
}

// A loop restarts from its first sample after its last: the jump there must be no larger
// than the jumps the music makes anyway, or it clicks at every turn. As played (the run's
// piece at the run's music volume, the menu's at full volume) every piece is as loud as
// the others, within 2 dB, and none goes above the common peak.
void ExpectSeamlessLoop(const Buffer& samples, float playedAtDb = 0.f) {
    ASSERT_GT(samples.size(), 2u);
    EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples));
    EXPECT_LE(synth::GainToDb(synth::Peak(samples)), music::kMusicPeakDb + kPeakToleranceDb);
    EXPECT_NEAR(synth::RmsDb(samples) + playedAtDb, music::MenuMusicLoudnessDb(), 2.f);
}

TEST(CueLibrary, MusicAndClipsAreSeamlessLoops) {
    const auto library = testing::SharedCues();
    for (std::size_t i = 0; i < kMusicCount; ++i) {
        SCOPED_TRACE(std::string(platform::kMusicNames[i]));
        const Buffer samples = synth::ToFloat(library->music(static_cast<Music>(i)));
        // Long enough that a run does not hear the turn every few bars.
        EXPECT_GE(CueLibrary::Seconds(samples), 60.0);
        const bool run = static_cast<Music>(i) == Music::BGM;
        const float runVolume = static_cast<float>(music::kRunMusicVolume) / 100.f;
        ExpectSeamlessLoop(samples, run ? synth::GainToDb(runVolume) : 0.f);
    }
    for (std::size_t i = 0; i < kClipCount; ++i) {
        SCOPED_TRACE(std::string(platform::kClipNames[i]));
        const Buffer samples = synth::ToFloat(library->clip(i));
        EXPECT_GE(CueLibrary::Seconds(samples), 4.0);
        EXPECT_LE(CueLibrary::Seconds(samples), 20.0);
        ExpectSeamlessLoop(samples);
    }
}

TEST(CueLibrary, PlayLoopKeepsTheTempoInWholeBars) {
    // At 120 bpm a 4/4 bar is 2 s; the loop is a whole number of them.
    constexpr double kBarSeconds = 2.0;
    const double seconds = CueLibrary::Seconds(testing::SharedCues()->music(Music::BGM));
    const double bars = seconds / kBarSeconds;
    EXPECT_NEAR(bars, std::round(bars), 1e-4);
}

TEST(CueLibrary, ClipsDifferFromEachOther) {
    const auto library = testing::SharedCues();
    for (std::size_t a = 0; a < kClipCount; ++a) {
        for (std::size_t b = a + 1; b < kClipCount; ++b) {
            EXPECT_NE(library->clip(a), library->clip(b)) << a << " vs " << b;
        }
    }
}

}  // namespace
}  // namespace app::sound

namespace app::sound {
namespace {

bool Same(const synth::Pcm16& a, const synth::Pcm16& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

TEST(CueLibrary, ALazyLibraryMakesOnlyWhatIsAskedForUntilWorkersMakeTheRest) {
    const auto all = testing::SharedCues();
    const auto lazy = CueLibrary::Lazy();
    EXPECT_TRUE(Same(lazy->sound(Sound::Bite_dino), all->sound(Sound::Bite_dino)));
    EXPECT_FALSE(lazy->IsReady(Music::BGM)) << "nothing else is made on the way";
    EXPECT_FALSE(lazy->AllReady());

    // Workers and the asking thread share the work; every cue comes out the same.
    ASSERT_GE(lazy->MakeAhead(2), 1u);
    EXPECT_TRUE(Same(lazy->clip(3), all->clip(3)));
    EXPECT_TRUE(Same(lazy->music(Music::LobbyMusic), all->music(Music::LobbyMusic)));
    while (lazy->MakeNext()) {
    }
    EXPECT_TRUE(Same(lazy->music(Music::BGM), all->music(Music::BGM)));
    EXPECT_TRUE(Same(lazy->sound(Sound::XP_sfx), all->sound(Sound::XP_sfx)));
}

}  // namespace
}  // namespace app::sound
