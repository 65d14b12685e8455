// The control protocol's line reader and its own commands alone, on an empty world: every
// line gets exactly one reply of one line of JSON (a step's reply comes with its frames,
// which never run here), and every line that reads as JSON reads back the same once written.
#include <string>

#include "app/qa/ControlProtocol.h"
#include "engine/JsonParser.h"
#include "engine/World.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

namespace {
class NoScreen final : public app::ControlHost {
  public:
    bool TakeScreenshot(const std::string&, std::string& error) override {
        error = "no screen";
        return false;
    }
    void RequestQuit() override {}
};

struct Protocol {
    engine::World world;
    NoScreen host;
    int replies = 0;
    app::ControlProtocol protocol{world, host, [this](const std::string& reply) {
                                      ++replies;
                                      Expect(!reply.empty() && reply.front() == '{' &&
                                                 reply.back() == '}' &&
                                                 reply.find('\n') == std::string::npos,
                                             "a reply that is not one line holding an object");
                                      const auto parsed = engine::JsonParser::Parse(reply);
                                      Expect(parsed.ok() && parsed.value.is_object(),
                                             "a reply that is not JSON");
                                  }};
    Protocol() { SilenceLog(); }
};

void CheckRoundTrip(std::string_view line) {
    const engine::JsonParser::Result first = engine::JsonParser::Parse(line);
    if (!first.ok()) return;
    // Bytes that are not UTF-8 are written as U+FFFD: from then on the text is stable.
    const std::string written = engine::DumpAsUtf8(first.value);
    const engine::JsonParser::Result again = engine::JsonParser::Parse(written);
    Expect(again.ok(), "written JSON that does not read back");
    Expect(engine::DumpAsUtf8(again.value) == written, "written JSON that reads back otherwise");
}
}  // namespace

int ControlLine(const std::uint8_t* data, std::size_t size) {
    static Protocol p;
    const std::string_view line = Text(data, size);
    if (line.find('\n') != std::string_view::npos) return 0;  // one line per input
    p.replies = 0;
    p.protocol.HandleLine(line);
    const bool stepping = p.protocol.stepping();
    p.protocol.DropStep();
    const bool blank = line.find_first_not_of(" \t\r") == std::string_view::npos;
    Expect(p.replies == (blank || stepping ? 0 : 1), "a line without exactly one reply");
    CheckRoundTrip(line);
    return 0;
}

}  // namespace fuzz
