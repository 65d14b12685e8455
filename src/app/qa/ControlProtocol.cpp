/*
 * Runs a line-based JSON control channel for the game. HandleLine parses one line, Dispatch picks
 * the command, and the result or the error goes back through Reply. A step is the exception: it
 * sets framesLeft_ and returns null, and OnFrameEnd, which must be called once per frame, answers
 * when the count reaches zero. Built-in commands are tried before those registered in hooks_.
 */
#include "app/qa/ControlProtocol.h"

#include "engine/Input.h"
#include "engine/JsonParser.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

namespace app {

using nlohmann::json;

namespace {
constexpr long long kMaxStepFrames = 10'000'000LL;
constexpr std::int64_t kProtocolPointerId = 100;  // apart from the mouse (0) and real fingers

// Returns a reference into request, so request must outlive the result. Asking for number_float
// accepts whole numbers too, and number_integer accepts unsigned ones, because a number such as 5
// may be stored under either integer type. 5.0 is a float and fails the integer check.
const json& Require(const json& request, const char* field, json::value_t type,
                    const char* expected) {
    if (!request.contains(field))
        throw engine::QaError(std::string("missing field '") + field + "'");
    const json& v = request.at(field);
    const bool numeric = type == json::value_t::number_float &&
                         (v.is_number_float() || v.is_number_integer() || v.is_number_unsigned());
    const bool integer =
        type == json::value_t::number_integer && (v.is_number_integer() || v.is_number_unsigned());
    if (!numeric && !integer && v.type() != type)
        throw engine::QaError(std::string("field '") + field + "' must be " + expected);
    return v;
}

json RectJson(const engine::Rect& r) {
    return json::array({r.x, r.y, r.w, r.h});
}

json UiJson(const engine::World& world) {
    json list = json::array();
    for (const engine::UiElementInfo& e : engine::CollectUi(world)) {
        json item = {{"name", e.name}, {"kind", e.kind}, {"rect", RectJson(e.rect)}};
        // An empty text element keeps its "text" field, so a test can tell it from an element that
        // has no text.
        if (e.kind == "text" || !e.text.empty()) item["text"] = e.text;
        if (e.kind == "button") item["interactable"] = e.interactable;
        list.push_back(std::move(item));
    }
    return list;
}

// Objects with a RectTransform are left out, as UiJson covers the interface. Destroyed objects can
// still be in the world's list and must be skipped.
json ObjectsJson(const engine::World& world) {
    json list = json::array();
    for (const auto& o : world.objects()) {
        if (o->destroyed() || !o->activeInHierarchy() || o->GetComponent<engine::RectTransform>() ||
            o->GetComponent<engine::EventSystem>())
            continue;
        const engine::Vec2 p = o->transform().position();
        const engine::Vec2 s = o->transform().lossyScale();
        list.push_back({{"name", o->name()},
                        {"tag", o->tag},
                        {"position", {p.x, p.y}},
                        {"scale", {s.x, s.y}}});
    }
    return list;
}
}  // namespace

// Keeps plain pointers to world and host, so both must outlive this object.
ControlProtocol::ControlProtocol(engine::World& world, ControlHost& host, Sender send)
    : world_(&world), host_(&host), send_(std::move(send)) {}

void ControlProtocol::Reply(const json& reply) {
    // Error texts quote the line, which may hold bytes that are not UTF-8.
    send_(engine::DumpAsUtf8(reply));
}

void ControlProtocol::HandleLine(std::string_view line) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return;
    engine::JsonParser::Result parsed = engine::JsonParser::Parse(line);
    if (!parsed.ok()) {
        const std::string at = parsed.where.empty() ? "" : " (field '" + parsed.where + "')";
        Reply({{"error", "malformed JSON: " + parsed.error + at}});
        return;
    }
    const json request = std::move(parsed.value);
    // QaError and JSON exceptions become error replies, so a bad command does not end the session.
    // Other exception types pass to the caller.
    try {
        if (!request.is_object()) throw engine::QaError("a command must be a JSON object");
        json reply = Dispatch(request);
        // Null means no answer now. A registered command that returns null also stays silent, so
        // it should return an object when the sender waits for one.
        if (!reply.is_null()) Reply(reply);
    } catch (const engine::QaError& e) {
        Reply({{"error", e.what()}});
    } catch (const json::exception& e) {
        Reply({{"error", std::string("bad command: ") + e.what()}});
    }
}

