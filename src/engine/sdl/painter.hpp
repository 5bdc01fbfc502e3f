// The painter: draws the display tree and the alert overlay with one SDL renderer (a window's or an
// offscreen software one). Textures are kept per painter, keyed by file and modification time.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/internal.hpp"
#include "engine/sdl/offscreen.hpp"
#include "engine/services.hpp"

namespace engine::sdl {

// The display tree's own 2D affine transform, so drawing and hit tests map objects alike.
using Affine = internal::Affine;

// Content units to pixels: the content area scaled to fit the pixels, centred (letterboxed).
struct Viewport {
    double scale = 1, offsetX = 0, offsetY = 0;
    Point toPixels(Point content) const { return {offsetX + content.x * scale, offsetY + content.y * scale}; }
    Point toContent(Point pixel) const { return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale}; }
};
Viewport fitContent(int pixelWidth, int pixelHeight, double contentWidth, double contentHeight);

// A decoded film picture (RGBA bytes) that the video backend offers for a Video object.
struct VideoFrame {
    const std::uint8_t* rgba = nullptr;
    int width = 0, height = 0, pitch = 0;
    std::uint64_t version = 0;  // changes with every new picture
};
using VideoFrameSource = std::function<std::optional<VideoFrame>(const Video&)>;
// The source every painter asks for film pictures (set by the window backend; empty: none).
void setVideoFrameSource(VideoFrameSource source);

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears to black and draws the stage root, then any open alert, at the renderer's output size.
    void drawStage(int pixelWidth, int pixelHeight);
    // Clears to black and draws only `object`, placed and faded as the stage shows it.
    void drawObjectAlone(const DisplayObject& object, int pixelWidth, int pixelHeight);
    // Drops textures that have not been drawn for a while (call once per frame).
    void endFrame();
    const Viewport& viewport() const { return view_; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t stamp = 0;  // file modification time, or the film picture's version
        std::uint64_t lastFrame = 0;
        bool opaque = false;  // no alpha in the picture: drawn without blending when fully shown
        bool cut = false;     // a text cut to the largest picture the renderer takes: it starts its box
    };
    void begin(int pixelWidth, int pixelHeight);
    void drawTree(const DisplayObject& object, const Affine& parent, double parentAlpha);
    void drawLeaf(const DisplayObject& object, const Affine& t, double alpha);
    void drawImage(const DisplayObject& object, const Affine& t, double alpha);
    void drawSprite(const Sprite& sprite, const Affine& t, double alpha);
    void drawSheetFrame(const DisplayObject& object, const ImageSheet& sheet, int frame, const Affine& t,
                        double alpha);
    void drawPicture(const DisplayObject& object, const std::string& path, const SDL_Rect* source,
                     const Affine& t, double alpha);
    void drawPlaceholder(const DisplayObject& object, const std::string& label, const Affine& t, double alpha);
    void drawHotSpots(const DisplayObject& layer);
    void outlineShape(const DisplayObject& spot, const Affine& t);
    // A label on one line: its text (maybe cut), pixel size and width in pixels; empty when nothing fits.
    struct FittedLabel {
        std::string text;
        int pixels = 0, width = 0;
    };
    FittedLabel fitLabel(const std::string& text, double maxPixels);
    Bounds shownPixels(const Affine& t, Bounds box) const;
    // Fills a frame's pixels: opaque where no frame lies yet, a tint over the frames drawn before, as
    // much as they cover; those pixels then count as covered by this frame too.
    void fillFrame(const std::vector<SDL_Rect>& pixels, double alpha);
    void fillRects(const std::vector<SDL_Rect>& rects, Color color, double alpha);
    // Remembers where a leaf painted, so that hot-spot names avoid what is drawn over them.
    void notePainted(const DisplayObject& object, const Affine& t, double alpha);
    void nameLater(const std::string& name, const Bounds& spotPixels);
    void drawPendingNames();
    void drawText(const DisplayObject& object, const Affine& t, double alpha);
    void drawVideo(const Video& video, const Affine& t, double alpha);
    void drawShape(const DisplayObject& object, const std::vector<Point>& outline, const Affine& t,
                   double alpha);
    void drawAlert(const Alert& alert);
    // Text drawn from its top-left corner (content coordinates through t), aligned in boxWidth; returns
    // the box its ink took (local coordinates), empty when nothing was drawn.
    Bounds drawTextAt(const std::string& text, const std::string& font, double size, double wrapWidth,
                      Align align, Bounds box, const Affine& t, Color color, double alpha, BlendMode blend);

    Texture* pictureTexture(const std::string& path);
    Texture* textTexture(const std::string& key, const std::string& text, const std::string& font, int pixelSize,
                         int wrapPixels, Align align);
    int largestTextPicture() const;  // pixels a text picture may be wide and tall
    void quad(Texture& texture, const SDL_Rect* source, const Affine& t, Bounds box, Color tint, double alpha,
              BlendMode blend);
    void fillTriangles(const std::vector<SDL_FPoint>& points, Color color, double alpha, BlendMode blend);
    SDL_Rect currentClip() const;
    bool reachesClip(const Affine& t, Bounds box) const;
    void pushClip(const Affine& t, Bounds box);
    void popClip();

    SDL_Renderer* renderer_;
    Viewport view_;
    Affine root_;
    std::uint64_t frame_ = 0;
    std::map<std::string, Texture> pictures_;
    std::map<std::string, Texture> texts_;
    std::map<const Video*, Texture> videos_;
    std::vector<SDL_Rect> clips_;
    struct PendingName {
        FittedLabel inside, outside;  // fitted to the box, and to the room beside it
        Bounds spot;                  // the hot spot's shown pixels
        size_t paintedBefore;         // painted_ entries from here on lie above the hot spot
        SDL_Rect clip;
    };
    // Where this frame's placeholder frames lie, as disjoint pixel rectangles, each with the share of
    // it they cover (1 under a frame fully shown, less under frames still fading in).
    struct Cover {
        SDL_Rect box;
        double share;
    };
    std::vector<Cover> covered_, coverScratch_;
    std::vector<Bounds> frameLabels_;  // where this frame's placeholder labels were written, in pixels
    std::vector<Bounds> textInk_;      // where this frame's texts were written, in pixels
    std::vector<Bounds> painted_;      // this frame's painting leaves so far, in pixels (placeholder art)
    std::vector<PendingName> pendingNames_;
    std::map<std::string, FittedLabel> fittedLabels_;
    int pixelWidth_ = 0, pixelHeight_ = 0;
};

}  // namespace engine::sdl
