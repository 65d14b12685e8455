/*
 * Parses the command line and then writes icons, runs a simulation or starts the game, tested in
 * that order, so an icon request wins over a simulation count. Parsing itself may end the program
 * with a text and a status.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/shell/App.h"
#include "app/shell/CommandLine.h"
#include "app/content/art/AppIconArt.h"
#include "app/simulate/Simulator.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (const auto* exit = std::get_if<app::ParseExit>(&parsed)) {
        std::fputs(exit->text.c_str(), exit->toStderr ? stderr : stdout);
        return exit->status;
    }
    // std::get throws on the wrong alternative; the exit case has already returned above.
    app::Options options = std::get<app::Options>(std::move(parsed));
    if (!options.writeIcons.empty()) {
        const std::string error = app::WriteIconTheme(options.writeIcons);
        // An empty string means success.
        if (!error.empty()) std::fprintf(stderr, "chomp-arena: %s\n", error.c_str());
        return error.empty() ? 0 : 1;
    }
    if (options.simulate > 0) return app::simulate::RunSimulation(options);
    // On the heap: in the browser the frames go on after main's stack is given up.
    const auto game = std::make_unique<app::App>(std::move(options));
    return game->Run();
}
