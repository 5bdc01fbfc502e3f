// Font lookup and text rendering with SDL2_ttf. Fonts are opened once per file, face and pixel size.
#include "engine/sdl/fonts.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/backend.hpp"
#include "engine/line_breaks.hpp"
#include "engine/log.hpp"
#include "engine/services.hpp"

namespace engine::sdl {

namespace {

namespace fs = std::filesystem;

// A font file and the face within it, as a collection holds several. An empty path stands for "no
// font", which openFont() answers with nullptr.
struct FontFile {
    std::string path;
    long face = 0;
};

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Faces of the Noto Sans CJK collection.
constexpr long kCjkJapaneseFace = 0, kCjkChineseFace = 2;

bool ttfReady() {
    // The static keeps the first outcome, so a failed start is reported once and not tried again.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        print(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

bool isFile(const fs::path& p) {
    // The overload with an error code returns false for a missing or unreadable path where the
    // other would throw.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Asks fontconfig for a family; only answers that really are that family's file count.
std::optional<FontFile> fcMatch(const std::string& family, const std::string& mustContain) {
    // Prints the path and the face index on two lines. fontconfig answers with its nearest match
    // even when the family is not installed, hence the check of the path against `mustContain`
    // below.
    const std::string command = "fc-match -f '%{file}\\n%{index}' '" + family + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    char buffer[1024];
    std::string out;
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    const auto nl = out.find('\n');
    if (nl == std::string::npos) return std::nullopt;
    // The number is read from just behind the line break: for "/x/DejaVuSans.ttf" followed by "0"
    // the face is 0.
    FontFile f{out.substr(0, nl), std::atol(out.c_str() + nl + 1)};
    if (f.path.find(mustContain) == std::string::npos || !isFile(f.path)) return std::nullopt;
    return f;
}

const FontFile& defaultFont() {
    // Looked up once for the whole run: first the usual path, which spares starting a process,
    // then fontconfig. Without either the result has an empty path and the message appears once.
    static const FontFile font = [] {
        if (isFile(kDefaultFont)) return FontFile{kDefaultFont, 0};
        if (auto f = fcMatch("DejaVu Sans", "DejaVu")) return *f;
        print("text: DejaVu Sans is not installed; text cannot be drawn");
        return FontFile{};
    }();
    return font;
}

// Han characters are shared by Japanese and Chinese but drawn differently, so the caller chooses
// the face. Both lookups run on the first call and are kept, an empty outcome included.
std::optional<FontFile> cjkFont(bool japanese) {
    static const std::optional<FontFile> jp = [] {
        if (isFile(kCjkCollection)) return std::optional<FontFile>(FontFile{kCjkCollection, kCjkJapaneseFace});
        return fcMatch("Noto Sans CJK JP", "CJK");
    }();
    static const std::optional<FontFile> sc = [] {
        if (isFile(kCjkCollection)) return std::optional<FontFile>(FontFile{kCjkCollection, kCjkChineseFace});
        return fcMatch("Noto Sans CJK SC", "CJK");
    }();
    return japanese ? jp : sc;
}

// The named font in the asset folder, with or without its extension.
std::optional<FontFile> assetFont(const std::string& name) {
    // The file service is consulted only while the engine runs; before and after that, names
    // resolve to the default font.
    if (name.empty() || !engineRunning()) return std::nullopt;
    const auto& root = files().root(Dir::Resources);
    if (root.empty()) return std::nullopt;
    // The name as given comes first, so "Title.ttf" is found directly, while "Title" goes on to
    // "Title.ttf", "Title.otf" and so on. The first file found wins.
    for (const char* ext : {"", ".ttf", ".otf", ".TTF", ".OTF"}) {
        auto p = files().path(Dir::Resources, name + ext);
        if (p && isFile(*p)) return FontFile{p->string(), 0};
    }
    return std::nullopt;
}

// Remembers the outcome for each name, the default font for missing ones included, so a missing
// font is looked up and noted once per asset folder. The returned reference holds until the folder
// changes, when the map is cleared. An empty name gets the default font without a note.
const FontFile& namedFont(const std::string& name) {
    static std::map<std::string, FontFile> resolved;
    static std::string resolvedIn;  // the asset folder the names were looked up in
    if (assetFolderChanged(resolvedIn)) resolved.clear();
    auto it = resolved.find(name);
    if (it != resolved.end()) return it->second;
    auto found = assetFont(name);
    if (!found && !name.empty()) {
        missingAssets().note(AssetKind::Font, name, files().root(Dir::Resources),
                             "text: font \"" + name + "\" is not in the asset folder; using DejaVu Sans");
    }
    return resolved.emplace(name, found ? *found : defaultFont()).first->second;
}

TTF_Font* openFont(const FontFile& file, int pixelSize) {
    if (file.path.empty() || !ttfReady()) return nullptr;
    // Kept for the whole run (never destroyed: text may still be measured while globals go away).
    static auto* open = new std::map<std::string, TTF_Font*>();
    // Path, face and size together make the key, as SDL_ttf opens a font at one fixed size and
    // each size is a font of its own.
    const std::string key = file.path + ":" + std::to_string(file.face) + ":" + std::to_string(pixelSize);
    auto it = open->find(key);
    if (it != open->end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.face);
    if (!font) print("text: cannot open " + file.path + ": " + TTF_GetError());
    // A failed open is stored as nullptr too, so it is neither retried nor reported again. Callers
    // share the stored font and must not close it.
    open->emplace(key, font);
    return font;
}

// Hiragana and katakana occupy this range. They mark a text as Japanese, which Han characters
// alone cannot do.
bool isKana(char32_t cp) { return cp >= 0x3040 && cp <= 0x30FF; }

// How many characters of the paragraph from `from` on fit in wrapPixels, as the font measures them.
// It measures a stretch a few times longer than a line of the narrowest glyphs holds (twice as long
// again when all of it fits), so each line costs about its own length, not the rest of the text's.
std::size_t fittingCount(TTF_Font* font, std::u32string_view paragraph, std::size_t from, int wrapPixels,
                         int pixelSize) {
    // At 320 pixels and a size of 16 this is 4 * 20 + 16 = 96 characters. The 16 keeps the stretch
    // useful when the wrap width is smaller than one glyph.
    std::size_t stretch = 4 * static_cast<std::size_t>(wrapPixels / std::max(1, pixelSize)) + 16;
    while (true) {
        const std::size_t length = std::min(stretch, paragraph.size() - from);
        const std::string part = toUtf8(paragraph.substr(from, length));
        int extent = 0, count = 0;
        // A failed measurement counts as nothing fitting, the same answer as for a first glyph
        // wider than the line.
        if (TTF_MeasureUTF8(font, part.c_str(), wrapPixels, &extent, &count) != 0) return 0;
        const auto fits = static_cast<std::size_t>(std::max(0, count));
        // The count is final if the line ended inside the stretch or the stretch reached the
        // paragraph's end. Otherwise more might fit, and the stretch doubles, say from 96 to 192.
        if (fits < length || from + length >= paragraph.size()) return std::min(fits, length);
        stretch *= 2;
    }
}

int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

// A stopped engine counts as an empty folder name, so caches also start again when the engine
// starts or stops. Each cache passes a `seenIn` of its own, because the call updates it and a
// second cache sharing it would miss the change.
bool assetFolderChanged(std::string& seenIn) {
    const std::string root = engineRunning() ? files().root(Dir::Resources).string() : std::string();
    if (root == seenIn) return false;
    seenIn = root;
    return true;
}

bool cjkFontAvailable() {
    return cjkFont(true).has_value();
}

// One font draws the whole text: if the named font lacks a single glyph, all of it goes to the CJK
// font. If that cannot be opened, the named font is used after all, with its gaps.
TTF_Font* fontFor(const std::string& name, int pixelSize, const std::string& text) {
    if (pixelSize < 1) pixelSize = 1;
    TTF_Font* font = openFont(namedFont(name), pixelSize);
    bool missing = false, kana = false;
    for (char32_t cp : drawnCharacters(text)) {
        // ASCII characters are taken as present and not looked up.
        if (cp < 0x80) continue;
        kana = kana || isKana(cp);
        // The loop goes on after a missing glyph, because a kana further on still decides which
        // CJK face is taken.
        if (font && !missing && !TTF_GlyphIsProvided32(font, cp)) missing = true;
    }
    if (font && !missing) return font;
    if (auto cjk = cjkFont(kana)) {
        if (TTF_Font* f = openFont(*cjk, pixelSize)) return f;
    }
    return font;
}

// Splits the text at its line breaks and wraps each paragraph by itself. An empty paragraph still
// gives a line, so "a", a blank line and "b" make three, and a text ending in a line break gets an
// empty last line.
TextLayout layOutText(const std::string& text, const std::string& font, int pixelSize, int wrapPixels) {
    TextLayout layout;
    layout.font = fontFor(font, pixelSize, text);
    // Without a font the layout has no lines and no size, and renderText() returns nullptr for it.
    if (!layout.font) return layout;
    const std::u32string characters = drawnCharacters(text);
    std::u32string_view rest = characters;
    while (true) {
        const std::size_t nl = rest.find(U'\n');
        const std::u32string_view paragraph = rest.substr(0, nl);
        if (wrapPixels > 0 && !paragraph.empty()) {
            const auto fit = [&](std::size_t from) {
                return fittingCount(layout.font, paragraph, from, wrapPixels, pixelSize);
            };
            for (const LineSpan& line : breakParagraph(paragraph, fit)) {
                layout.lines.push_back(toUtf8(paragraph.substr(line.begin, line.end - line.begin)));
            }
        } else {
            layout.lines.push_back(toUtf8(paragraph));
        }
        if (nl == std::u32string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    // The width is that of the widest line, not the wrap width, so alignment in renderText() works
    // within the text's own picture.
    for (const std::string& line : layout.lines) {
        layout.width = std::max(layout.width, lineWidth(layout.font, line));
    }
    // The last line needs its full height and each one before it a line skip: three lines with a
    // height of 20 and a skip of 22 take 64 pixels.
    layout.height = TTF_FontHeight(layout.font) +
                    static_cast<int>(layout.lines.size() - 1) * TTF_FontLineSkip(layout.font);
    return layout;
}

SDL_Surface* renderText(const TextLayout& layout, Align align) {
    if (!layout.font || layout.width <= 0 || layout.height <= 0) return nullptr;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        print(std::string("text: cannot draw text: ") + SDL_GetError());
        return nullptr;
    }
    // Clear white rather than clear black, so the colour stays white at the glyphs' soft edges and
    // alpha alone carries the shape.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const int lineSkip = TTF_FontLineSkip(layout.font);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // SDL_ttf cannot render an empty text. The line keeps its place all the same, as the y
        // position comes from the index.
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line =
            TTF_RenderUTF8_Blended(layout.font, layout.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!line) {
            print(std::string("text: cannot draw text: ") + TTF_GetError());
            continue;
        }
        // In a picture 200 wide, a line of 120 starts at 40 when centred and at 80 when aligned
        // right.
        const int x = align == Align::Center  ? (layout.width - line->w) / 2
                      : align == Align::Right ? layout.width - line->w
                                              : 0;
        // Uses the same line skip as layOutText(), so the last line ends within the height
        // computed there.
        SDL_Rect at{x, static_cast<int>(i) * lineSkip, line->w, line->h};
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);  // white over clear white: the coverage adds up
        SDL_BlitSurface(line, nullptr, out, &at);
        SDL_FreeSurface(line);
    }
    return out;
}

}  // namespace engine::sdl