json ControlProtocol::Dispatch(const json& request) {
    const std::string cmd =
        Require(request, "cmd", json::value_t::string, "a text").get<std::string>();
    if (cmd == "step") return Step(request);
    if (cmd == "state") return State();
    if (cmd == "tap") return Tap(request);
    if (cmd == "pointer") return Pointer(request);
    if (cmd == "invoke") return Invoke(request);
    if (cmd == "screenshot") return Screenshot(request);
    if (cmd == "quit") {
        host_->RequestQuit();
        return {{"ok", true}};
    }
    // A registered command cannot replace a built-in one of the same name, as it is looked up
    // last.
    if (const auto* fn = hooks_.FindCommand(cmd)) return (*fn)(request);
    throw engine::QaError("unknown command '" + cmd + "'");
}

json ControlProtocol::Step(const json& request) {
    // One counter serves one step, so a second would overwrite the frames still owed to the first.
    // Other commands are still accepted meanwhile.
    if (framesLeft_ > 0) throw engine::QaError("a step is already running");
    const long long frames =
        Require(request, "frames", json::value_t::number_integer, "a whole number")
            .get<long long>();
    if (frames < 0 || frames > kMaxStepFrames)
        throw engine::QaError("field 'frames' must be from 0 to " + std::to_string(kMaxStepFrames));
    // Zero frames must be answered at once: OnFrameEnd ignores a count of 0 and would never reply.
    if (frames == 0) return {{"frame", world_->frameCount()}};
    framesLeft_ = frames;
    return nullptr;  // answered by OnFrameEnd
}

void ControlProtocol::OnFrameEnd() {
    if (framesLeft_ <= 0) return;
    // After a step of 3 the count goes 2, 1, 0 over three calls, and the third sends the frame
    // number.
    if (--framesLeft_ == 0) Reply({{"frame", world_->frameCount()}});
}

json ControlProtocol::State() {
    json state = {{"scene", world_->scenes().activeScene()},
                  {"frame", world_->frameCount()},
                  {"time", world_->time()},
                  {"realtime", world_->realtime()},
                  {"timeScale", world_->timeScale()},
                  {"ui", UiJson(*world_)},
                  {"objects", ObjectsJson(*world_)}};
    hooks_.FillState(state);
    return state;
}

json ControlProtocol::Tap(const json& request) {
    const std::string target =
        Require(request, "target", json::value_t::string, "a text").get<std::string>();
    const auto rect = engine::FindUiRect(*world_, target);
    if (!rect)
        throw engine::QaError("unknown target '" + target +
                              "' (no active UI element of that name)");
    // Both events use the centre as it is now, so a layout change before they are handled does not
    // move the tap. The ok reply means that the events were pushed, not that the element reacted.
    const engine::Vec2 c = rect->Center();
    world_->input().Push({engine::PointerEvent::Action::Down, kProtocolPointerId, c});
    world_->input().Push({engine::PointerEvent::Action::Up, kProtocolPointerId, c});
    return {{"ok", true}, {"target", target}, {"x", c.x}, {"y", c.y}};
}

// Sends one raw event, so a drag takes a down, some moves and an up as separate commands. They
// share the pointer id that Tap uses.
json ControlProtocol::Pointer(const json& request) {
    const std::string action =
        Require(request, "action", json::value_t::string, "a text").get<std::string>();
    const float x = Require(request, "x", json::value_t::number_float, "a number").get<float>();
    const float y = Require(request, "y", json::value_t::number_float, "a number").get<float>();
    engine::PointerEvent e{engine::PointerEvent::Action::Down, kProtocolPointerId, {x, y}};
    if (action == "move")
        e.action = engine::PointerEvent::Action::Move;
    else if (action == "up")
        e.action = engine::PointerEvent::Action::Up;
    else if (action != "down")
        throw engine::QaError("field 'action' must be \"down\", \"move\" or \"up\"");
    world_->input().Push(e);
    return {{"ok", true}};
}

json ControlProtocol::Invoke(const json& request) {
    const std::string op =
        Require(request, "op", json::value_t::string, "a text").get<std::string>();
    if (!world_->operations().Has(op)) throw engine::QaError("unknown operation '" + op + "'");
    world_->operations().Invoke(op);
    return {{"ok", true}, {"op", op}};
}

json ControlProtocol::Screenshot(const json& request) {
    const std::string path =
        Require(request, "path", json::value_t::string, "a text").get<std::string>();
    std::string error;
    if (!host_->TakeScreenshot(path, error)) throw engine::QaError("screenshot failed: " + error);
    return {{"ok", true}, {"path", path}};
}

}  // namespace app
