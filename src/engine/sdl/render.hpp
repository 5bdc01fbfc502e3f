// The one drawing path: draws the stage (or one object) with an SDL renderer. The window backend draws
// into its window; the headless backend renders into an offscreen software surface.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace engine::sdl {
// Renders the whole stage (with any open alert) at the given pixel size into a PNG file.
bool renderStageToPng(const std::string& fullPath, int pixelWidth, int pixelHeight);
// Renders the object's on-screen part (as the stage shows it at this pixel size) into a JPEG file.
bool captureToJpeg(const ObjectRef& object, const std::string& fullPath, int quality, int pixelWidth,
                   int pixelHeight);
// Natural size of a picture file (SDL_image), nullopt when missing or not decodable.
std::optional<Size> pictureSize(const std::string& fullPath);
// Text size with the font looked up by name (asset folder, then DejaVu Sans / Noto Sans CJK), as it is
// drawn at that many pixels per content unit (a text's pixel size and wrap width are whole pixels).
Size textSize(const TextOptions& options, double pixelsPerUnit = 1);
// The lines the text is drawn in at that scale.
std::vector<std::string> textLines(const TextOptions& options, double pixelsPerUnit = 1);
// Pixels per content unit of the stage drawn at the configured pixel size: what texts are measured at.
double stagePixelsPerUnit();
// A text's font size and wrap width in whole pixels at that scale (wrap 0: no wrapping).
struct TextPixels {
    int size = 1, wrap = 0;
};
inline TextPixels textPixels(double fontSize, double wrapWidth, double pixelsPerUnit) {
    return {std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit))),
            wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth * pixelsPerUnit))) : 0};
}
// What a frame would show, summed up: the window presents a new frame only when the key changes.
// `moving` says something changes by itself as time goes (a playing sprite or film is shown).
struct FrameKey {
    std::uint64_t hash = 0;
    bool moving = false;
    bool operator==(const FrameKey&) const = default;
};
FrameKey frameKey(int pixelWidth, int pixelHeight);
}  // namespace engine::sdl
