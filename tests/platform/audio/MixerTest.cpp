// The channel mixer under the audio device: what reaches the output for cues that end,
// loop, fade out, share the output and change volume, and how free channels are found.
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr int kRate = 1000;  // one frame a millisecond keeps the fades readable
constexpr int kReserved = 2;
constexpr float kStep = 1.f / 32767.f;  // one 16-bit step

std::vector<std::int16_t> Pcm(std::vector<float> levels) {
    std::vector<std::int16_t> out;
    // The cast drops the fraction, so a level can land up to one 16-bit step low: 0.4 * 32767 =
    // 13106.8 is stored as 13106. That is why the comparisons below allow a tolerance of kStep.
    for (const float level : levels) out.push_back(static_cast<std::int16_t>(level * 32767.f));
    return out;
}

std::vector<float> MixFrames(Mixer& mixer, std::size_t frames, int channels = 2) {
    // Every sample starts at 99, far outside any expected output, so a Mix that added to the
    // buffer or left part of it untouched would fail the comparisons.
    std::vector<float> out(frames * static_cast<std::size_t>(channels), 99.f);
    mixer.Mix(out.data(), frames, channels);
    return out;
}

TEST(Mixer, SumsCuesCentredWithTheGainAndEachChannelsVolume) {
    Mixer mixer(kRate, kReserved, 0.5f);
    const auto a = Pcm({1.f, 1.f, 1.f}), b = Pcm({0.4f, 0.4f, 0.4f});
    ASSERT_EQ(mixer.Play(0, a, 7, false), 0);
    const int other = mixer.Play(Mixer::kAnyFreeChannel, b, 8, false);
    mixer.SetVolume(0, 0.5f);  // applies to what already plays
    const std::vector<float> out = MixFrames(mixer, 2);
    // Channel 0 gives 0.5 * 1.0 and the other cue 0.4 at its unchanged volume; the mixer's gain of
    // 0.5 then makes 0.45, the same on the left and the right.
    for (const float s : out) EXPECT_NEAR(s, 0.5f * (0.5f * 1.f + 0.4f), kStep);
    EXPECT_EQ(mixer.Tag(0), 7);
    EXPECT_EQ(mixer.Tag(other), 8);
}

TEST(Mixer, AOneShotEndsAndFreesItsChannelWhileALoopWrapsAround) {
    Mixer mixer(kRate, kReserved, 1.f);
    const auto once = Pcm({0.1f, 0.2f}), loop = Pcm({0.1f, 0.2f, 0.3f});
    const int shot = mixer.Play(Mixer::kAnyFreeChannel, once, 1, false);
    mixer.Play(0, loop, 2, true);
    const std::vector<float> out = MixFrames(mixer, 5, 1);
    // Both cues sound for two frames (0.1 + 0.1, then 0.2 + 0.2). The one-shot is then over, so
    // the loop's third sample stands alone and its first two follow again. Two truncated cues add
    // up, hence the tolerance of two steps.
    const std::vector<float> expected{0.2f, 0.4f, 0.3f, 0.1f, 0.2f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(out[i], expected[i], 2 * kStep);
    EXPECT_FALSE(mixer.Playing(shot));
    EXPECT_EQ(mixer.Tag(shot), Mixer::kNoTag);
    EXPECT_TRUE(mixer.Playing(0));
}

TEST(Mixer, AFadeRampsDownToSilenceThenFreesTheChannel) {
    Mixer mixer(kRate, kReserved, 1.f);
    const std::vector<std::int16_t> steady(100, 32767);
    const int channel = mixer.Play(Mixer::kAnyFreeChannel, steady, 1, false);
    mixer.FadeOut(channel, 4);  // four frames at this rate
    EXPECT_TRUE(mixer.FadingOut(channel));
    const std::vector<float> out = MixFrames(mixer, 6, 1);
    // Over four frames the gain falls by a quarter each, and the first mixed frame is already
    // lowered: 0.75, 0.5, 0.25, 0. The cue holds 100 frames, so the silence at frame 4 comes from
    // the fade and not from the end of the data.
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[2], 0.25f);
    EXPECT_EQ(out[4], 0.f);
    EXPECT_FALSE(mixer.Playing(channel));
}

TEST(Mixer, FreeChannelsSkipTheReservedOnesAndRunOut) {
    Mixer mixer(kRate, kReserved, 1.f);
    const std::vector<std::int16_t> cue(10, 3000);
    // The search hands out the lowest free channel from kReserved upward, so the channel returned
    // equals the loop index.
    for (int i = kReserved; i < Mixer::kChannelCount; ++i)
        EXPECT_EQ(mixer.Play(Mixer::kAnyFreeChannel, cue, i, false), i);
    EXPECT_EQ(mixer.Play(Mixer::kAnyFreeChannel, cue, 0, false), -1) << "every channel is busy";
    EXPECT_FALSE(mixer.Playing(0));
    EXPECT_EQ(mixer.Play(Mixer::kChannelCount, cue, 0, false), -1);
    mixer.Play(0, cue, 0, true);
    EXPECT_EQ(mixer.Play(0, {}, 0, false), -1) << "an empty cue plays nowhere";
    EXPECT_FALSE(mixer.Playing(0)) << "and what it replaced is stopped all the same";
    mixer.Halt(5);
    // Channel 0 is free too at this point, but it is reserved, so the search must return the
    // halted channel 5.
    EXPECT_EQ(mixer.Play(Mixer::kAnyFreeChannel, cue, 0, false), 5);
}

}  // namespace
}  // namespace platform
