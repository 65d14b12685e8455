/*
 * Keeps sound cues on disk, one file per cue, so that they need not be made again. Store writes a
 * fixed header followed by the raw 16-bit samples; Load reads them back and returns nothing unless
 * magic, version, sample rate, length and checksum fit. Holds is the quicker test: it compares the
 * header and the file size without looking at the samples, so Load can still refuse a cue that
 * Holds accepted.
 */
#include "app/content/sound/CueCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace app::sound {

namespace {

constexpr std::array<char, 8> kMagic{'C', 'H', 'O', 'M', 'P', 'P', 'C', 'M'};

// Written and read as raw memory: 8 + 4 + 4 + 8 + 8 = 32 bytes, in the machine's own byte order.
// Changing a field changes the file format.
struct Header {
    std::array<char, 8> magic{};
    std::uint32_t version = 0;
    std::uint32_t sampleRate = 0;
    std::uint64_t samples = 0;
    std::uint64_t checksum = 0;
};

// FNV-1a over the samples, four at a time (a minute of music is read in a millisecond or
// two): a flipped or torn sample shows.
std::uint64_t Checksum(const synth::Pcm16& samples) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t i = 0;
    for (; i + 4 <= samples.size(); i += 4) {
        std::uint64_t word = 0;
        std::memcpy(&word, samples.data() + i, sizeof word);
        hash = (hash ^ word) * kPrime;
    }
    // Up to three leftover samples go in singly. The cast stops a negative sample from spreading
    // its sign over the upper 48 bits.
    for (; i < samples.size(); ++i) hash = (hash ^ static_cast<std::uint16_t>(samples[i])) * kPrime;
    return hash;
}

}  // namespace

// Files stored under another version or sample rate no longer match, so a new version number makes
// Load refuse the older ones.
CueCache::CueCache(std::filesystem::path folder, std::uint32_t version, int sampleRate)
    : folder_(std::move(folder)), version_(version), sampleRate_(static_cast<std::uint32_t>(sampleRate)) {}

std::filesystem::path CueCache::PathOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".pcm");
}

bool CueCache::Holds(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    Header header;
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return header.magic == kMagic && header.version == version_ &&
           header.sampleRate == sampleRate_ && !ec &&
           size == sizeof header + header.samples * sizeof(std::int16_t);
}

std::optional<synth::Pcm16> CueCache::Load(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;  // not made yet
    const auto stale = [&path](const char* why) {
        engine::log::Warning("Audio: the cached cue " + path.string() + " " + why +
                             "; it is made again");
        return std::nullopt;
    };
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return stale("is cut short");
    if (header.magic != kMagic) return stale("is not a cue file");
    if (header.version != version_ || header.sampleRate != sampleRate_)
        return stale("was made by other recipes");
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Divided, not multiplied: a damaged count must not wrap around to the right length.
    if (ec || size < sizeof header || (size - sizeof header) % sizeof(std::int16_t) != 0 ||
        (size - sizeof header) / sizeof(std::int16_t) != header.samples ||
        header.samples > std::numeric_limits<std::size_t>::max() / sizeof(std::int16_t))
        return stale("has the wrong length");
    // Allocated after the length check, so a damaged count cannot ask for a huge buffer. A file of
    // 2032 bytes gets this far with a count of (2032 - 32) / 2 = 1000.
    synth::Pcm16 samples(static_cast<std::size_t>(header.samples));
    if (!in.read(reinterpret_cast<char*>(samples.data()),
                 static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t))))
        return stale("is cut short");
    if (Checksum(samples) != header.checksum) return stale("is damaged");
    return samples;
}

bool CueCache::Store(std::string_view name, const synth::Pcm16& samples) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path path = PathOf(name);
    // Writing to a side file and renaming it keeps a half-written cue from appearing under its
    // real name. The side name depends on the cue's name alone, so two stores of one cue must not
    // overlap.
    std::filesystem::path temp = path;
    temp += ".tmp";
    Header header;
    header.magic = kMagic;
    header.version = version_;
    header.sampleRate = sampleRate_;
    header.samples = samples.size();
    header.checksum = Checksum(samples);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
        // One check covers the whole write: a failed open or write leaves the stream in an error
        // state that is still set here. A folder that could not be created shows up here too.
        if (!out.flush()) {
            engine::log::Warning("Audio: cannot write the cached cue " + temp.string());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The stream was closed at the end of the block above; an existing cue of that name is
    // replaced.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        engine::log::Warning("Audio: cannot keep the cached cue " + path.string() + " (" +
                             ec.message() + ")");
        // This overwrites ec, so its message has to be logged first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace app::sound
