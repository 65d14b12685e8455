#pragma once
// Draw calls in reference pixels (1080 x 1920, y down) over an SDL renderer, and the
// textures made for it (code-drawn pictures and per-frame uploads such as text).
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SdlPtr.h"

namespace engine {

/// How one textured quad is placed. Rotation is in degrees clockwise on screen about
/// `pivot` (fractions of dest); tint multiplies the texture's colour and alpha.
struct QuadStyle {
    float rotation = 0.f;
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();
    /// Part of the texture in texels; the whole texture when empty.
    std::optional<Rect> source;
};

/// One corner of a textured triangle mesh: screen position and texture position (0..1).
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
};

/// One textured copy as it was handed to SDL (benchmarks replay them as a bare floor).
struct CopyRecord {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};  // empty: the whole texture
    SDL_FRect dest{};
};

/// Does not own the SDL renderer. The backend gives it a logical size of 1080 x 1920
/// (window) or a 1080 x 1920 target (headless). Textures it makes are destroyed with it,
/// so it must go before the SDL renderer does.
///
/// Nothing wholly off screen is drawn. On a software renderer (a phone without a good
/// GPU, a browser canvas) a picture or upload drawn mirrored or at another size than its
/// own is copied from a variant made once at the drawn size, so SDL copies it pixel for
/// pixel: SDL's own scaled and mirrored paths make temporary surfaces on every call. A
/// picture whose size changes from frame to frame (a zoom, a pulse) is resized into a
/// scratch texture instead, and a variant unused for a couple of seconds is let go. Opaque pictures are copied without
/// blending, and a scaled copy is cut to the part on screen first.
class Renderer {
  public:
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    [[nodiscard]] SDL_Renderer* sdl() const { return sdl_; }

    /// Marks the start of a frame: uploads not used since the last BeginFrame are freed.
    void BeginFrame();
    void Clear(Color color);
    void FillRect(const Rect& rect, Color color);
    void DrawTexture(SDL_Texture* texture, const Rect& dest, const QuadStyle& style = {});
    /// Draws a named Art picture (its grey disabled variant when grey); false (and one
    /// warning per name) when the name is unknown.
    bool DrawPicture(std::string_view name, const Rect& dest, const QuadStyle& style = {},
                     bool grey = false);
    /// Triangles (three vertices each) of a texture, or of plain colour when null.
    void DrawMesh(SDL_Texture* texture, const std::vector<MeshVertex>& triangles, Color tint);
    /// Later draws are cut to the rectangle; nullopt removes the clip.
    void SetClip(const std::optional<Rect>& clip);

    /// Texture of a named Art picture (its grey variant when asked), made on first use
    /// and kept; null when the name is unknown, or (while art is not waited for) when the
    /// picture is not painted yet.
    [[nodiscard]] SDL_Texture* PictureTexture(std::string_view name, bool grey = false);
    /// Uploads a surface under a unique id (a new id for every new surface content); the
    /// texture is kept while the id is used at least once a frame.
    [[nodiscard]] SDL_Texture* UploadTexture(std::uint64_t id, SDL_Surface& surface);
    /// A new id for UploadTexture, never used before in this process.
    [[nodiscard]] static std::uint64_t NewUploadId();

    /// False: pictures still being painted (behind a loading screen) are left out of the
    /// frame instead of painted or waited for. True by default.
    void SetWaitForArt(bool wait) { waitForArt_ = wait; }
    /// False: texts whose look changed are left out of the frame rather than painted (for
    /// a first frame that must be on screen at once). True by default.
    void SetPaintText(bool paint) { paintText_ = paint; }
    [[nodiscard]] bool paintsText() const { return paintText_; }

    /// How many textures this renderer has made (benchmarks tell the frames that make one
    /// from steady ones).
    [[nodiscard]] std::uint64_t texturesMade() const { return texturesMade_; }

    /// Appends every later texture copy to `log` (null stops); the log must outlive that.
    void RecordCopies(std::vector<CopyRecord>* log) { copyLog_ = log; }

