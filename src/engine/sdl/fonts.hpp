// Fonts by name (asset folder, then DejaVu Sans; Noto Sans CJK for text the font cannot show) and the
// text rendering every painter uses.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/sdl/offscreen.hpp"

namespace engine::sdl {

// True (and remembers it) when the asset folder differs from `seenIn`: caches of what was looked up
// by name in the folder start again.
bool assetFolderChanged(std::string& seenIn);
// A font of the given pixel size that can show `text`; nullptr when no font at all can be opened.
TTF_Font* fontFor(const std::string& name, int pixelSize, const std::string& text);

// A text as it is drawn at a pixel size and wrap width (0: broken only at its line breaks): its
// lines, broken where readers expect (engine/line_breaks.hpp) with control characters as blanks, and
// the size of their picture. The one breaking that drawing, measuring and the tree dump all use.
struct TextLayout {
    TTF_Font* font = nullptr;  // nullptr when no font can be opened
    std::vector<std::string> lines;
    int width = 0, height = 0;  // pixels
};
TextLayout layOutText(const std::string& text, const std::string& font, int pixelSize, int wrapPixels);
// White text whose alpha is the glyph coverage, its lines aligned. nullptr when nothing shows or no
// font exists. The caller frees it.
SDL_Surface* renderText(const TextLayout& layout, Align align);

}  // namespace engine::sdl
