/*
 * Turns the user's first preferred locale, as SDL reports it, into a SystemLanguage and gives the
 * flag name for a language. Current reads the language and country fields and passes them to
 * FromCode, which looks the language up in a table and uses the country only to tell the Chinese
 * variants apart. FromCode and FlagCode work on their arguments and constant tables alone, so they
 * can be called without any locale being available.
 */
#include "platform/device/DeviceLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace platform {

namespace {
using L = SystemLanguage;

// Several codes may map to one language, but a code should appear once, since the lookup stops at
// the first match.
struct CodeEntry {
    std::string_view code;
    SystemLanguage language;
};

// Two-letter codes; a few languages answer to more than one.
constexpr std::array kCodes{
    CodeEntry{"af", L::Afrikaans},     CodeEntry{"ar", L::Arabic},
    CodeEntry{"eu", L::Basque},        CodeEntry{"be", L::Belarusian},
    CodeEntry{"bg", L::Bulgarian},     CodeEntry{"ca", L::Catalan},
    CodeEntry{"zh", L::Chinese},       CodeEntry{"cs", L::Czech},
    CodeEntry{"da", L::Danish},        CodeEntry{"nl", L::Dutch},
    CodeEntry{"en", L::English},       CodeEntry{"et", L::Estonian},
    CodeEntry{"fo", L::Faroese},       CodeEntry{"fi", L::Finnish},
    CodeEntry{"fr", L::French},        CodeEntry{"de", L::German},
    CodeEntry{"el", L::Greek},         CodeEntry{"he", L::Hebrew},
    CodeEntry{"iw", L::Hebrew},        CodeEntry{"hu", L::Hungarian},
    CodeEntry{"is", L::Icelandic},     CodeEntry{"id", L::Indonesian},
    CodeEntry{"in", L::Indonesian},    CodeEntry{"it", L::Italian},
    CodeEntry{"ja", L::Japanese},      CodeEntry{"ko", L::Korean},
    CodeEntry{"lv", L::Latvian},       CodeEntry{"lt", L::Lithuanian},
    CodeEntry{"no", L::Norwegian},     CodeEntry{"nb", L::Norwegian},
    CodeEntry{"nn", L::Norwegian},     CodeEntry{"pl", L::Polish},
    CodeEntry{"pt", L::Portuguese},    CodeEntry{"ro", L::Romanian},
    CodeEntry{"ru", L::Russian},       CodeEntry{"sh", L::SerboCroatian},
    CodeEntry{"sr", L::SerboCroatian}, CodeEntry{"hr", L::SerboCroatian},
    CodeEntry{"bs", L::SerboCroatian}, CodeEntry{"sk", L::Slovak},
    CodeEntry{"sl", L::Slovenian},     CodeEntry{"es", L::Spanish},
    CodeEntry{"sv", L::Swedish},       CodeEntry{"th", L::Thai},
    CodeEntry{"tr", L::Turkish},       CodeEntry{"uk", L::Ukrainian},
    CodeEntry{"vi", L::Vietnamese},
};

// Flag names by language, in the enum's order.
constexpr std::array<std::string_view, kSystemLanguageCount> kFlagCodes{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da",      "nl",      "en",
    "et", "fo", "fi", "fr", "de", "el", "he", "hu",      "is",      "id",      "it",
    "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",      "ru",      "sh",      "sk",
    "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_hans", "zh_hant", "unknown",
};

// The characters pass through unsigned char because std::tolower is undefined for negative values
// other than EOF, which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

/// The first preferred locale's language or country field ("" when there is none).
std::string FirstLocaleField(bool country) {
    // SDL allocates the list and the caller must release it with SDL_free; the unique_ptr does so
    // on every return path, and skips the call for a null list.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(),
                                                                   SDL_free);
    // SDL ends the list with an entry whose language is null, so a null in the first entry means
    // the list is empty.
    if (!locales || !locales.get()[0].language) return {};
    const char* field = country ? locales.get()[0].country : locales.get()[0].language;
    // A locale may have no country, and building a std::string from a null pointer is undefined.
    // The text is copied because the list is freed on return.
    return field ? std::string(field) : std::string();
}
}  // namespace

std::string DeviceLanguage::Code() {
    return Lower(FirstLocaleField(false));
}

std::string DeviceLanguage::Country() {
    return FirstLocaleField(true);
}

// Without a preferred locale both strings are empty, no table entry matches, and the result is
// Unknown.
SystemLanguage DeviceLanguage::Current() {
    return FromCode(Code(), Country());
}

SystemLanguage DeviceLanguage::FromCode(std::string_view code, std::string_view country) {
    // The whole string must match after lowering: "EN" finds English, while "en-US" finds nothing
    // and gives Unknown.
    const std::string lower = Lower(code);
    const auto it = std::find_if(kCodes.begin(), kCodes.end(),
                                 [&](const CodeEntry& e) { return e.code == lower; });
    if (it == kCodes.end()) return SystemLanguage::Unknown;
    // Other languages ignore the country, and Chinese without one stays the general value.
    if (it->language != SystemLanguage::Chinese || country.empty()) return it->language;
    const std::string region = Lower(country);
    // For example, "zh" with "TW" becomes region "tw" and yields ChineseTraditional, "zh" with
    // "SG" yields ChineseSimplified, and "zh" with "US" falls through to plain Chinese.
    if (region == "tw" || region == "hk" || region == "mo")
        return SystemLanguage::ChineseTraditional;
    if (region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

std::string_view DeviceLanguage::FlagCode(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // The names are indexed by enum value, so the table must keep the enum's order and end with
    // the fallback. A negative value becomes a huge index after the cast and also gets the last
    // entry.
    return index < kFlagCodes.size() ? kFlagCodes[index] : kFlagCodes.back();
}

}  // namespace platform
