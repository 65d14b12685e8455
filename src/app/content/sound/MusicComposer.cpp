/*
 * Turns hand-written note tables into finished loops of audio. A piece is a list of sections on an
 * eighth-note grid: Render sizes one track for the total bar count, lets the lead and then the
 * per-bar parts place notes at absolute step numbers, and last scales the whole mix to a loudness.
 * Pitches go from chord indexes and offsets to MIDI numbers to hertz, and a note is synthesized
 * once per voice, pitch and length. Tails that ring past the end wrap onto the start, so the loop
 * joins up. Finishing a track hands its buffer away, so it has to come last.
 */
#include "app/content/sound/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "app/content/sound/Instruments.h"

namespace app::sound::music {

namespace {

using synth::Buffer;

// Lies far outside the notes, chord indexes and offsets used below, so one marker serves every
// kind of table. Test for it before doing arithmetic: a rest added to a bass root no longer
// compares equal to it.
constexpr int kRest = -1000;     // a step without a note
constexpr int kStepsPerBar = 8;  // eighth notes in 4/4
// At 120 bpm a step lasts 0.5 × 60 / 120 = 0.25 s and a bar 2 s.
constexpr float kBeatsPerStep = 0.5f;
constexpr float kSecondsPerMinute = 60.f;
constexpr float kNoteGapSeconds = 0.02f;  // bass notes stop just before the next one

enum class Voice { Marimba, Bell, Pluck, Brass, Pad };

struct Bar {
    int bassRoot;            // MIDI note of the bass
    std::vector<int> chord;  // MIDI notes, lowest first
};

// One section of a piece. An empty pattern leaves its part out, and a pattern shorter than its
// span repeats. `bpm` needs setting in each plan: a value-initialized one holds 0, and the step
// length is found by dividing by it.
struct Plan {
    float bpm;
    std::vector<Bar> bars;
    Voice lead;
    std::vector<int> melody;   // MIDI note or kRest per step over the whole loop; may be empty
    std::vector<int> leadArp;  // chord-tone index per step, used when `melody` is empty
    int leadOctave = 12;       // arpeggio lead shift above the chord, semitones
    // Not shifted by `leadOctave`, so index 0 sounds exactly as written in the chord.
    std::vector<int> comp;     // chord-tone index (or kRest) per step of each bar
    Voice compVoice = Voice::Marimba;
    // A note is held until the next entry that is not a rest, so rests lengthen the note before
    // them.
    std::vector<int> bass;  // offset from the bar's bass root (or kRest) per step
    bool pad = false;
    bool shaker = false;
    bool kick = false;
    float leadGain = 0.5f;
    float compGain = 0.22f;
    float bassGain = 0.38f;
    float padGain = 0.16f;
    float shakerGain = 0.07f;
    float kickGain = 0.3f;
};

// Renders notes into one loop buffer, caching note buffers (a loop repeats few pitches).
class LoopTrack {
  public:
    // The length is rounded once, from the total time: 32 bars at 120 bpm give 0.25 × 8 × 32 = 64
    // s.
    LoopTrack(float bpm, std::size_t bars, int sampleRate)
        : sampleRate_(sampleRate),
          stepSeconds_(kBeatsPerStep * kSecondsPerMinute / bpm),
          out_(synth::SampleCount(stepSeconds_ * kStepsPerBar * static_cast<double>(bars),
                                  sampleRate),
               0.f) {}

    // `steps` may be fractional. It shapes plucked, brass and pad notes; marimba and bell notes
    // ignore it and ring for their own time.
    void Note(Voice voice, int midi, std::size_t step, float steps, float gain) {
        MixAt(NoteBuffer(voice, midi, steps), step, gain);
    }
    void Hit(const Buffer& sound, std::size_t step, float gain) { MixAt(sound, step, gain); }
    [[nodiscard]] double StepSeconds() const { return stepSeconds_; }
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    // Call once, after the last note: the level is measured over the full mix, wrapped tails
    // included. The buffer is a member, so it needs the explicit move to avoid a copy of the whole
    // loop.
    [[nodiscard]] Buffer Finish(float loudnessDb) {
        synth::NormalizeLoudness(out_, loudnessDb, kMusicPeakDb);
        return std::move(out_);
    }

