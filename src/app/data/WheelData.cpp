/*
 * Copies the prize wheel's timing, turns and pieces from the data file into d.wheel, checking each
 * number against a fixed range. Pieces keep the order of the file. A bad field throws and leaves
 * the values read before it in place.
 */
#include "app/data/WheelData.h"

#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "core/Records.h"

namespace app {

namespace {
constexpr std::size_t kMinPieces = 2;
constexpr std::size_t kMaxPieces = 12;  // more would not read on a phone
// The lower limit rules out a chance of zero. The upper one is far above 1 and the sum over the
// pieces is not checked here, so chances need not add up to 1.
constexpr float kMinChance = 0.001f;
constexpr float kMaxChance = 1'000'000.f;
constexpr float kMinSpinSeconds = 0.5f;
constexpr float kMaxSpinSeconds = 15.f;
constexpr int kMaxTurns = 20;
constexpr float kMaxDelaySeconds = 60.f;
constexpr int kMaxFreeDeclines = 1000;
}  // namespace

void ReadWheel(const DataReader& r, GameData& d) {
    const DataReader wheel = r.Object("prizeWheel");
    d.wheel.spinSeconds = wheel.Float("spinSeconds", kMinSpinSeconds, kMaxSpinSeconds);
    d.wheel.turns = wheel.Int("turns", 1, kMaxTurns);
    d.wheel.declineAfterSeconds = wheel.Float("declineAfterSeconds", 0.f, kMaxDelaySeconds);
    d.wheel.rewardDelaySeconds = wheel.Float("rewardDelaySeconds", 0.f, kMaxDelaySeconds);
    d.wheel.freeDeclines = wheel.Int("freeDeclines", 0, kMaxFreeDeclines);
    const DataReader pieces = wheel.Array("pieces", kMinPieces, kMaxPieces);
    d.wheel.pieces.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const DataReader p = pieces.At(i);
        // An amount is the starting level it offers, counted from 1 (1 = no gain).
        d.wheel.pieces.push_back({p.String("icon"), p.String("label"),
                                  p.Int("amount", 1, core::kLevelCount),
                                  p.Float("chance", kMinChance, kMaxChance)});
    }
}

}  // namespace app