  private:
    struct Upload {
        TexturePtr texture;
        bool used = false;
    };
    struct Picture {
        TexturePtr colour;
        TexturePtr grey;
        std::uint64_t version = 0;
        std::uint64_t usedFrame = 0;  // the latest frame that asked for it
    };
    /// A texture at another size or mirrored, made from its origin's surface.
    struct Variant {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool flipX = false;
        bool flipY = false;
        std::uint64_t usedFrame = 0;
    };
    /// The surface a picture's or an upload's texture was made from, kept readable by
    /// its owner (Art, or the uploader while it uses the upload).
    struct Origin {
        SDL_Surface* surface = nullptr;
        SurfacePtr own;  // over the texture's own pixels, when the texture is its own origin
        bool opaque = false;
        std::vector<Variant> variants;
        int lastWidth = 0;  // the size asked for at the latest draw
        int lastHeight = 0;
    };
    /// A shelf-packed streaming texture that animated sizes are resized into; its
    /// surface writes straight into the texture's pixels.
    struct Scratch {
        TexturePtr texture;
        SurfacePtr surface;
        int x = 0, y = 0, rowHeight = 0;
    };
    void WarmUpQueue();
    [[nodiscard]] TexturePtr MakeTexture(SDL_Surface& surface) const;
    [[nodiscard]] TexturePtr MakeTracked(SDL_Surface& surface, bool scanOpacity);
    /// Software only: a texture that is its own origin (its pixels stay readable), so the
    /// picture's painted surface can be let go; null where that cannot be made.
    [[nodiscard]] TexturePtr MakeSelfOrigin(const SDL_Surface& surface);
    void Forget(const TexturePtr& texture);
    [[nodiscard]] bool OnScreen(const Rect& dest, const QuadStyle& style) const;
    [[nodiscard]] SDL_Texture* VariantOf(Origin& origin, int width, int height, bool flipX,
                                         bool flipY);
    /// The picture resized (and mirrored) into the scratch texture; false when it cannot be.
    /// Stretches the origin (or its `part`) into the scratch texture at `where`.
    [[nodiscard]] bool ResizeIntoScratch(const Origin& origin, const SDL_Rect* part, int width,
                                         int height, bool flipX, bool flipY, SDL_Rect& where);
    [[nodiscard]] bool CopyPartScaled(const Origin& origin, const SDL_Rect& part, const Rect& dest,
                                      const QuadStyle& style, SDL_Color tint);
    void ReleaseIdlePictures();
    /// Copies without rotation or mirroring; a scaled copy is cut to the screen first.
    void PlainCopy(SDL_Texture* texture, const SDL_Rect* source, const Rect& dest);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest);
    /// Sets the texture's tint. The software renderer remaps (and allocates) each time a
    /// texture's colour or alpha goes to or from full, so on it a texture once tinted keeps
    /// every channel a hair under full (254 of 255), a difference no eye sees.
    void Modulate(SDL_Texture* texture, SDL_Color tint);

    SDL_Renderer* sdl_;
    bool software_ = false;
    std::uint32_t opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;  // of opaque pictures' textures
    bool waitForArt_ = true;
    bool paintText_ = true;
    Vec2 scale_{1.f, 1.f};  // output pixels per reference pixel
    std::uint64_t frame_ = 0;
    mutable std::uint64_t texturesMade_ = 0;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::uint64_t, Upload> uploads_;
    std::unordered_map<SDL_Texture*, Origin> origins_;
    std::set<std::string, std::less<>> warned_;
    std::vector<SDL_Vertex> meshScratch_;
    Scratch scratch_;
    std::vector<CopyRecord>* copyLog_ = nullptr;
    std::unordered_set<SDL_Texture*> tinted_;  // drawn tinted once (stale entries are harmless)
};

/// Reads the pixels of the renderer's current target and writes them as a PNG file.
/// Logs and returns false on failure (the folder is missing, the read fails).
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& pngPath);

}  // namespace engine
