// The drawing path's interface without SDL types: an offscreen software canvas that draws the stage with
// the same painter as the window, reading pictures back as pixels, the alert overlay's layout and font
// availability (the window backend, tests and the benchmark use them; no display needed).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/services.hpp"

namespace engine::sdl {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelImage {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;  // row by row
    Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// Decodes a picture file (PNG, JPEG, BMP, ...); nullopt when missing or not decodable.
std::optional<PixelImage> readPicture(const std::string& fullPath);

// Where the alert overlay puts its parts, in content coordinates (the window backend hit-tests buttons).
struct AlertLayout {
    Bounds panel, title, message;
    std::vector<Bounds> buttons;
    // The texts as drawn, fitted to the stage and to their buttons; `labels` are the drawn boxes of
    // the buttons' texts.
    TextOptions titleText, messageText;
    std::vector<TextOptions> buttonTexts;
    std::vector<Bounds> labels;
};
AlertLayout layoutAlert(const Alert& alert, double contentWidth, double contentHeight);
inline constexpr double kAlertTitleSize = 20, kAlertMessageSize = 15, kAlertButtonSize = 16;

// Whether a Chinese/Japanese font (Noto Sans CJK) was found on this system.
bool cjkFontAvailable();

class OffscreenCanvas {
public:
    OffscreenCanvas(int pixelWidth, int pixelHeight);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;
    bool ok() const;
    void drawStage();  // the stage and any open alert; textures stay cached between frames
    Rgba pixel(int x, int y) const;
    bool savePng(const std::string& fullPath) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
