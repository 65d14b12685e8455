/*
 * Logs a broken invariant before aborting, so a build without NDEBUG still leaves the message and
 * place behind.
 */
#include "engine/Assert.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine {

void Expect(bool invariant, std::string_view what, SourcePlace where) {
    if (invariant) return;
    log::Error("Invariant broken: " + std::string(what) + " (" + where.file + ":" +
               std::to_string(where.line) + ")");
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace engine
