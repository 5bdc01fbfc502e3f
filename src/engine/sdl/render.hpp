// The one drawing path: draws the stage (or one object) with an SDL renderer. The window backend draws
// into its window; the headless backend renders into an offscreen software surface.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/display.hpp"

namespace engine::sdl {
// Renders the whole stage (with any open alert) at the given pixel size into a PNG file.
bool renderStageToPng(const std::string& fullPath, int pixelWidth, int pixelHeight);
// Renders the object's on-screen part (as the stage shows it at this pixel size) into a JPEG file.
bool captureToJpeg(const ObjectRef& object, const std::string& fullPath, int quality, int pixelWidth,
                   int pixelHeight);
// Natural size of a picture file (SDL_image), nullopt when missing or not decodable.
std::optional<Size> pictureSize(const std::string& fullPath);
// Text size with the font looked up by name (asset folder, then DejaVu Sans / Noto Sans CJK).
Size textSize(const TextOptions& options);
// What a frame would show, summed up: the window presents a new frame only when the key changes.
// `moving` says something changes by itself as time goes (a playing sprite or film is shown).
struct FrameKey {
    std::uint64_t hash = 0;
    bool moving = false;
    bool operator==(const FrameKey&) const = default;
};
FrameKey frameKey(int pixelWidth, int pixelHeight);
}  // namespace engine::sdl
