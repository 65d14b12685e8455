/*
 * Feeds named keys, pad buttons and stick positions into the world's input, as if they came from a
 * device. Names are resolved by SDL and then mapped by KeyFor or PadButtonFor, and a name that
 * fails either step throws engine::QaError before anything is pushed. The "input" state field
 * reads back the last device, the steering and the focused button, so a test can see what its
 * commands did.
 */
#include "app/qa/InputQa.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/scene/KeyMap.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/QaHooks.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"

namespace app {

namespace {
using nlohmann::json;
const void* const kOwner = &kOwner;  // these hooks live as long as the protocol
// The largest Sint16. Scaling by it maps -1..1 to -32767..32767, which fits the type at both ends.
constexpr float kAxisScale = 32767.f;

std::string Text(const json& request, const char* field) {
    if (!request.contains(field) || !request.at(field).is_string())
        throw engine::QaError(std::string("field '") + field + "' must be a text");
    return request.at(field).get<std::string>();
}

/// Down, up, or both (a press and its release before the next frame).
void Act(const json& request, const std::function<void(bool down)>& push) {
    // A missing action counts as a press. An unknown one matches neither push, so it reaches the
    // throw with no input sent.
    const std::string action = request.contains("action") ? Text(request, "action") : "press";
    if (action == "press" || action == "down") push(true);
    if (action == "press" || action == "up") push(false);
    if (action != "press" && action != "down" && action != "up")
        throw engine::QaError("field 'action' must be \"press\", \"down\" or \"up\"");
}

const char* DeviceName(engine::Device device) {
    switch (device) {
        case engine::Device::Keyboard:
            return "keyboard";
        case engine::Device::Gamepad:
            return "gamepad";
        default:
            return "pointer";
    }
}
}  // namespace

// The callbacks keep a pointer to the world, which must outlive the hooks.
void RegisterInputQa(engine::QaHooks& hooks, engine::World& world) {
    engine::World* w = &world;
    hooks.AddCommand("key", kOwner, [w](const json& request) {
        const std::string name = Text(request, "key");
        const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
        if (code == SDLK_UNKNOWN) throw engine::QaError("unknown key '" + name + "'");
        const auto key = KeyFor(code, KMOD_NONE);
        if (!key) throw engine::QaError("the key '" + name + "' means nothing to the game");
        Act(request, [&](bool down) { w->input().PushKey(*key, down, engine::Device::Keyboard); });
        return json{{"ok", true}};
    });
    // One stick serves successive pad commands, so leftx and lefty sent in separate requests reach
    // the same object. It is shared because the callback must be copyable.
    auto stick = std::make_shared<PadStick>();
    hooks.AddCommand("pad", kOwner, [w, stick](const json& request) {
        // A request with an axis is handled here completely; a button in the same request is not
        // looked at.
        if (request.contains("axis")) {
            const std::string name = Text(request, "axis");
            const auto axis = SDL_GameControllerGetAxisFromString(name.c_str());
            if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY)
                throw engine::QaError("field 'axis' must be \"leftx\" or \"lefty\"");
            if (!request.contains("value") || !request.at("value").is_number())
                throw engine::QaError("field 'value' must be a number from -1 to 1");
            // Clamped before scaling so the cast cannot overflow: 2 becomes 1 and gives 32767,
            // while 0.5 gives 16383.5, which rounds to 16384.
            const float value = std::fmax(-1.f, std::fmin(1.f, request.at("value").get<float>()));
            stick->Axis(axis, static_cast<Sint16>(std::lround(value * kAxisScale)), w->input());
            return json{{"ok", true}};
        }
        const std::string name = Text(request, "button");
        const auto button = SDL_GameControllerGetButtonFromString(name.c_str());
        // PadButtonFor is asked only about buttons SDL recognises; an unrecognised name and an
        // unmapped button end in the same error.
        const auto key = button == SDL_CONTROLLER_BUTTON_INVALID ? std::nullopt
                                                                  : PadButtonFor(button);
        if (!key) throw engine::QaError("unknown pad button '" + name + "'");
        Act(request, [&](bool down) { w->input().PushKey(*key, down, engine::Device::Gamepad); });
        return json{{"ok", true}};
    });
    hooks.AddStateField("input", kOwner, [w] {
        const engine::Input& input = w->input();
        const auto* navigator = w->FindObjectOfType<engine::FocusNavigator>();
        // Without a navigator, focused is null and highlight is false.
        const engine::Button* focused = navigator ? navigator->focused() : nullptr;
        const engine::Vec2 steer = input.steer();
        return json{{"lastDevice", DeviceName(input.lastDevice())},
                    {"steer", {steer.x, steer.y}},
                    {"focused", focused ? json(focused->gameObject().name()) : json(nullptr)},
                    {"highlight", navigator && navigator->highlightShown()}};
    });
}

}  // namespace app
