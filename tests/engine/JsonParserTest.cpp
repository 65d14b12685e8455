// Outside JSON is read without throwing or recursing: every refusal says why and where.
#include "engine/JsonParser.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Builds arrays within arrays, closed in full: a depth of 3 gives "[[[]]]".
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonParser, ReadsWhatTheLibraryReads) {
    const std::string text =
        R"({"a": [1, -2, 3.5, true, null, "x\u00e9"], "b": {"c": {}}, "a2": 18446744073709551615})";
    const JsonParser::Result r = JsonParser::Parse(text);
    ASSERT_TRUE(r.ok()) << r.error;
    // The library's own parser is the yardstick, so the two must agree on numbers, escapes and
    // empty objects alike.
    EXPECT_EQ(r.value, nlohmann::json::parse(text));
    // The number is 2^64 - 1, too large for a signed 64-bit integer. It must stay an unsigned
    // integer and not turn into a rounded double.
    EXPECT_TRUE(r.value["a2"].is_number_unsigned());
}

TEST(JsonParser, RefusesWithTheReasonAndThePlace) {
    struct Case {
        std::string text;
        const char* reason;
        // Path of keys and indices: "list[2].k[1]" is the second element of "k" inside the third
        // element of "list".
        const char* where;
    };
    // 1e400 is beyond the range of a double, and the byte 0xff never occurs in UTF-8. In the
    // "deep" case the object counts as a level too, so kMaxDepth arrays inside it are one too
    // many.
    const Case cases[] = {
        {R"({"arena": {"cameraSize": 1e400}})", "number overflow", "arena.cameraSize"},
        {R"({"list": [1, 2, {"k": [0, -1e999]}]})", "number overflow", "list[2].k[1]"},
        {R"({"cmd": "step", "frames": 1e400})", "number overflow", "frames"},
        {"{\"cmd\": \"\xff\"}", "UTF-8", "cmd"},
        {"{\"a\\nb\": {\"c\": x}}", "invalid literal", "a\\nb.c"},
        {R"({"a": 1,})", "syntax error", ""},
        {"", "syntax error", ""},
        {R"({"a": 1} trailing)", "syntax error", ""},
        {"{\"deep\": " + Nested(JsonParser::kMaxDepth) + "}", "nesting deeper than 64", "deep"},
        {Nested(200'000), "nesting deeper than 64", ""},
    };
    for (const Case& c : cases) {
        // Shortened because the deepest case is 400,000 characters long.
        SCOPED_TRACE(c.text.substr(0, 60));
        const JsonParser::Result r = JsonParser::Parse(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.value.is_null());
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        // Compares only the beginning of the place, so a case with an empty "where" accepts
        // whatever place is reported.
        EXPECT_EQ(r.where.substr(0, std::string(c.where).size()), c.where) << r.where;
        EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
    }
}

TEST(JsonParser, TheDepthLimitIsInclusive) {
    EXPECT_TRUE(JsonParser::Parse(Nested(JsonParser::kMaxDepth)).ok());
    EXPECT_FALSE(JsonParser::Parse(Nested(JsonParser::kMaxDepth + 1)).ok());
    // The second argument replaces the default limit, and it is inclusive as well: 3 levels pass
    // under 3, 4 do not.
    EXPECT_TRUE(JsonParser::Parse(Nested(3), 3).ok());
    EXPECT_TRUE(JsonParser::Parse(Nested(4), 3).tooDeep);
}

TEST(DumpAsUtf8, ReplacesBytesThatAreNotUtf8) {
    const nlohmann::json reply = {{"error", std::string("bad \xff\xfe byte")}};
    EXPECT_THROW((void)reply.dump(), nlohmann::json::type_error);
    // Each bad byte becomes one U+FFFD, which is ef bf bd in UTF-8, so two bad bytes give two of
    // them.
    EXPECT_EQ(DumpAsUtf8(reply), "{\"error\":\"bad \xef\xbf\xbd\xef\xbf\xbd byte\"}");
}

}  // namespace
}  // namespace engine
