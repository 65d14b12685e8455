#pragma once
// The device's language: SDL's preferred locales turned into the platform's language
// codes (the 43 system languages, numbered as the platform numbers them).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The platform's language codes, in its order; Unknown is every language not listed.
enum class SystemLanguage : std::int32_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

inline constexpr std::int32_t kSystemLanguageCount =
    static_cast<std::int32_t>(SystemLanguage::Unknown) + 1;

class DeviceLanguage {
  public:
    /// The first preferred locale's language as a lower-case two-letter code ("en"), or
    /// empty when the system reports none. Needs SDL (any subsystem or none initialised).
    [[nodiscard]] static std::string Code();
    /// The first preferred locale's country ("TW"), empty when none is given.
    [[nodiscard]] static std::string Country();
    /// Code() and Country() as a system language.
    [[nodiscard]] static SystemLanguage Current();

    /// The system language of an ISO 639 code (two letters; case ignored). Chinese with a
    /// country reads as simplified (CN, SG) or traditional (TW, HK, MO); without one it is
    /// plain Chinese. Serbian, Croatian and Bosnian are SerboCroatian; Norwegian Bokmål
    /// and Nynorsk are Norwegian. Anything else is Unknown.
    [[nodiscard]] static SystemLanguage FromCode(std::string_view code,
                                                 std::string_view country = {});
    /// The code the flag pictures are named by: "en", "zh_hans", "zh_hant", "unknown".
    [[nodiscard]] static std::string_view FlagCode(SystemLanguage language);
};

}  // namespace platform
