/*
 * Keeps a process-wide cache of open fonts, keyed by clamped pixel size and outline width. The
 * cache owns the fonts that Get returns, so SetDirectory and Shutdown invalidate those pointers;
 * both raise the generation so that holders can notice and fetch again.
 */
#include "engine/ui/Fonts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

struct FontCloser {
    // After SDL_ttf has stopped (someone else quit it at exit) closing would touch freed
    // memory; the process is ending then, so the font is simply left.
    void operator()(TTF_Font* f) const {
        if (TTF_WasInit() > 0) TTF_CloseFont(f);
    }
};

struct FontState {
    std::string directory = Fonts::kDefaultDirectory;
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, FontCloser>> open;
    std::set<int> failed;
    bool startedTtf = false;
    std::uint64_t generation = 1;
};

FontState& State() {
    static FontState state;
    return state;
}

bool EnsureTtf(FontState& s) {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        log::Error(std::string("Text: cannot start SDL_ttf: ") + TTF_GetError());
        return false;
    }
    // Set only when TTF_Init was called here, so Shutdown leaves a library started elsewhere
    // running.
    s.startedTtf = true;
    return true;
}
}  // namespace

void Fonts::SetDirectory(std::string directory) {
    FontState& s = State();
    s.open.clear();
    // Sizes that failed in the old folder get another try in the new one.
    s.failed.clear();
    s.generation++;
    s.directory = std::move(directory);
}

const std::string& Fonts::directory() {
    return State().directory;
}

std::uint64_t Fonts::generation() {
    return State().generation;
}

TTF_Font* Fonts::Get(int pixelSize, int outlinePx) {
    FontState& s = State();
    // Clamped before the key is built, so requests for 600 and 512 share one entry.
    const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const int outline = std::max(outlinePx, 0);
    const auto key = std::make_pair(size, outline);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second.get();
    // Failures are remembered by size alone, as the outline plays no part in opening the file. A
    // failed TTF_Init is not remembered and is tried again on the next call.
    if (s.failed.contains(size) || !EnsureTtf(s)) return nullptr;
    const std::string path = s.directory + "/" + kFileName;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        s.failed.insert(size);
        log::Error("Text: cannot open font '" + path + "' at " + std::to_string(size) +
                   " px: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    s.open.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

void Fonts::Shutdown() {
    FontState& s = State();
    // Must come before TTF_Quit, because FontCloser skips closing once SDL_ttf has stopped.
    s.open.clear();
    s.failed.clear();
    s.generation++;
    if (s.startedTtf && TTF_WasInit() > 0) TTF_Quit();
    s.startedTtf = false;
}

}  // namespace engine
