#include "app/content/sound/CueLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <system_error>
#include <vector>

#include "app/content/sound/Instruments.h"
#include "app/content/sound/MusicComposer.h"
#include "platform/host/Host.h"

namespace app::sound {

namespace {

using synth::Buffer;

constexpr int kRate = CueLibrary::kSampleRate;
constexpr float kDt = 1.f / static_cast<float>(kRate);
constexpr float kFadeInSeconds = 0.001f;
constexpr float kFadeOutSeconds = 0.01f;
constexpr std::size_t kFirstMusic = kSoundCount;
constexpr std::size_t kFirstClip = kSoundCount + kMusicCount;
constexpr unsigned kMaxSynthesisThreads = 8;
// Names the recipes below and in the music composer for the cue cache: raise it with any
// change to what a cue sounds like, or players keep hearing the old cues.
constexpr std::uint32_t kRecipeVersion = 1;

// A buffer of `seconds` filled by `sample(t)`, t in seconds from the start.
template <typename Fn>
Buffer Render(float seconds, Fn&& sample) {
    Buffer out(synth::SampleCount(seconds, kRate), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<float>(i) * kDt);
    return out;
}

// Clean edges and the common peak level.
Buffer Finish(Buffer buffer, float fadeOutSeconds = kFadeOutSeconds,
              float peakDb = CueLibrary::kPeakDb) {
    synth::FadeEdges(buffer, kRate, kFadeInSeconds, fadeOutSeconds);
    synth::NormalizePeak(buffer, peakDb);
    return buffer;
}

std::size_t At(float seconds) {
    return synth::SampleCount(seconds, kRate);
}

// A pitch that glides exponentially from `from` to `to` with time constant `tau`.
float Glide(float t, float from, float to, float tau) {
    return to + (from - to) * std::exp(-t / tau);
}

Buffer BiteDino() {
    // Crunch: four quick bursts of band-passed noise; thump: a falling low sine.
    constexpr std::array<float, 4> kBurstStarts{0.f, 0.028f, 0.055f, 0.09f};
    constexpr std::array<float, 4> kBurstGains{1.f, 0.7f, 0.55f, 0.3f};
    synth::Noise noise(11);
    synth::StateVariableFilter crunch(kRate);
    synth::Oscillator thump(synth::Wave::Sine, kRate);
    return Finish(Render(0.28f, [&](float t) {
        float grains = 0.f;
        for (std::size_t b = 0; b < kBurstStarts.size(); ++b) {
            grains += kBurstGains[b] * synth::StrikeEnvelope(t - kBurstStarts[b], 0.002f, 0.014f);
        }
        const float noisy = crunch.Process(noise.Next(), 1900.f, 1.1f).band * grains;
        const float low =
            thump.Next(Glide(t, 150.f, 52.f, 0.035f)) * synth::StrikeEnvelope(t, 0.002f, 0.06f);
        return 3.f * noisy + 0.7f * low;
    }));
}

Buffer BiteSfx() {
    // A sharp snap, then an "ouch": a soft tone sliding down with a little wobble.
    synth::Noise noise(23);
    synth::StateVariableFilter snap(kRate);
    synth::StateVariableFilter tone(kRate);
    synth::Oscillator tri(synth::Wave::Triangle, kRate);
    synth::Oscillator sq(synth::Wave::Square, kRate);
    synth::Oscillator wobble(synth::Wave::Sine, kRate);
    const synth::Envelope ouch{
        {0.f, 0.f}, {0.03f, 0.f}, {0.045f, 1.f}, {0.25f, 0.8f}, {0.44f, 0.f}};
    return Finish(Render(0.45f, [&](float t) {
        const float click = snap.Process(noise.Next(), 3000.f, 0.9f).high *
                            synth::StrikeEnvelope(t, 0.0008f, 0.01f);
        const float hz = Glide(t, 760.f, 300.f, 0.22f) * (1.f + 0.02f * wobble.Next(9.f));
        const float voice =
            tone.Process(0.7f * tri.Next(hz) + 0.3f * sq.Next(hz), 2200.f, 0.7f).low;
        return click + 0.7f * voice * ouch.At(t);
    }));
}

Buffer BombSfx() {
    // A deep falling boom, a short crack and a long dark noise tail, rounded off.
    synth::Noise noise(37);
    synth::StateVariableFilter rumble(kRate);
    synth::StateVariableFilter crack(kRate);
    synth::Oscillator boom(synth::Wave::Sine, kRate);
    Buffer out = Render(1.6f, [&](float t) {
        const float low =
            boom.Next(Glide(t, 95.f, 30.f, 0.18f)) * synth::StrikeEnvelope(t, 0.003f, 0.35f);
        const float n = noise.Next();
        const float tail = rumble.Process(n, 250.f + 3500.f * std::exp(-t / 0.15f), 0.7f).low *
                           synth::StrikeEnvelope(t, 0.002f, 0.42f);
        const float burst =
            crack.Process(n, 1200.f, 0.8f).band * synth::StrikeEnvelope(t, 0.001f, 0.02f);
        return 1.f * low + 3.f * tail + 0.6f * burst;
    });
    synth::SoftSaturate(out, 1.6f);
    return Finish(std::move(out), 0.12f);
}

Buffer ButtonSound() {
    // A soft pop: a short sine that drops quickly in pitch.
    synth::Oscillator pop(synth::Wave::Sine, kRate);
    return Finish(Render(0.09f,
                         [&](float t) {
                             return pop.Next(Glide(t, 1050.f, 420.f, 0.018f)) *
                                    synth::StrikeEnvelope(t, 0.001f, 0.022f);
                         }),
                  0.015f);
}

Buffer DinoAppear() {
    // A rising band of noise, topped by a few bell sparkles as it peaks.
    synth::Noise noise(41);
    synth::StateVariableFilter sweep(kRate);
    const synth::Envelope swell{{0.f, 0.f}, {0.42f, 1.f}, {0.72f, 0.f}};
    Buffer out = Render(0.85f, [&](float t) {
        const float cutoff = 300.f * std::pow(14.f, std::min(t / 0.6f, 1.f));
        return sweep.Process(noise.Next(), cutoff, 4.f).band * swell.At(t);
    });
    constexpr std::array<std::pair<float, float>, 4> kSparkles{
        {{0.34f, 1760.f}, {0.42f, 2349.f}, {0.5f, 2637.f}, {0.58f, 3520.f}}};
    for (const auto& [start, hz] : kSparkles) {
        synth::MixInto(out, instruments::Bell(hz, 0.09f, kRate), At(start), 0.5f, false);
    }
    return Finish(std::move(out));
}

Buffer LevelUp() {
    // C5 E5 G5 C6: bell and a soft square pluck together, the last note left to ring.
    constexpr std::array<float, 4> kNotes{523.25f, 659.26f, 783.99f, 1046.5f};
    constexpr float kStep = 0.085f;
    Buffer out(At(0.9f), 0.f);
    for (std::size_t n = 0; n < kNotes.size(); ++n) {
        const bool last = n + 1 == kNotes.size();
        const float decay = last ? 0.22f : 0.09f;
        synth::Oscillator sq(synth::Wave::Square, kRate);
        synth::StateVariableFilter soften(kRate);
        const float hz = kNotes[n];
        const Buffer pluck = Render(0.8f, [&](float t) {
            return soften.Process(sq.Next(hz), hz * 2.5f, 0.7f).low *
                   synth::StrikeEnvelope(t, 0.003f, decay);
        });
        const float start = kStep * static_cast<float>(n);
        synth::MixInto(out, pluck, At(start), 0.35f, false);
        synth::MixInto(out, instruments::Bell(hz, decay * 1.6f, kRate), At(start), 0.6f, false);
    }
    return Finish(std::move(out), 0.05f);
}

Buffer Roar() {
    // Two detuned saws with vibrato and a growling flutter, plus breathy noise, through a
    // low filter that opens and closes like a mouth.
    synth::Noise noise(53);
    synth::Oscillator sawA(synth::Wave::Saw, kRate);
    synth::Oscillator sawB(synth::Wave::Saw, kRate, 0.3f);
    synth::Oscillator vibrato(synth::Wave::Sine, kRate);
    synth::Oscillator flutter(synth::Wave::Sine, kRate);
    synth::StateVariableFilter mouth(kRate);
    synth::StateVariableFilter breath(kRate);
    const synth::Envelope pitch{{0.f, 70.f}, {0.25f, 96.f}, {1.3f, 62.f}};
    const synth::Envelope opening{{0.f, 500.f}, {0.3f, 1300.f}, {1.3f, 420.f}};
    const synth::Envelope level{{0.f, 0.f}, {0.12f, 1.f}, {0.9f, 0.85f}, {1.3f, 0.f}};
    Buffer out = Render(1.3f, [&](float t) {
        const float hz = pitch.At(t) * (1.f + 0.03f * vibrato.Next(6.5f));
        const float growl = 1.f - 0.35f * (0.5f + 0.5f * flutter.Next(23.f));
        const float body = 0.5f * (sawA.Next(hz) + sawB.Next(hz * 1.03f));
        const float air = breath.Process(noise.Next(), 900.f, 0.7f).low;
        return mouth.Process(body * growl + 0.6f * air, opening.At(t), 1.6f).low * level.At(t);
    });
    synth::SoftSaturate(out, 1.3f);
    return Finish(std::move(out), 0.05f);
}

Buffer MaxLevelFanfare() {
    // Ta-ta-ta-taaa: G4 C5 E5, then a held C major chord.
    constexpr std::array<std::pair<float, float>, 3> kPickups{
        {{0.f, 392.f}, {0.13f, 523.25f}, {0.26f, 659.26f}}};
    constexpr std::array<float, 3> kChord{523.25f, 659.26f, 783.99f};
    constexpr float kChordStart = 0.39f;
    Buffer out(At(1.5f), 0.f);
    for (const auto& [start, hz] : kPickups) {
        synth::MixInto(out, instruments::Brass(hz, 0.06f, kRate), At(start), 0.9f, false);
    }
    for (const float hz : kChord) {
        synth::MixInto(out, instruments::Brass(hz, 0.85f, kRate), At(kChordStart), 0.4f, false);
    }
    return Finish(std::move(out), 0.08f);
}

Buffer Tick() {
    // A wood block: two damped modes and a tiny click of noise.
    synth::SineResonator low(1150.f, kRate);
    synth::SineResonator high(2950.f, kRate);
    synth::Noise noise(67);
    synth::StateVariableFilter click(kRate);
    return Finish(Render(0.07f,
                         [&](float t) {
                             const float body =
                                 low.Next() * synth::StrikeEnvelope(t, 0.0007f, 0.012f) +
                                 0.4f * high.Next() * synth::StrikeEnvelope(t, 0.0005f, 0.005f);
                             return body + 0.5f * click.Process(noise.Next(), 3200.f, 1.2f).band *
                                               synth::StrikeEnvelope(t, 0.0003f, 0.002f);
                         }),
                  0.01f);
}

Buffer Warning() {
    // Hi-lo siren, 0.5 s per tone, each faded in and out so that the cue repeats cleanly.
    constexpr float kToneSeconds = 0.5f;
    constexpr float kToneFade = 0.012f;
    constexpr std::array<float, 2> kTones{784.f, 587.33f};
    synth::Oscillator tri(synth::Wave::Triangle, kRate);
    synth::Oscillator sq(synth::Wave::Square, kRate);
    synth::StateVariableFilter soften(kRate);
    const synth::Envelope tone{
        {0.f, 0.f}, {kToneFade, 1.f}, {kToneSeconds - kToneFade, 1.f}, {kToneSeconds, 0.f}};
    return Finish(Render(2.f * kToneSeconds,
                         [&](float t) {
                             const auto half =
                                 static_cast<std::size_t>(t / kToneSeconds) % kTones.size();
                             const float hz = kTones[half];
                             const float raw = 0.75f * tri.Next(hz) + 0.25f * sq.Next(hz);
                             return soften.Process(raw, 2600.f, 0.7f).low *
                                    tone.At(std::fmod(t, kToneSeconds));
                         }),
                  kToneFade, CueLibrary::kSustainedPeakDb);
}

Buffer WheelOfFortune() {
    // Ratchet clicks that slow down, alternating two slightly different pitches.
    constexpr float kFirstGap = 0.045f;
    constexpr float kGapGrowth = 1.09f;
    constexpr float kSeconds = 1.6f;
    Buffer out(At(kSeconds), 0.f);
    float start = 0.f;
    float gap = kFirstGap;
    for (int n = 0; start < kSeconds - 0.05f; ++n) {
        const float hz = n % 2 == 0 ? 1900.f : 1700.f;
        synth::SineResonator ping(hz, kRate);
        synth::Noise noise(static_cast<std::uint32_t>(100 + n));
        synth::StateVariableFilter click(kRate);
        const Buffer tick = Render(0.03f, [&](float t) {
            return ping.Next() * synth::StrikeEnvelope(t, 0.0005f, 0.006f) +
                   0.6f * click.Process(noise.Next(), 2600.f, 2.f).band *
                       synth::StrikeEnvelope(t, 0.0003f, 0.003f);
        });
        synth::MixInto(out, tick, At(start), 1.f, false);
        start += gap;
        gap *= kGapGrowth;
    }
    return Finish(std::move(out));
}

Buffer XpChime() {
    // Two light bell notes, a fifth apart.
    Buffer out(At(0.5f), 0.f);
    synth::MixInto(out, instruments::Bell(1318.5f, 0.1f, kRate), 0, 0.7f, false);
    synth::MixInto(out, instruments::Bell(1975.5f, 0.12f, kRate), At(0.05f), 0.5f, false);
    return Finish(std::move(out), 0.05f);
}

Buffer MakeSound(Sound cue) {
    switch (cue) {
        case Sound::Bite_dino:
            return BiteDino();
        case Sound::Bite_sfx:
            return BiteSfx();
        case Sound::Bomb_sfx:
            return BombSfx();
        case Sound::Button_sound:
            return ButtonSound();
        case Sound::Dino_Appear:
            return DinoAppear();
        case Sound::levelup:
            return LevelUp();
        case Sound::Roar:
            return Roar();
        case Sound::sfx_MaxLevel:
            return MaxLevelFanfare();
        case Sound::Tick2:
            return Tick();
        case Sound::Warning_Sfx:
            return Warning();
        case Sound::Wheel_of_fortune:
            return WheelOfFortune();
        case Sound::XP_sfx:
            return XpChime();
    }
    return {};
}

}  // namespace

namespace {
// The cue files of the cache name the slot.
std::string_view SlotName(std::size_t slot) {
    if (slot < kFirstMusic) return platform::kSoundNames[slot];
    if (slot < kFirstClip) return platform::kMusicNames[slot - kFirstMusic];
    return platform::kClipNames[slot - kFirstClip];
}
}  // namespace

// Which cue a worker makes next: the short sounds, then the menu's music (heard first),
// the play music, the clips.
constexpr std::array<std::size_t, kSoundCount + kMusicCount + kClipCount> kMakeOrder = [] {
    std::array<std::size_t, kSoundCount + kMusicCount + kClipCount> order{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kSoundCount; ++i) order[n++] = i;
    order[n++] = kFirstMusic + static_cast<std::size_t>(Music::LobbyMusic);
    order[n++] = kFirstMusic + static_cast<std::size_t>(Music::BGM);
    for (std::size_t i = 0; i < kClipCount; ++i) order[n++] = kFirstClip + i;
    return order;
}();

std::shared_ptr<CueLibrary> CueLibrary::Lazy(std::filesystem::path cacheFolder) {
    return std::shared_ptr<CueLibrary>(new CueLibrary(std::move(cacheFolder)));
}

CueLibrary::CueLibrary(std::filesystem::path cacheFolder) {
    if (cacheFolder.empty()) return;
    cache_.emplace(std::move(cacheFolder), kRecipeVersion, kRate);
    // A cached piece is over 5 MB: read when it is played, not held ahead of time.
    for (std::size_t slot = kFirstMusic; slot < kFirstClip; ++slot)
        slots_[slot].cached = cache_->Holds(SlotName(slot));
}

std::shared_ptr<const CueLibrary> CueLibrary::Synthesize() {
    std::shared_ptr<CueLibrary> library = Lazy();
    const unsigned threads =
        std::clamp(std::thread::hardware_concurrency(), 1u, kMaxSynthesisThreads);
    library->MakeAhead(threads);
    while (library->MakeNext()) {
    }
    for (std::thread& worker : library->workers_) worker.join();
    library->workers_.clear();
    return library;
}

CueLibrary::~CueLibrary() {
    stopping_ = true;
    for (std::thread& worker : workers_) worker.join();
}

unsigned CueLibrary::MakeAhead(unsigned threads) {
    unsigned started = 0;
    if (!platform::host::HasThreads()) return started;  // cues are made on first use or by MakeNext
    for (; started < threads; ++started) {
        try {
            workers_.emplace_back([this] {
                while (!stopping_ && MakeNext()) {
                }
            });
        } catch (const std::system_error&) {
            break;  // no threads here: cues are made on first use instead
        }
    }
    return started;
}

synth::Pcm16 CueLibrary::Produce(std::size_t slot) const {
    const std::string_view name = SlotName(slot);
    if (cache_) {
        if (std::optional<synth::Pcm16> cached = cache_->Load(name)) return std::move(*cached);
    }
    synth::Buffer made;
    if (slot < kFirstMusic) {
        made = MakeSound(static_cast<Sound>(slot));
    } else if (slot < kFirstClip) {
        // One long piece at a time: each needs its float mix and its notes while it is made,
        // and two side by side would be the game's largest use of memory.
        const std::lock_guard composing(composing_);
        made = slot - kFirstMusic == static_cast<std::size_t>(Music::BGM) ? music::ComposeBgm(kRate)
                                                                          : music::ComposeLobby(kRate);
    } else {
        made = music::ComposeClip(slot - kFirstClip, kRate);
    }
    synth::Pcm16 compact = synth::ToPcm16(made);
    made = synth::Buffer();  // the float samples go before the next cue is made
    if (cache_) cache_->Store(name, compact);
    return compact;
}

void CueLibrary::Make(std::size_t slot) const {
    synth::Pcm16 compact = Produce(slot);
    const std::lock_guard lock(mutex_);
    slots_[slot].buffer = std::move(compact);
    slots_[slot].state = State::Ready;
    made_.notify_all();
}

bool CueLibrary::MakeNext() const {
    std::size_t slot = kCueCount;
    {
        const std::lock_guard lock(mutex_);
        for (const std::size_t candidate : kMakeOrder) {
            if (slots_[candidate].state == State::Waiting && !slots_[candidate].cached) {
                slot = candidate;
                slots_[slot].state = State::Making;
                break;
            }
        }
    }
    if (slot == kCueCount) return false;
    Make(slot);
    return true;
}

const synth::Pcm16& CueLibrary::Get(std::size_t slot) const {
    std::unique_lock lock(mutex_);
    Slot& s = slots_[slot];
    if (s.state == State::Waiting) {
        s.state = State::Making;
        lock.unlock();
        Make(slot);
        lock.lock();
    }
    made_.wait(lock, [&s] { return s.state == State::Ready; });
    return s.buffer;  // never changes once ready
}

bool CueLibrary::Ready(std::size_t slot) const {
    const std::lock_guard lock(mutex_);
    return slots_[slot].state == State::Ready;
}

bool CueLibrary::AllReady() const {
    const std::lock_guard lock(mutex_);
    return std::all_of(slots_.begin(), slots_.end(),
                       [](const Slot& s) { return s.state == State::Ready || s.cached; });
}

const synth::Pcm16& CueLibrary::sound(Sound cue) const {
    return Get(static_cast<std::size_t>(cue));
}

const synth::Pcm16& CueLibrary::music(Music cue) const {
    return Get(kFirstMusic + static_cast<std::size_t>(cue));
}

bool CueLibrary::IsReady(Music cue) const {
    return Ready(kFirstMusic + static_cast<std::size_t>(cue));
}

bool CueLibrary::IsCached(Music cue) const {
    const std::lock_guard lock(mutex_);
    return slots_[kFirstMusic + static_cast<std::size_t>(cue)].cached;
}

void CueLibrary::Release(Music cue) const {
    const std::lock_guard lock(mutex_);
    Slot& s = slots_[kFirstMusic + static_cast<std::size_t>(cue)];
    if (!s.cached || s.state != State::Ready) return;
    s.buffer = synth::Pcm16();
    s.state = State::Waiting;
}

const synth::Pcm16& CueLibrary::clip(std::size_t index) const {
    return Get(kFirstClip + index % kClipCount);
}

bool CueLibrary::IsClipReady(std::size_t index) const {
    return Ready(kFirstClip + index % kClipCount);
}

}  // namespace app::sound
