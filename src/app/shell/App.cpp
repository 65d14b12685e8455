/*
 * Starts the program, runs its frames and takes it down again. Run calls Start, which prepares the
 * data folder, game data, SDL, platform services, world and first scene in that order, and then
 * repeats Iterate until it returns false. Each round takes control commands, if there are any,
 * before RunFrame advances the world, presents and ticks the audio. The other way in is
 * StartDriven, after which the caller feeds lines to Drive and no loop runs. The pieces live in
 * one heap-allocated Parts, which the world's hooks and the service clocks refer to.
 */
#include "app/shell/App.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/shell/AnalyticsSetup.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/content/sound/CueLibrary.h"
#include "app/shell/Backend.h"
#include "app/data/DataReader.h"
#include "app/qa/GameQa.h"
#include "app/qa/InputQa.h"
#include "app/qa/RunFlowQa.h"
#include "app/qa/LineReader.h"
#include "app/qa/RankQa.h"
#include "app/qa/MenuQa.h"
#include "app/scene/Scenes.h"
#include "app/qa/StartupQa.h"
#include "app/shell/StartupServices.h"
#include "app/scene/ServicesPrefab.h"
#include "engine/AppLifecycle.h"
#include "engine/DateTime.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Art.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UiEvents.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Haptics.h"
#include "platform/files/Preferences.h"
#include "platform/host/Host.h"
#include "platform/files/SaveStore.h"
#include "platform/services/StoreReview.h"
#include "services/Bootstrapper3rd.h"
#include "services/InAppReview.h"

namespace app {

namespace {
constexpr int kUsageError = 2;
constexpr int kRuntimeError = 1;
constexpr unsigned kMaxArtThreads = 3;

// An empty result means failure, which Start turns into a usage error. A folder named in the
// options is created if needed and made absolute; otherwise SDL picks the user's folder, in a
// string that SDL allocates and SDL_free must release. SDL ends that path with a separator, which
// is cut off.
std::string ResolveDataDir(const Options& o) {
    if (!o.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.dataDir, ec);
        if (ec) return {};
        return std::filesystem::absolute(o.dataDir).string();
    }
    const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath(nullptr, "chomp-arena"),
                                                          SDL_free);
    if (!pref) return {};
    std::string dir = pref.get();
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

int NoDisplay(const std::string& problem) {
    std::fprintf(stderr, "chomp-arena: %s\n", problem.c_str());
    return kUsageError;
}

unsigned ArtThreads() {
    // Leave the game's own thread a core.
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when it does not know, and that case gets one worker just
    // as a single core does. Two cores give 1, four give 3, and eight are held at 3.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxArtThreads);
}

std::uint64_t ChooseSeed(const Options& o) {
    return o.seedGiven ? o.seed : static_cast<std::uint64_t>(SDL_GetPerformanceCounter());
}
}  // namespace

// What ~App does not release itself is destroyed afterwards, in reverse order of declaration.
// prefs is among these, so it outlasts audio and haptics, which are constructed from it.
struct App::Parts {
    GameData data;
    std::string dataDir;
    std::unique_ptr<platform::Preferences> prefs;
    std::unique_ptr<platform::SaveStore> save;
    std::unique_ptr<platform::AudioManager> audio;
    std::unique_ptr<platform::Haptics> haptics;
    std::unique_ptr<engine::GameCalendar> calendar;
    std::unique_ptr<StartupServices> startup;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::World> world;
    engine::AppLifecycle lifecycle;
    std::unique_ptr<LineReader> reader;
    std::unique_ptr<ControlProtocol> protocol;
    bool sdlReady = false;
    bool inputEnded = false;
    bool presented = false;
    unsigned artWorkers = 0;  // none: every frame waits for its pictures
    std::unique_ptr<AnalyticsPlatform> analytics;
    std::unique_ptr<autoplay::AutoPlayer> autoplay;  // the built-in bot, when asked for
};

App::App(Options options) : options_(std::move(options)), parts_(std::make_unique<Parts>()) {}

// Takes things down from user to provider: the art workers stop first, then the protocol, which
// was given the world, then the world, the renderer, and later the backend that supplied the
// renderer's target. SDL is shut down last, and only if SDL_Init succeeded, since Start can return
// before that.
App::~App() {
    if (!parts_) return;
    engine::Art::StopPainting();
    parts_->protocol.reset();
    parts_->world.reset();
    parts_->renderer.reset();
    parts_->haptics.reset();
    parts_->audio.reset();
    parts_->backend.reset();
    if (parts_->sdlReady) {
        engine::Fonts::Shutdown();
        TTF_Quit();
        SDL_Quit();
    }
}

