// Fonts by name (asset folder, then DejaVu Sans; Noto Sans CJK for text the font cannot show) and the
// text rendering every painter uses.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/display.hpp"
#include "engine/sdl/offscreen.hpp"

namespace engine::sdl {

// A font of the given pixel size that can show `text`; nullptr when no font at all can be opened.
// True (and remembers it) when the asset folder differs from `seenIn`: caches of what was looked up
// by name in the folder start again.
bool assetFolderChanged(std::string& seenIn);
TTF_Font* fontFor(const std::string& name, int pixelSize, const std::string& text);
// White text whose alpha is the glyph coverage, wrapped at wrapPixels (0: only at line breaks) and
// with its lines aligned. nullptr for empty text or when no font exists. The caller frees it.
SDL_Surface* renderText(const std::string& text, const std::string& font, int pixelSize, int wrapPixels,
                        Align align);

}  // namespace engine::sdl
