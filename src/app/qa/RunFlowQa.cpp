/*
 * Reports the spin wheel and the death countdown in the QA state, looking each up in the world at
 * every call and giving null when the scene lacks it.
 */
#include "app/qa/RunFlowQa.h"

#include "engine/QaHooks.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "platform/packages/SpinWheel.h"
#include "ui/DeadTimePopup.h"

namespace app {

using nlohmann::json;

namespace {
const void* const kOwner = &kOwner;  // these hooks live as long as the protocol

json WheelJson(const engine::World& world) {
    const auto* wheel = world.FindObjectOfType<platform::SpinWheel>(true);
    if (wheel == nullptr) return nullptr;
    json chosen = nullptr;
    // Chosen stays null both before there is a choice and when the index lies outside the pieces,
    // so the access below is in range.
    if (const auto i = wheel->chosen(); i && *i < wheel->pieces.size()) {
        const platform::WheelPiece& piece = wheel->pieces[*i];
        chosen = {{"index", *i}, {"label", piece.label}, {"amount", piece.amount}};
    }
    return {{"spinning", wheel->spinning()}, {"angle", wheel->angle()}, {"chosen", chosen}};
}

json DeadTimeJson(const engine::World& world) {
    const auto* ring = world.FindObjectOfType<ui::DeadTimePopup>(true);
    if (ring == nullptr) return nullptr;
    // The countdown is reported even if its ring image is missing; only fill is null then.
    return {{"deadTime", ring->deadTime},
            {"fill", ring->timeRing != nullptr ? json(ring->timeRing->fillAmount) : json(nullptr)}};
}
}  // namespace

void RegisterRunFlowQa(engine::QaHooks& hooks, engine::World& world) {
    hooks.AddStateField("wheel", kOwner, [&world] { return WheelJson(world); });
    hooks.AddStateField("deadTime", kOwner, [&world] { return DeadTimeJson(world); });
}

}  // namespace app