int App::Start() {
    Parts& p = *parts_;
    p.dataDir = ResolveDataDir(options_);
    if (p.dataDir.empty()) {
        std::fprintf(stderr, "chomp-arena: cannot use the data folder '%s'\n",
                     options_.dataDir.c_str());
        return kUsageError;
    }
    engine::log::OpenFile(p.dataDir);
    const std::string dataFile =
        options_.gameData.empty() ? DefaultGameDataPath() : options_.gameData;
    try {
        p.data = LoadGameData(dataFile);
    } catch (const DataError& e) {
        std::fprintf(stderr, "chomp-arena: %s\n", e.what());
        return kUsageError;
    }
    if (options_.headless) {
        // SDL reads these when it initialises, so they have to be set before SDL_Init. The dummy
        // drivers let it start on a machine without a display or sound card.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // SDL can turn a finger into mouse events and the mouse into touches; with that left on, one
    // tap could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!options_.headless) return NoDisplay(DisplayProblem(SDL_GetError()));
        engine::log::Error(std::string("App: SDL does not start: ") + SDL_GetError());
        return kRuntimeError;
    }
    p.sdlReady = true;
    if (!options_.headless) {
        if (const std::string problem = DisplayProblem(); !problem.empty()) return NoDisplay(problem);
    }
    if (TTF_Init() != 0)
        engine::log::Error(std::string("App: no text rendering: ") + TTF_GetError());
    p.backend =
        options_.headless ? MakeHeadlessBackend() : MakeWindowBackend(options_, p.data.display);
    if (!p.backend) return kRuntimeError;
    p.renderer = std::make_unique<engine::Renderer>(p.backend->renderer());
    // Runs before the world exists, which is why the clocks made there check for it. The rumble
    // callback has to come after it, because it creates haptics.
    StartPlatform();
    p.haptics->SetPadRumble([this](float strength, int milliseconds) {
        parts_->backend->RumblePad(strength, milliseconds);
    });
    const std::uint64_t seed = ChooseSeed(options_);
    p.world = std::make_unique<engine::World>(seed);
    engine::World& world = *p.world;
    if (!options_.autoplay.empty()) StartAutoplay(seed, dataFile);
    // The order matters: events are pumped first, the automatic player acts next, and BeginFrame
    // comes last, so input from either source can reach this frame's pointer dispatch.
    world.hooks.events = [this] {
        Parts& q = *parts_;
        q.backend->PumpEvents(q.world->input(), q.lifecycle);
        if (q.autoplay) q.autoplay->BeforeFrame(*q.world);
        engine::DispatchPointer(*q.world, q.world->input().BeginFrame());
    };
    world.hooks.draw = [this] { engine::DrawFrame(*parts_->world, *parts_->renderer); };
    // In the background nothing of the game runs, headless too (a `pause` command).
    p.lifecycle.pause.Subscribe([&world](bool paused) { world.SetAppPaused(paused); });
    // Set up before the services and the first scene so that the journals' listeners already hear
    // what those do. send_ is empty unless StartDriven set it, and StartControl then writes to
    // standard output.
    if (options_.control) StartControl(send_);
    RegisterServicesPrefab(world.resources(), p.data, p.analytics->settings, options_.headless);
    services::Bootstrapper3rd::Execute(world);
    services::CreateInAppReview(world, p.data.packageId, p.data.rank.rating.storeReview);
    RegisterScenes(world, p.data);
    // In a window the loading screen's pictures are painted by workers and shown as they are
    // ready; headless runs paint what they draw, when they draw it.
    if (!options_.headless) p.artWorkers = engine::Art::PaintAhead(ArtThreads());
    // Listing reminders needs the loading scene, which schedules them.
    world.scenes().Build(options_.listNotifications ? kFirstScene
                                                    : options_.scene.value_or(kFirstScene));
    engine::log::Info("App: started, data folder " + p.dataDir);
    ShowLoadingScreenAtOnce();
    return 0;
}

bool App::Done() const {
    const Parts& p = *parts_;
    if (p.lifecycle.quitRequested()) return true;
    if (p.autoplay && p.autoplay->finished()) return true;
    // A limit of 0 ends the loop before its first frame, and 100 ends it once 100 frames have run.
    return options_.frames && static_cast<long long>(p.world->frameCount()) >= *options_.frames;
}

// Handles lines until one starts a step; later lines then wait until that step has run. Headless
// it blocks for the next line, and the end of the input quits the app and returns false. In a
// window an empty queue simply returns true and the frame goes ahead.
bool App::HandleControlInput() {
    Parts& p = *parts_;
    if (!p.protocol) return true;
    // Headless, frames only run for a step; a window keeps running and takes what came.
    const bool waitForCommands = options_.headless;
    while (!p.protocol->stepping() && !p.lifecycle.quitRequested()) {
        std::optional<std::string> line =
            waitForCommands ? p.reader->WaitPop() : p.reader->TryPop();
        if (!line) {
            if (waitForCommands) p.lifecycle.Quit();  // input ended: nothing more will come
            return !waitForCommands;
        }
        p.protocol->HandleLine(*line);
    }
    return true;
}

