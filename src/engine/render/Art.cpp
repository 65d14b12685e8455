/*
 * Keeps named pictures in one process-wide registry and paints them with cairo into SDL surfaces.
 * Define stores a painter as a Waiting entry; Surface paints it on the calling thread or waits for
 * the thread already at it, while TrySurface only queues the name for the workers started by
 * PaintAhead. One mutex guards the entries and the queue but is released while a registered
 * painter runs, so a painter may itself ask for other pictures. Version numbers tell a finished
 * painting whether its entry was redefined in the meantime.
 */
#include "engine/render/Art.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/Log.h"
#include "engine/render/PixelAlpha.h"
#include "engine/render/SdlPtr.h"

namespace engine {

namespace {
constexpr int kMaxSidePx = 8192;  // far above any screen; guards against typos
constexpr std::uint32_t kChannel = 0xffu;
// Disabled widgets read as flat grey: luminance compressed toward a light middle tone.
constexpr float kGreyContrast = 0.7f;
constexpr float kGreyLift = 60.f / 255.f;
constexpr float kChannelMax = 255.f;

enum class PaintState { Waiting, Painting, Painted };  // painted once, even when it failed

// Define sets the size, painter and version together. Both surfaces are null until made, and
// colour stays null after a failed painting even though the state is then Painted.
struct Entry {
    int width = 0;
    int height = 0;
    Art::Painter painter;
    std::uint64_t version = 0;
    PaintState state = PaintState::Waiting;
    SurfacePtr colour;
    SurfacePtr grey;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable painted;
    std::condition_variable wantedChanged;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Entry, std::less<>> entries;
    std::deque<std::string> wanted;  // asked for before they were painted, newest first
    std::vector<std::thread> workers;
    std::atomic<bool> stopping{false};
    std::atomic<std::uint64_t> paints{0};
    ~Registry() {
        {
            // Setting the flag under the mutex keeps a worker from missing it between testing its
            // wait condition and going to sleep.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wantedChanged.notify_all();
        for (std::thread& worker : workers) worker.join();
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::map<std::string, Entry, std::less<>>& Entries() {
    return TheRegistry().entries;
}

// Called with the registry lock held, which protects the plain counter. Numbers start at 1 and are
// not reused after Clear, so a picture defined again under an old name still gets a new version.
std::uint64_t NextVersion() {
    static std::uint64_t version = 0;
    return ++version;
}

// cairo keeps premultiplied ARGB in native 32-bit words; SDL blending wants straight alpha.
SurfacePtr ToSdlSurface(cairo_surface_t* image, int width, int height) {
    SurfacePtr out = MakeArgbSurface(width, height);
    if (!out) return nullptr;
    const unsigned char* src = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    auto* dst = static_cast<unsigned char*>(out->pixels);
    // Rows are addressed through each surface's own byte stride, since either may pad its rows.
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        auto* outRow = reinterpret_cast<std::uint32_t*>(dst + y * out->pitch);
        for (int x = 0; x < width; ++x) outRow[x] = Unpremultiply(row[x]);
    }
    return out;
}

SurfacePtr Paint(const std::string& name, int width, int height, const Art::Painter& painter) {
    SurfacePtr out = Art::PaintToSurface(width, height, painter);
    if (!out) log::Error("Render: picture '" + name + "' could not be painted");
    return out;
}

/// Paints a waiting entry outside the lock, which is held on entry and on return; the
/// result is kept only if the picture was not redefined meanwhile.
void PaintLocked(std::unique_lock<std::mutex>& lock, const std::string& name, Entry& e) {
    // Marked before unlocking, so other threads wait for this painting instead of starting a
    // second one.
    e.state = PaintState::Painting;
    // Everything the painting needs is copied, because Define may replace the entry while the lock
    // is open.
    const int width = e.width, height = e.height;
    const std::uint64_t version = e.version;
    const Art::Painter painter = e.painter;
    lock.unlock();
    SurfacePtr made = Paint(name, width, height, painter);
    ++TheRegistry().paints;
    lock.lock();
    // Looked up again rather than through e, as the map may have changed. If version 3 was being
    // painted and Define made it 4, the result is dropped and the entry stays Waiting with its new
    // painter.
    auto it = Entries().find(name);
    if (it != Entries().end() && it->second.version == version) {
        it->second.colour = std::move(made);
        it->second.state = PaintState::Painted;
    }
    // Wakes waiters even when the result was dropped; each checks its own picture again.
    TheRegistry().painted.notify_all();
}

/// The next wanted picture still to paint, or null when none is wanted now.
Entry* NextWanted(std::string& name) {
    Registry& r = TheRegistry();
    while (!r.wanted.empty()) {
        name = std::move(r.wanted.front());
        r.wanted.pop_front();
        auto it = r.entries.find(name);
        // Names that were removed, or painted since they were queued, are skipped here, so a name
        // queued twice is harmless.
        if (it != r.entries.end() && it->second.state == PaintState::Waiting) return &it->second;
    }
    return nullptr;
}

void PaintWorker() {
    Registry& r = TheRegistry();
    std::unique_lock lock(r.mutex);
    std::string name;
    // The flag is tested between pictures, so a stop lets the current painting finish but leaves
    // the rest of the queue.
    while (!r.stopping) {
        if (Entry* e = NextWanted(name)) {
            PaintLocked(lock, name, *e);
            continue;
        }
        r.wantedChanged.wait(lock, [&r] { return r.stopping || !r.wanted.empty(); });
    }
}

/// The colour surface, painted here or waited for; the lock is held throughout.
SDL_Surface* ColourLocked(std::unique_lock<std::mutex>& lock, const std::string& name, Entry& e) {
    if (e.state == PaintState::Waiting) PaintLocked(lock, name, e);
    const std::uint64_t version = e.version;
    // The wait also ends when the picture is removed or redefined, which gives null below;
    // otherwise a caller could wait for a version that will not be painted.
    TheRegistry().painted.wait(lock, [&] {
        auto it = Entries().find(name);
        return it == Entries().end() || it->second.version != version ||
               it->second.state == PaintState::Painted;
    });
    auto it = Entries().find(name);
    if (it == Entries().end() || it->second.version != version) return nullptr;
    return it->second.colour.get();
}

SurfacePtr Greyscale(const SDL_Surface& colour) {
    SurfacePtr out = MakeArgbSurface(colour.w, colour.h);
    if (!out) return nullptr;
    for (int y = 0; y < colour.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(colour.pixels) + y * colour.pitch);
        auto* outRow = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(out->pixels) +
                                                        y * out->pitch);
        for (int x = 0; x < colour.w; ++x) {
            const std::uint32_t p = row[x];
            auto channel = [p](int shift) {
                return static_cast<float>((p >> shift) & kChannel) / kChannelMax;
            };
            const Color grey = DisabledGrey({channel(16), channel(8), channel(0), 1.f});
            const auto g = static_cast<std::uint32_t>(std::lround(grey.r * kChannelMax));
            // Alpha bits are copied unchanged and the grey goes into all three colour channels. An
            // opaque pure red has luminance 0.299, so 0.299 * 0.7 + 60/255 is about 0.445, stored
            // as 113.
            outRow[x] = (p & 0xff000000u) | (g << 16) | (g << 8) | g;
        }
    }
    return out;
}
}  // namespace

// Weights the channels by perceived brightness, then squeezes the range: black rises to 60/255 and
// white falls to about 0.935. The cap matters only for input channels above 1.
Color DisabledGrey(Color c) {
    const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const float g = std::min(lum * kGreyContrast + kGreyLift, 1.f);
    return {g, g, g, c.a};
}

// A rejected call leaves an earlier definition of the same name in place.
void Art::Define(std::string name, int widthPx, int heightPx, Painter painter) {
    if (widthPx < 1 || heightPx < 1 || widthPx > kMaxSidePx || heightPx > kMaxSidePx || !painter) {
        log::Error("Render: picture '" + name + "' needs a painter and a size of 1.." +
                   std::to_string(kMaxSidePx) + " px, got " + std::to_string(widthPx) + " x " +
                   std::to_string(heightPx));
        return;
    }
    const std::lock_guard lock(TheRegistry().mutex);
    Entry& e = Entries()[std::move(name)];
    // Replacing the whole entry frees both old surfaces, so pointers handed out for the old
    // picture end here.
    e = Entry{widthPx, heightPx, std::move(painter), NextVersion(), PaintState::Waiting, nullptr,
              nullptr};
    TheRegistry().painted.notify_all();  // a wait for the old picture ends
}

SurfacePtr Art::PaintToSurface(int widthPx, int heightPx, const Painter& painter) {
    if (widthPx < 1 || heightPx < 1) return nullptr;
    CairoSurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx));
    CairoPtr cr(cairo_create(image.get()));
    painter(cr.get(), widthPx, heightPx);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(image.get());
    // A cairo context keeps its first error, so one check after the painter covers creating the
    // image as well as drawing on it.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        log::Error(std::string("Render: painting failed: ") +
                   cairo_status_to_string(cairo_status(cr.get())));
        return nullptr;
    }
    SurfacePtr out = ToSdlSurface(image.get(), widthPx, heightPx);
    if (!out) log::Error(std::string("Render: no surface: ") + SDL_GetError());
    return out;
}

