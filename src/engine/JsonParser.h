#pragma once
// The one way the game reads JSON that comes from outside (stored files, the data file,
// the remote configuration's answer, control lines). It never throws and never recurses:
// malformed text, a number too big for a double, and nesting deeper than any real document
// of ours are all errors with a reason and the place they were found, so that callers can
// name what is wrong. The value it gives is shallow enough for the library's recursive
// operations (copy, compare, dump) to be safe.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonParser {
  public:
    /// Deeper than every file, answer and command the game reads (they nest a few levels).
    static constexpr std::size_t kMaxDepth = 64;

    struct Result {
        nlohmann::json value;  // null unless ok()
        std::string error;     // why it was refused; empty when ok
        std::string where;     // the field at fault ("arena.cameraSize", "list[3]"), may be empty
        bool tooDeep = false;  // well-formed so far, but nested past the limit
        [[nodiscard]] bool ok() const { return error.empty(); }
    };

    [[nodiscard]] static Result Parse(std::string_view text, std::size_t maxDepth = kMaxDepth);
};

/// `value` as one line of JSON; bytes that are not UTF-8 become U+FFFD instead of throwing.
[[nodiscard]] std::string DumpAsUtf8(const nlohmann::json& value);

}  // namespace engine
