// The data file, the remote configuration's answer and the command line: any input gets a
// result or a clear refusal, never a crash.
#include <string>
#include <vector>

#include "app/shell/CommandLine.h"
#include "app/data/DataReader.h"
#include "app/data/GameData.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "fuzz/FuzzTargets.h"
#include "platform/services/LocalRemoteConfigService.h"
#include "platform/files/Preferences.h"
#include "services/RemoteConfigControl.h"

namespace fuzz {

// Only a DataError counts as a refusal. Any other exception leaves this function uncaught, which
// ends the run as a fault. The parsed data is dropped, since only the outcome of reading matters
// here.
int GameDataFile(const std::uint8_t* data, std::size_t size) {
    try {
        (void)app::ReadGameData(std::string(Text(data, size)), "fuzz.json");
    } catch (const app::DataError& e) {
        const std::string what = e.what();
        Expect(what.starts_with("fuzz.json: ") && what.find('\n') == std::string::npos,
               "a data error that does not name the file on one line");
    }
    return 0;
}

namespace {
// The service the game talks to, answering every fetch at once with the input, through
// the real service's handling of answers.
class AnswerService final : public platform::RemoteConfigService {
  public:
    explicit AnswerService(platform::LocalRemoteConfigService& real) : real_(&real) {}
    void SetDefaults(platform::ConfigDefaults defaults) override {
        real_->SetDefaults(std::move(defaults));
    }
    // Keeps the callback and answers nothing yet; the answer goes out in DeliverPending. A second
    // fetch before that replaces the first callback.
    void FetchAsync(std::int64_t, std::function<void(platform::FetchTaskState)> done) override {
        done_ = std::move(done);
    }
    [[nodiscard]] platform::FetchInfo Info() const override { return real_->Info(); }
    void Activate() override { real_->Activate(); }
    [[nodiscard]] bool GetBool(std::string_view key) const override { return real_->GetBool(key); }
    [[nodiscard]] double GetDouble(std::string_view key) const override {
        return real_->GetDouble(key);
    }
    [[nodiscard]] std::string GetString(std::string_view key) const override {
        return real_->GetString(key);
    }
    void DeliverPending() override {
        if (!done_) return;
        platform::FetchResponse answer;
        // The transport always reports success, so that the input varies only the body handed to
        // Complete.
        answer.ok = true;
        answer.status = 200;
        answer.body = body;
        // The callback is taken out and the member cleared before the call, so a callback that
        // starts another fetch leaves its new one in done_. Clearing afterwards would wipe it.
        const auto done = std::move(done_);
        done_ = nullptr;
        done(real_->Complete(answer));
    }
    std::string body;

  private:
    // Not owned: the real service has to outlive this wrapper, so RemoteConfigAnswer declares it
    // first.
    platform::LocalRemoteConfigService* real_;
    std::function<void(platform::FetchTaskState)> done_;
};
}  // namespace

int RemoteConfigAnswer(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    const auto& folder = FreshFolder("remoteconfig");
    platform::Preferences prefs(folder);
    platform::LocalRemoteConfigService real({}, [] { return engine::DateTime(); });
    AnswerService service(real);  // made last: the one the game finds
    service.body = std::string(Text(data, size));
    engine::World world;
    // The component is attached before the object is switched on, and the body is already set by
    // then, so a fetch started at any later step finds its answer ready.
    engine::GameObject& object = world.CreateObject("Services", nullptr, false);
    auto& control = object.AddComponent<services::RemoteConfigControl>();
    object.SetActive(true);
    control.Init();
    world.Frame(1.f / 60);
    Expect(prefs.Save(), "the fetched values are not stored");
    // A second Preferences on the same folder takes its values from disk, as the next start would.
    // Comparing the whole set also catches fetched strings or numbers that change on the way
    // through the file.
    const platform::Preferences again(folder);
    Expect(again.values() == prefs.values(), "the stored values do not load back");
    return 0;
}

// Splits the input into arguments at zero bytes: a, 0, 0, b gives "a", "" and "b". The list starts
// with one empty argument, so an empty input still passes one. Once there are 64, further zero
// bytes are skipped and the remaining characters join the last argument.
int CommandLineArgs(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMaxArgs = 64;
    std::vector<std::string> args(1);
    for (const char c : Text(data, size)) {
        if (c != '\0') {
            args.back() += c;
        } else if (args.size() < kMaxArgs) {
            args.emplace_back();
        }
    }
    const app::ParseResult result = app::ParseCommandLine(args);
    if (const auto* exit = std::get_if<app::ParseExit>(&result))
        Expect(exit->status == 0 || exit->status == 2, "a command line exit status other than 0 or 2");
    return 0;
}

}  // namespace fuzz