bool Art::Has(std::string_view name) {
    const std::lock_guard lock(TheRegistry().mutex);
    return Entries().contains(name);
}

std::optional<Vec2> Art::Size(std::string_view name) {
    const std::lock_guard lock(TheRegistry().mutex);
    const auto it = Entries().find(name);
    if (it == Entries().end()) return std::nullopt;
    return Vec2{static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

std::vector<std::string> Art::Names() {
    const std::lock_guard lock(TheRegistry().mutex);
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

void Art::Clear() {
    // Done before locking: a worker needs the mutex to finish its picture, so joining it with the
    // lock held would deadlock.
    StopPainting();
    const std::lock_guard lock(TheRegistry().mutex);
    Entries().clear();
    TheRegistry().wanted.clear();
}

unsigned Art::PaintAhead(unsigned threads) {
    Registry& r = TheRegistry();
    // Earlier workers are ended first, so a repeated call replaces them instead of adding to them,
    // and 0 only stops them. The queue is kept for the new ones.
    StopPainting();
    unsigned started = 0;
    for (; started < threads; ++started) {
        try {
            r.workers.emplace_back(PaintWorker);
        } catch (const std::system_error&) {
            break;  // no threads here: pictures are painted on first use
        }
    }
    return started;
}

std::uint64_t Art::PaintCount() {
    return TheRegistry().paints;
}

void Art::StopPainting() {
    Registry& r = TheRegistry();
    {
        const std::lock_guard lock(r.mutex);
        r.stopping = true;
    }
    r.wantedChanged.notify_all();
    for (std::thread& worker : r.workers) worker.join();
    r.workers.clear();
    // Reset after the joins, or workers started later would leave at once.
    r.stopping = false;
}

SDL_Surface* Art::Surface(std::string_view name, bool grey) {
    std::unique_lock lock(TheRegistry().mutex);
    const auto it = Entries().find(name);
    if (it == Entries().end()) return nullptr;
    // A copy of the key, since the entry that owns it may be erased while the lock is open for
    // painting.
    const std::string key = it->first;
    SDL_Surface* colour = ColourLocked(lock, key, it->second);
    if (!grey || !colour) return colour;
    Entry& e = Entries().find(key)->second;
    // The grey variant is made on first request and kept until the entry is released or replaced.
    if (!e.grey) e.grey = Greyscale(*colour);
    return e.grey.get();
}

SDL_Surface* Art::TrySurface(std::string_view name, bool grey) {
    {
        std::unique_lock lock(TheRegistry().mutex);
        const auto it = Entries().find(name);
        if (it == Entries().end()) return nullptr;
        if (it->second.state != PaintState::Painted) {
            if (it->second.state == PaintState::Waiting) {
                // The newest request goes first: if A and then B are asked for, B is painted
                // first.
                TheRegistry().wanted.push_front(it->first);
                TheRegistry().wantedChanged.notify_one();
            }
            return nullptr;
        }
        if (!grey) return it->second.colour.get();
    }
    // The lock has been released by the inner block, because Surface takes the same non-recursive
    // mutex.
    return Surface(name, grey);  // painted: only the grey one may still need making
}

// Does nothing while any picture is being painted, and does not remember the request. The version
// stays the same, so textures made from the picture still count as current.
void Art::Release(std::string_view name) {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    for (const auto& [n, e] : r.entries)
        if (e.state == PaintState::Painting) return;
    const auto it = r.entries.find(name);
    if (it == r.entries.end() || it->second.state != PaintState::Painted) return;
    it->second.colour.reset();
    it->second.grey.reset();
    it->second.state = PaintState::Waiting;
}

// Returns 0 for an unknown name, which no defined picture has.
std::uint64_t Art::Version(std::string_view name) {
    const std::lock_guard lock(TheRegistry().mutex);
    const auto it = Entries().find(name);
    return it == Entries().end() ? 0 : it->second.version;
}

}  // namespace engine