  private:
    void MixAt(const Buffer& sound, std::size_t step, float gain) {
        // Worked out from the absolute step, so rounding errors do not add up. At 112 bpm and
        // 44100 Hz a step is 11812.5 samples: step 2 lands on 23625, where adding two rounded
        // steps would give 23626.
        const std::size_t offset =
            synth::SampleCount(static_cast<double>(step) * stepSeconds_, sampleRate_);
        synth::MixInto(out_, sound, offset, gain, true);
    }

    // The returned reference stays valid while more notes are cached, because map insertions do
    // not move existing entries. The float length in the key has to match exactly, which works
    // because equal lengths come from the same arithmetic.
    const Buffer& NoteBuffer(Voice voice, int midi, float steps) {
        const auto key = std::make_tuple(voice, midi, steps);
        const auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;
        const float hz = synth::MidiToHz(static_cast<float>(midi));
        const float seconds = static_cast<float>(steps * stepSeconds_);
        constexpr float kBellDecay = 0.5f;
        Buffer note;
        switch (voice) {
            case Voice::Marimba:
                note = instruments::Marimba(hz, sampleRate_);
                break;
            case Voice::Bell:
                note = instruments::Bell(hz, kBellDecay, sampleRate_);
                break;
            case Voice::Pluck:
                // Seeding with the note number gives different pitches different noise bursts, yet
                // the same pitch starts identically on each run.
                note = instruments::PluckBass(hz, seconds, sampleRate_,
                                              static_cast<std::uint32_t>(midi));
                break;
            case Voice::Brass:
                note = instruments::Brass(hz, seconds, sampleRate_);
                break;
            case Voice::Pad:
                note = instruments::Pad(hz, seconds, sampleRate_);
                break;
        }
        return cache_.emplace(key, std::move(note)).first->second;
    }