void App::RunFrame(bool draw) {
    Parts& p = *parts_;
    p.world->SetDrawThisFrame(draw);
    // Only the loading scene, and only with workers painting, may be drawn with pictures still
    // missing; otherwise the frame waits for its art.
    p.renderer->SetWaitForArt(p.artWorkers == 0 ||
                              p.world->scenes().activeScene() != kLoadingScene);
    p.world->Frame(p.backend->NextFrameStep());
    if (draw) {
        p.backend->Present();
        if (!p.presented) OnFirstPresent();
    }
    p.audio->Tick(p.world->realtime());
    if (p.protocol) p.protocol->OnFrameEnd();
}

// Draws straight from the built scene without a call to World::Frame, so no update runs first.
// Where the backend does not draw every frame, or another scene starts, it does nothing and any
// first present is left to RunFrame.
void App::ShowLoadingScreenAtOnce() {
    Parts& p = *parts_;
    if (!p.backend->drawsEveryFrame() || p.world->scenes().activeScene() != kLoadingScene) return;
    // The loading scene as it is built, before its services start: its colour and whatever
    // art is painted already, text left for the frames that follow.
    p.renderer->SetWaitForArt(p.artWorkers == 0);
    p.renderer->SetPaintText(false);
    engine::DrawFrame(*p.world, *p.renderer);
    p.renderer->SetPaintText(true);
    p.backend->Present();
    OnFirstPresent();
}

void App::OnFirstPresent() {
    Parts& p = *parts_;
    p.presented = true;
    // Start-up time is judged by this line (how long the player waits for a picture).
    engine::log::Info("App: first frame presented");
    // The loading screen is up: sound is made behind it.
    p.audio->PrepareAhead();
}

void App::StartPlatform() {
    Parts& p = *parts_;
    // Files first: a corrupt one is moved aside and logged before anything reads it.
    p.prefs = std::make_unique<platform::Preferences>(p.dataDir);
    p.save = std::make_unique<platform::SaveStore>(p.dataDir);
    // Headless runs have no audio device: cues are then made only for the lengths of the
    // sounds that play, never the music. A window keeps the cues it made for later starts.
    p.audio = std::make_unique<platform::AudioManager>(
        *p.prefs, platform::AudioManager::Options{
                      .openDevice = !options_.headless,
                      .library = sound::CueLibrary::Lazy(
                          options_.headless ? std::filesystem::path()
                                            : std::filesystem::path(p.dataDir) / "cues"),
                      .sharedLibrary = nullptr});
    p.haptics = std::make_unique<platform::Haptics>(*p.prefs, !options_.headless);
    // Headless runs (tests, QA) ask for pages as a player would but start no browser.
    if (options_.headless)
        platform::SetUrlOpener([](const std::string& url, std::string&) {
            engine::log::Info("App: headless, not opening " + url);
            return true;
        });
    // A given options_.now must already be known to parse; without one the calendar follows the
    // system clock.
    p.calendar = std::make_unique<engine::GameCalendar>(
        options_.now.empty() ? engine::GameCalendar::FromSystemClock()
                             : engine::GameCalendar(*engine::DateTime::ParseIso(options_.now)));
    // The clocks made here outlive this function, which works because p refers to the
    // heap-allocated Parts and not to a local object. Until the world exists, this one gives the
    // calendar's start and the next one uses a wall time of 0.
    p.analytics = StartAnalyticsPlatform(p.dataDir, p.data.analytics, options_.remoteConfig, [&p] {
        return p.world ? p.calendar->Now(p.world->wallTime()) : p.calendar->Start();
    });
    p.startup = std::make_unique<StartupServices>(options_, p.dataDir, [&p] {
        return p.calendar->Now(p.world ? p.world->wallTime() : 0.0);
    });
}

void App::StartAutoplay(std::uint64_t seed, const std::string& dataFile) {
    // Headless it plays one run and stops; in a window it plays on, as a demo.
    parts_->autoplay = std::make_unique<autoplay::AutoPlayer>(
        *autoplay::ParseStrategy(options_.autoplay), seed,
        std::filesystem::path(dataFile).filename().string(), !options_.headless);
}

bool App::WriteAutoplayLog() {
    Parts& p = *parts_;
    if (!p.autoplay || options_.autoplayLog.empty()) return true;
    std::string error;
    if (AppendRunLog(options_.autoplayLog, p.autoplay->TakeRecords(true), error)) return true;
    engine::log::Error("App: " + error);
    return false;
}

