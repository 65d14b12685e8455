#pragma once
// Finished cues kept in files of their own (one a cue, in a folder of the data folder), so
// that later starts read them instead of synthesizing them again. A file is used only when
// its header matches (the recipes' version, the sample rate, the length) and its checksum
// holds; anything else is made again and written over. Files are written through a
// temporary one and renamed, so a crash leaves either the old file or the new one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/content/sound/Synth.h"

namespace app::sound {

class CueCache {
  public:
    /// `version` names the recipes: files written under another are stale.
    CueCache(std::filesystem::path folder, std::uint32_t version, int sampleRate);

    /// The cue's samples, or nullopt when there is no usable file (a bad one is logged).
    [[nodiscard]] std::optional<synth::Pcm16> Load(std::string_view name) const;
    /// True when the cue's file looks usable (its header and length; Load checks the rest).
    [[nodiscard]] bool Holds(std::string_view name) const;
    /// Writes the cue's file; false (and logged) when it cannot.
    bool Store(std::string_view name, const synth::Pcm16& samples) const;

    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const;

  private:
    std::filesystem::path folder_;
    std::uint32_t version_;
    std::uint32_t sampleRate_;
};

}  // namespace app::sound