    // Keep this declaration order: members are initialized in it, and the buffer's length is
    // computed from the two members above it.
    int sampleRate_;
    double stepSeconds_;
    Buffer out_;
    std::map<std::tuple<Voice, int, float>, Buffer> cache_;
};

// Indexes past the chord's top continue an octave higher: index 4 of {60, 64, 67} is 4 % 3 = 1 and
// 4 / 3 = 1, so 64 + 12 = 76. The index must not be negative, so callers filter out rests first,
// and the chord must not be empty.
int ChordTone(const std::vector<int>& chord, int index) {
    const int size = static_cast<int>(chord.size());
    return chord[static_cast<std::size_t>(index % size)] + 12 * (index / size);
}

// Steps until the next note of a per-bar pattern (wrapping), so held notes end in time.
float StepsToNext(const std::vector<int>& pattern, std::size_t step) {
    for (std::size_t n = 1; n <= pattern.size(); ++n) {
        // For {0, R, 12, 0, 0, R, 12, 7}, step 0 gives 2, and step 7 wraps to the first entry and
        // gives 1. A pattern with a single note finds itself again after a full turn.
        if (pattern[(step + n) % pattern.size()] != kRest) return static_cast<float>(n);
    }
    // Reached when the pattern is empty or holds nothing but rests.
    return static_cast<float>(pattern.size());
}

// A melody wins over the arpeggio and is played at its written pitch; chord shape and octave shift
// matter to the arpeggio alone. Both tables are indexed from the section's start, not from the
// bar's.
void AddLead(LoopTrack& track, const Plan& plan, std::size_t firstStep) {
    const std::size_t steps = plan.bars.size() * kStepsPerBar;
    for (std::size_t s = 0; s < steps; ++s) {
        const Bar& bar = plan.bars[s / kStepsPerBar];
        int note = kRest;
        if (!plan.melody.empty()) {
            note = plan.melody[s % plan.melody.size()];
        } else if (!plan.leadArp.empty()) {
            const int index = plan.leadArp[s % plan.leadArp.size()];
            if (index != kRest) note = ChordTone(bar.chord, index) + plan.leadOctave;
        }
        if (note != kRest) track.Note(plan.lead, note, firstStep + s, 1.f, plan.leadGain);
    }
}

void AddBarParts(LoopTrack& track, const Plan& plan, std::size_t firstStep) {
    // Rendered once per section and mixed in at each hit, since these two have no pitch to vary.
    const Buffer shaker = instruments::Shaker(track.SampleRate(), 7);
    const Buffer kick = instruments::SoftKick(track.SampleRate());
    // The gap is fixed in seconds, so its share of a step depends on tempo: 0.02 / 0.25 = 0.08
    // steps at 120 bpm.
    const float gapSteps = static_cast<float>(kNoteGapSeconds / track.StepSeconds());
    for (std::size_t b = 0; b < plan.bars.size(); ++b) {
        const Bar& bar = plan.bars[b];
        const std::size_t first = firstStep + b * kStepsPerBar;
        if (plan.pad) {
            // One held note per chord tone for the full bar; its release then overlaps the next
            // bar's chord.
            for (const int note : bar.chord) {
                track.Note(Voice::Pad, note, first, static_cast<float>(kStepsPerBar), plan.padGain);
            }
        }
        for (std::size_t s = 0; s < kStepsPerBar; ++s) {
            if (!plan.comp.empty() && plan.comp[s % plan.comp.size()] != kRest) {
                track.Note(plan.compVoice, ChordTone(bar.chord, plan.comp[s % plan.comp.size()]),
                           first + s, 1.f, plan.compGain);
            }
            if (!plan.bass.empty() && plan.bass[s % plan.bass.size()] != kRest) {
                // At 120 bpm a bass note followed by one rest gets 2 - 0.08 = 1.92 steps, or 0.48
                // s.
                const float length = StepsToNext(plan.bass, s) - gapSteps;
                track.Note(Voice::Pluck, bar.bassRoot + plan.bass[s % plan.bass.size()], first + s,
                           length, plan.bassGain);
            }
            // Odd steps are the off-beats between quarter notes; the kick falls on steps 0 and 4,
            // the first and third beats.
            if (plan.shaker && s % 2 == 1) track.Hit(shaker, first + s, plan.shakerGain);
            if (plan.kick && s % 4 == 0) track.Hit(kick, first + s, plan.kickGain);
        }
    }
}

// A piece is its sections played one after another at the first one's tempo.
Buffer Render(const std::vector<Plan>& sections, int sampleRate, float loudnessDb) {
    std::size_t bars = 0;
    for (const Plan& section : sections) bars += section.bars.size();
    // Needs at least one section. The tempo of later sections is not read, so their bar counts
    // alone decide how long they last.
    LoopTrack track(sections.front().bpm, bars, sampleRate);
    std::size_t step = 0;
    for (const Plan& section : sections) {
        AddLead(track, section, step);
        AddBarParts(track, section, step);
        step += section.bars.size() * kStepsPerBar;
    }
    return track.Finish(loudnessDb);
}

Buffer Render(const Plan& plan, int sampleRate) {
    return Render(std::vector<Plan>{plan}, sampleRate, MenuMusicLoudnessDb());
}

}  // namespace

float MenuMusicLoudnessDb() {
    // The volume is a percentage. At 50, for example, the gain of 0.5 is about -6 dB, giving -24
    // dBFS.
    return kRunMusicLoudnessDb + synth::GainToDb(static_cast<float>(kRunMusicVolume) / 100.f);
}

Buffer ComposeBgm(int sampleRate) {
    // 32 bars at 120 bpm (64 s): the tune, a higher answer, a drumless breakdown on
    // plucked arpeggios, then the tune again with bells on top.
    constexpr int R = kRest;  // short, so the tunes below read as rows of notes
    // The chords are inverted to stay close together while the bass carries the root: g is 59, 62,
    // 67 over 43.
    const Bar c{36, {60, 64, 67}}, g{43, {59, 62, 67}}, am{45, {60, 64, 69}}, f{41, {60, 65, 69}};
    const Bar em{40, {59, 64, 67}}, dm{38, {62, 65, 69}};
    Plan tune{};
    tune.bpm = 120.f;
    tune.bars = {c, g, am, f, c, g, f, g};
    // 64 entries, 8 steps for each of the 8 bars, two bars to a row. A table of another length
    // would repeat or be cut off against the chords.
    tune.melody = {76, R, 79, 76, 72, R, 74, 76, 74, R,  71, 74, 79, R, 77, 74,
                   72, R, 76, 72, 69, R, 71, 72, 77, 76, 74, 72, 74, R, R,  R,
                   76, R, 79, 76, 84, R, 79, 76, 74, R,  79, 74, 83, R, 79, 77,
                   77, R, 81, 77, 76, R, 74, 72, 74, R,  71, 74, 67, R, R,  R};
    tune.lead = Voice::Marimba;
    tune.comp = {R, 0, R, 1, R, 2, R, 1};
    tune.bass = {0, R, 12, 0, 0, R, 12, 7};
    tune.shaker = true;
    tune.kick = true;

    // Copying carries over tempo, lead voice, shaker and kick; the lines below replace just what
    // differs.
    Plan answer = tune;
    answer.bars = {am, f, c, g, am, f, g, g};
    answer.melody = {72, R, 76, R, 81, R, 79, 76, 77, R, 76, 74, 72, R, 69, R,
                     76, R, 79, R, 84, R, 83, 81, 79, R, R,  77, 74, R, 71, R,
                     72, R, 76, R, 81, R, 83, 84, 86, R, 84, R,  81, R, 77, R,
                     79, R, 81, 79, 77, R, 74, R, 79, R, 74, R,  71, R, R,  R};
    answer.comp = {0, R, 1, R, 2, R, 1, R};
    answer.compVoice = Voice::Bell;
    answer.compGain = 0.16f;
    answer.bass = {0, R, 7, R, 0, 12, 7, R};

    Plan breakdown{};
    breakdown.bpm = tune.bpm;
    breakdown.bars = {f, g, em, am, dm, g, c, g};
    breakdown.lead = Voice::Pluck;
    // Index 3 of a three-note chord is its lowest note an octave up: over f that is 60 + 12, and
    // the lead shift makes it 84.
    breakdown.leadArp = {0, 1, 2, 3, 2, 1, 2, 3};
    breakdown.leadGain = 0.42f;
    breakdown.bass = {0, R, R, R, 0, R, R, R};
    breakdown.pad = true;
    breakdown.padGain = 0.14f;
    breakdown.shaker = true;

    Plan reprise = tune;
    // The same off-beat pattern as the tune's with 3 added to each index, so the bells play the
    // chord one octave higher.
    reprise.comp = {R, 3, R, 4, R, 5, R, 4};
    reprise.compVoice = Voice::Bell;
    reprise.compGain = 0.18f;
    return Render(std::vector<Plan>{tune, answer, breakdown, reprise}, sampleRate,
                  kRunMusicLoudnessDb);
}

Buffer ComposeLobby(int sampleRate) {
    // 24 bars at 84 bpm (about 69 s): bells drifting over a pad, a plucked middle part
    // that wanders to G minor and back, then the bells again with a marimba answer.
    constexpr int R = kRest;  // short, so the tunes below read as rows of notes
    // These chords have four notes, so index 3 is the top chord tone here and not an octave repeat
    // of the lowest.
    const Bar f{41, {57, 60, 64, 65}};
    const Bar dm{38, {57, 60, 62, 65}};
    const Bar bb{34, {57, 58, 62, 65}};
    const Bar c{36, {55, 60, 64, 67}};
    const Bar gm{43, {55, 58, 62, 65}};
    const Bar am{45, {57, 60, 64, 67}};
    Plan bells{};
    bells.bpm = 84.f;
    bells.bars = {f, dm, bb, c, f, dm, bb, c};
    // Again 64 entries for 8 bars, but the rows break in the middle of a bar: count in eights when
    // editing.
    bells.melody = {81, R, R,  R, 79, R, 77, R, 77, R, R,  R, 74, R, R,  R, 74, R, R,  R, 77, R,
                    74, R, 72, R, R,  R, R,  R, R,  R, 81, R, R,  R, 84, R, 81, R, 77, R, R,  R,
                    74, R, 77, R, 74, R, R,  R, 72, R, 70, R, 72, R, R,  R, R,  R, R,  R};
    bells.lead = Voice::Bell;
    bells.leadGain = 0.35f;
    bells.comp = {0, R, 2, R, 1, R, 3, R};
    bells.compGain = 0.14f;
    bells.bass = {0, R, R, R, 7, R, R, R};
    bells.bassGain = 0.3f;
    bells.pad = true;

    Plan middle{};
    middle.bpm = bells.bpm;
    middle.bars = {gm, c, f, dm, gm, am, bb, c};
    middle.lead = Voice::Pluck;
    middle.leadArp = {0, R, 2, 1, 3, R, 2, R};
    middle.leadOctave = 12;
    middle.leadGain = 0.34f;
    middle.comp = {R, R, R, R, 0, R, R, R};
    middle.compVoice = Voice::Bell;
    middle.compGain = 0.12f;
    middle.bass = {0, R, R, 7, 0, R, R, R};
    middle.bassGain = 0.3f;
    middle.pad = true;
    middle.padGain = 0.18f;

    // Keeps the bells' melody, bass and pad; the busier comping and a faint shaker set it apart.
    Plan reprise = bells;
    reprise.comp = {0, 1, 2, R, 3, R, 2, R};
    reprise.compVoice = Voice::Marimba;
    reprise.compGain = 0.16f;
    reprise.shaker = true;
    reprise.shakerGain = 0.04f;
    return Render(std::vector<Plan>{bells, middle, reprise}, sampleRate, MenuMusicLoudnessDb());
}

Buffer ComposeClip(std::size_t index, int sampleRate) {
    constexpr int R = kRest;  // short, so the tunes below read as rows of notes
    Plan plan{};
    // Any index is accepted and wraps round, 5 giving clip 0 again; the default branch takes
    // remainder 4. Each clip is four bars, so clip 0 lasts 4 × 8 × 0.268 = about 8.6 s.
    switch (index % 5) {
        case 0:  // G  D  Em  C: bright marimba arpeggios
            plan.bpm = 112.f;
            plan.bars = {
                {43, {55, 59, 62}}, {38, {54, 57, 62}}, {40, {55, 59, 64}}, {36, {55, 60, 64}}};
            plan.lead = Voice::Marimba;
            plan.leadArp = {0, 1, 2, 3, 4, 3, 2, 1};
            plan.bass = {0, R, 0, 12, 0, R, 7, R};
            plan.shaker = true;
            break;
        case 1:  // Dm  Bb  F  C: bells and pad, unhurried
            plan.bpm = 96.f;
            plan.bars = {
                {38, {57, 62, 65}}, {34, {58, 62, 65}}, {41, {57, 60, 65}}, {36, {55, 60, 64}}};
            plan.lead = Voice::Bell;
            plan.leadArp = {3, R, 2, R, 4, R, 2, 1};
            plan.leadGain = 0.35f;
            plan.bass = {0, R, R, R, 0, R, 7, R};
            plan.pad = true;
            break;
        case 2:  // A  E  F#m  D: quick and bouncy
            plan.bpm = 126.f;
            plan.bars = {
                {45, {57, 61, 64}}, {40, {56, 59, 64}}, {42, {57, 61, 66}}, {38, {57, 62, 66}}};
            plan.lead = Voice::Marimba;
            plan.leadArp = {2, 4, 3, 4, 2, 4, 3, 5};
            plan.comp = {R, 0, R, 1, R, 0, R, 2};
            // With no rests each bass note lasts one step less the gap, about 0.22 s at this
            // tempo, which keeps the octave jumps short.
            plan.bass = {0, 12, 0, 12, 0, 12, 7, 12};
            plan.shaker = true;
            plan.kick = true;
            break;
        case 3:  // Em  C  G  D: plucked arpeggios over a pad
            plan.bpm = 100.f;
            plan.bars = {
                {40, {52, 55, 59}}, {36, {52, 55, 60}}, {43, {55, 59, 62}}, {38, {54, 57, 62}}};
            plan.lead = Voice::Pluck;
            plan.leadArp = {0, 1, 2, 1, 3, 1, 2, 1};
            plan.leadOctave = 12;
            plan.leadGain = 0.45f;
            plan.bass = {0, R, R, R, 0, R, R, R};
            plan.pad = true;
            break;
        default:  // Bb  F  Gm  Eb: marimba with bell answers
            plan.bpm = 116.f;
            plan.bars = {
                {46, {58, 62, 65}}, {41, {57, 60, 65}}, {43, {58, 62, 67}}, {39, {58, 63, 67}}};
            plan.lead = Voice::Marimba;
            plan.leadArp = {0, 2, 1, 2, 4, R, 3, R};
            // The bells sound on steps 5 and 7, exactly where the lead arpeggio rests.
            plan.comp = {R, R, R, R, R, 4, R, 5};
            plan.compVoice = Voice::Bell;
            plan.compGain = 0.25f;
            plan.bass = {0, R, 7, R, 0, 12, 7, R};
            plan.shaker = true;
            break;
    }
    return Render(plan, sampleRate);
}

}  // namespace app::sound::music