void App::StartControl(ControlProtocol::Sender send) {
    Parts& p = *parts_;
    // Flushed after every line, so that a program reading through a pipe gets each reply at once
    // instead of when the buffer fills.
    if (!send) send = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
    p.protocol = std::make_unique<ControlProtocol>(*p.world, *this, std::move(send));
    engine::QaHooks& hooks = p.protocol->hooks();
    for (const char* journal : {"sounds", "haptics", "log"}) hooks.DeclareJournal(journal);
    p.audio->SetListener(
        [](std::string_view cue) { engine::QaHooks::Record("sounds", std::string(cue)); });
    p.haptics->SetListener([](platform::HapticPreset preset) {
        engine::QaHooks::Record("haptics",
                                preset == platform::HapticPreset::LightImpact ? "light" : "medium");
    });
    engine::log::SetListener([](engine::log::Level level, std::string_view line) {
        engine::QaHooks::Record("log", {{"level", engine::log::LevelName(level)}, {"text", line}});
    });
    RegisterGameQa(hooks, *p.world, p.data);
    RegisterStartupQa(hooks, *p.world);
    RegisterRunFlowQa(hooks, *p.world);
    RegisterRankQa(hooks, *p.world);
    RegisterMenuQa(hooks);
    RegisterInputQa(hooks, *p.world);
    hooks.AddStateField("now", this, [&p] { return p.calendar->Now(p.world->wallTime()).ToIso(); });
}

void App::Loop() {
    platform::host::RunFrames([this] { return Iterate(); }, parts_->backend->drawsEveryFrame());
}

// Returning false ends the loop. While the backend is idle the round ends early, with no commands
// taken and no frame run. Done is asked again after the commands because one of them may have
// asked to quit.
bool App::Iterate() {
    Parts& p = *parts_;
    if (Done()) return false;
    if (p.backend->Idle(p.world->input(), p.lifecycle)) return true;
    if (!HandleControlInput() || Done()) return false;
    RunFrame(p.backend->drawsEveryFrame());
    return true;
}

int App::Run() {
    if (const int status = Start(); status != 0) return status;
    if (parts_->protocol) parts_->reader = std::make_unique<LineReader>();
    if (options_.listNotifications) {
        for (int i = 0; i < kListNotificationsFrames; ++i) RunFrame(false);
        PrintNotificationSchedule(parts_->startup->notifications(), std::cout);
        return 0;
    }
    Loop();
    if (!WriteAutoplayLog()) return kRuntimeError;
    if (!options_.screenshot.empty()) {
        std::string error;
        if (!TakeScreenshot(options_.screenshot, error)) {
            engine::log::Error("App: " + error);
            return kRuntimeError;
        }
    }
    engine::log::Info("App: quit after " + std::to_string(parts_->world->frameCount()) + " frames");
    return 0;
}

// options_.control has to be set before Start, which creates the protocol only when it is on.
// driven_ makes RequestQuit do nothing.
int App::StartDriven(ControlProtocol::Sender send) {
    options_.control = true;
    driven_ = true;
    send_ = std::move(send);
    return Start();
}

// Needs a successful StartDriven, which creates the protocol. The line's step runs for at most
// maxFrames undrawn frames, and what is left is dropped so that it cannot run on into the next
// call: a step of 100 frames with a maximum of 60 returns 60.
long long App::Drive(std::string_view line, long long maxFrames) {
    Parts& p = *parts_;
    p.protocol->HandleLine(line);
    long long ran = 0;
    for (; ran < maxFrames && p.protocol->stepping() && !Done(); ++ran) RunFrame(false);
    p.protocol->DropStep();
    return ran;
}

// Clears a pending step and the paused state first, so that neither carries over into the loaded
// scene, then runs one undrawn frame before returning.
void App::Reload(int index) {
    Parts& p = *parts_;
    p.protocol->DropStep();
    p.lifecycle.SetPaused(false);
    p.world->scenes().LoadScene(index);
    RunFrame(false);
}

bool App::TakeScreenshot(const std::string& path, std::string& error) {
    Parts& p = *parts_;
    // Draws afresh because the frames before it may have run without drawing, which would leave
    // nothing current to save.
    engine::DrawFrame(*p.world, *p.renderer);
    if (!engine::SaveScreenshot(p.backend->renderer(), path)) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

engine::World& App::world() {
    return *parts_->world;
}

engine::Renderer& App::renderer() {
    return *parts_->renderer;
}

const GameData& App::data() const {
    return parts_->data;
}

void App::RequestQuit() {
    if (driven_) return;  // the driver decides when the game ends
    parts_->lifecycle.Quit();
}

}  // namespace app
