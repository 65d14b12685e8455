/*
 * Adds the current music clip and the sound, music and haptics settings to the QA state, read from
 * the platform singletons at each call.
 */
#include "app/qa/MenuQa.h"

#include "engine/QaHooks.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Haptics.h"

namespace app {

namespace {
const void* const kOwner = &kOwner;  // these hooks live as long as the protocol
}  // namespace

void RegisterMenuQa(engine::QaHooks& hooks) {
    using nlohmann::json;
    hooks.AddStateField("music", kOwner, [] {
        const auto* audio = platform::AudioManager::Instance();
        // No audio manager and no current clip both end up as null.
        const auto clip = audio ? audio->CurrentClip() : std::nullopt;
        return clip ? json(*clip) : json(nullptr);
    });
    hooks.AddStateField("settings", kOwner, [] {
        const auto* audio = platform::AudioManager::Instance();
        const auto* haptics = platform::Haptics::Instance();
        // Null marks a missing service, as distinct from a setting that is false.
        return json{{"soundMuted", audio ? json(audio->IsSoundMuted()) : json(nullptr)},
                    {"musicMuted", audio ? json(audio->IsMusicMuted()) : json(nullptr)},
                    {"hapticsEnabled", haptics ? json(haptics->IsEnabled()) : json(nullptr)}};
    });
}

}  // namespace app
