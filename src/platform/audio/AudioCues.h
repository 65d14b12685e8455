#pragma once
// The game's named audio cues. The order of each list is fixed: game data refers to cues
// by these values.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

enum class Sound {
    Bite_dino,
    Bite_sfx,
    Bomb_sfx,
    Button_sound,
    Dino_Appear,
    levelup,
    Roar,
    sfx_MaxLevel,
    Tick2,
    Warning_Sfx,
    Wheel_of_fortune,
    XP_sfx,
};

enum class Music { BGM, LobbyMusic };

/// The run plays its music at this volume (of the audio manager's 100), under the sound
/// effects; the menu plays at full volume (the menu's pieces are made quieter to match).
inline constexpr int kRunMusicVolume = 30;

inline constexpr std::size_t kSoundCount = 12;
inline constexpr std::size_t kMusicCount = 2;
/// Short music clips of the random-music playlist.
inline constexpr std::size_t kClipCount = 5;

inline constexpr std::array<std::string_view, kSoundCount> kSoundNames{
    "Bite_dino", "Bite_sfx",     "Bomb_sfx", "Button_sound", "Dino_Appear",      "levelup",
    "Roar",      "sfx_MaxLevel", "Tick2",    "Warning_Sfx",  "Wheel_of_fortune", "XP_sfx"};
inline constexpr std::array<std::string_view, kMusicCount> kMusicNames{"BGM", "LobbyMusic"};
inline constexpr std::array<std::string_view, kClipCount> kClipNames{
    "MusicClip0", "MusicClip1", "MusicClip2", "MusicClip3", "MusicClip4"};

[[nodiscard]] constexpr std::string_view SoundName(Sound sound) {
    return kSoundNames[static_cast<std::size_t>(sound)];
}
[[nodiscard]] constexpr std::string_view MusicName(Music music) {
    return kMusicNames[static_cast<std::size_t>(music)];
}
/// The cue of that exact name, if any (for commands that name cues).
[[nodiscard]] constexpr std::optional<Sound> SoundFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        if (kSoundNames[i] == name) return static_cast<Sound>(i);
    }
    return std::nullopt;
}
[[nodiscard]] constexpr std::optional<Music> MusicFromName(std::string_view name) {
    for (std::size_t i = 0; i < kMusicCount; ++i) {
        if (kMusicNames[i] == name) return static_cast<Music>(i);
    }
    return std::nullopt;
}

}  // namespace platform
