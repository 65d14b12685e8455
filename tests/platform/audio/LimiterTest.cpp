// The master output stage: stacked cues never pass the ceiling, quiet ones pass with the
// make-up gain alone, and the mixer lets only a few copies of one cue sound together.
#include "platform/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/MixerDevice.h"
#include "app/content/sound/SharedCues.h"
#include "platform/audio/Decibels.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr float kCeilingDb = -1.f;
constexpr float kMakeupDb = 9.f;

// `copies` in-phase sines of `level` each, stereo: what the mixer sums for stacked cues.
std::vector<float> Stacked(int copies, float level, std::size_t frames) {
    std::vector<float> out(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const float s = static_cast<float>(copies) * level *
                        std::sin(2.f * 3.14159265f * 220.f * static_cast<float>(f) / kRate);
        out[2 * f] = out[2 * f + 1] = s;
    }
    return out;
}

float PeakOf(const std::vector<float>& v) {
    float peak = 0.f;
    for (const float s : v) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(Limiter, AQuietMixPassesWithTheMakeUpGainAlone) {
    Limiter limiter(kRate, kCeilingDb, kMakeupDb, 0.1f);
    const std::vector<float> in = Stacked(1, 0.1f, 4410);
    std::vector<float> out = in;
    limiter.Process(out.data(), in.size() / 2, 2);
    for (std::size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(out[i], in[i] * DbToGain(kMakeupDb), 1e-5f) << i;
    EXPECT_FLOAT_EQ(limiter.reduction(), 1.f);
}

TEST(Limiter, StackedCuesStayUnderTheCeilingAndTheGainComesBack) {
    Limiter limiter(kRate, kCeilingDb, kMakeupDb, 0.1f);
    // Six cues at the mixer's level of a full cue: far over full scale after make-up.
    std::vector<float> loud = Stacked(6, DbToGain(-12.f), kRate / 2);
    limiter.Process(loud.data(), loud.size() / 2, 2);
    EXPECT_LE(PeakOf(loud), DbToGain(kCeilingDb) + 1e-6f);
    EXPECT_LT(limiter.reduction(), 0.5f);
    std::vector<float> quiet = Stacked(1, 0.01f, kRate);  // a second of calm
    limiter.Process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_GT(limiter.reduction(), 0.99f);
}

TEST(Limiter, SixteenBitOutputNeverReachesFullScale) {
    Limiter limiter(kRate, kCeilingDb, kMakeupDb, 0.1f);
    std::vector<std::int16_t> pcm(2 * 4410);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = (i / 40) % 2 ? 30000 : -30000;
    limiter.Process(pcm.data(), pcm.size() / 2, 2);
    const float ceiling = DbToGain(kCeilingDb) * 32768.f;
    for (const std::int16_t s : pcm) ASSERT_LE(std::abs(static_cast<float>(s)), ceiling + 1.f);
}

TEST(MixerDevice, ABurstOfOneCueKeepsOnlyAFewCopies) {
    MixerDevice device(*app::sound::testing::SharedCues());
    if (!device.IsOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
    for (int i = 0; i < 8; ++i) device.PlaySound(Sound::Bite_dino);
    EXPECT_EQ(device.PlayingCopies(Sound::Bite_dino), MixerDevice::kMaxCopiesPerCue);
    device.PlaySound(Sound::XP_sfx);  // another cue has its own allowance
    EXPECT_EQ(device.PlayingCopies(Sound::XP_sfx), 1u);
}

}  // namespace
}  // namespace platform
