// The flag pictures: one per language code, each an opaque card with see-through rounded
// corners, no two alike except the three Chinese ones; and the rank data section's errors.
#include <SDL.h>

#include <gtest/gtest.h>

#include <fstream>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/data/DataReader.h"
#include "app/data/RankData.h"
#include "app/content/art/FlagArt.h"
#include "engine/render/Art.h"

namespace app {
namespace {

std::uint8_t Alpha(const SDL_Surface& s, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
    return static_cast<std::uint8_t>(row[x] >> 24);
}

std::string Pixels(const SDL_Surface& s) {
    return {static_cast<const char*>(s.pixels), static_cast<std::size_t>(s.pitch * s.h)};
}

TEST(FlagArtTest, EveryLanguageCodeHasAFlagCard) {
    DefineFlagArt();
    const auto names = FlagNames();
    ASSERT_EQ(names.size(), 43u);
    EXPECT_EQ(names[10], "flag_en");
    EXPECT_EQ(names.back(), UnknownFlagName());
    std::set<std::string> looks;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SDL_Surface* s = engine::Art::Surface(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, kFlagWidthPx);
        EXPECT_EQ(s->h, kFlagHeightPx);
        EXPECT_EQ(Alpha(*s, 0, 0), 0);  // rounded corner
        EXPECT_EQ(Alpha(*s, s->w / 2, s->h / 2), 255);
        looks.insert(Pixels(*s));
    }
    EXPECT_EQ(looks.size(), 41u);  // Chinese, simplified and traditional share one flag
}

TEST(FlagArtTest, ABadRankSectionNamesTheField) {
    std::ifstream in(std::string(CHOMP_SOURCE_DATA_DIR) + "/game.json");
    const nlohmann::json shipped = nlohmann::json::parse(in);
    const auto error = [&shipped](const char* field, const nlohmann::json& value) {
        nlohmann::json root = shipped;
        if (field) root["rankBoard"][field] = value;
        RankData data;
        try {
            ReadRankData(DataReader(root, "game.json"), data);
        } catch (const DataError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(error(nullptr, {}), "");
    const struct {
        const char* field;
        nlohmann::json value;
    } bad[] = {{"ease", "Wobbly"},
               {"numberOfItemAbove", 0},
               {"startRankMax", 500},  // the start range would be empty
               {"climbMax", 30},
               {"climbMax", 60},  // past the rows above the player
               {"scrollSeconds", 0},
               {"rivalNames", nlohmann::json::array()},
               {"rivalNames", {"ANNA", ""}}};
    for (const auto& b : bad)
        EXPECT_NE(error(b.field, b.value).find(std::string("rankBoard.") + b.field),
                  std::string::npos)
            << b.field << " = " << b.value.dump() << ": " << error(b.field, b.value);
}

}  // namespace
}  // namespace app
