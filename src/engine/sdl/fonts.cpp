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
#include "engine/log.hpp"
#include "engine/services.hpp"

namespace engine::sdl {

namespace {

namespace fs = std::filesystem;

struct FontFile {
    std::string path;
    long face = 0;
};

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Faces of the Noto Sans CJK collection.
constexpr long kCjkJapaneseFace = 0, kCjkChineseFace = 2;

bool ttfReady() {
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        print(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Asks fontconfig for a family; only answers that really are that family's file count.
std::optional<FontFile> fcMatch(const std::string& family, const std::string& mustContain) {
    const std::string command = "fc-match -f '%{file}\\n%{index}' '" + family + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    char buffer[1024];
    std::string out;
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    const auto nl = out.find('\n');
    if (nl == std::string::npos) return std::nullopt;
    FontFile f{out.substr(0, nl), std::atol(out.c_str() + nl + 1)};
    if (f.path.find(mustContain) == std::string::npos || !isFile(f.path)) return std::nullopt;
    return f;
}

const FontFile& defaultFont() {
    static const FontFile font = [] {
        if (isFile(kDefaultFont)) return FontFile{kDefaultFont, 0};
        if (auto f = fcMatch("DejaVu Sans", "DejaVu")) return *f;
        print("text: DejaVu Sans is not installed; text cannot be drawn");
        return FontFile{};
    }();
    return font;
}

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
    if (name.empty() || !engineRunning()) return std::nullopt;
    const auto& root = files().root(Dir::Resources);
    if (root.empty()) return std::nullopt;
    for (const char* ext : {"", ".ttf", ".otf", ".TTF", ".OTF"}) {
        auto p = files().path(Dir::Resources, name + ext);
        if (p && isFile(*p)) return FontFile{p->string(), 0};
    }
    return std::nullopt;
}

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
    const std::string key = file.path + ":" + std::to_string(file.face) + ":" + std::to_string(pixelSize);
    auto it = open->find(key);
    if (it != open->end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.face);
    if (!font) print("text: cannot open " + file.path + ": " + TTF_GetError());
    open->emplace(key, font);
    return font;
}

// Decodes UTF-8 leniently: a broken sequence yields U+FFFD and moves on by one byte.
std::vector<Uint32> codepoints(const std::string& s) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        Uint32 cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool isKana(Uint32 cp) {
    return cp >= 0x3040 && cp <= 0x30FF;
}

// The byte offset of the codepoint after the first `count` codepoints of s.
size_t byteOffset(const std::string& s, int count) {
    size_t i = 0;
    for (; i < s.size() && count > 0; --count) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// One paragraph broken greedily into lines of at most wrapPixels: at the last blank that follows
// some of the line's text, else (a word longer than the line, or text without blanks such as
// Chinese and Japanese) between two characters. A blank that leads the paragraph is never a break,
// so a line shown with a space before it does not begin with an empty line.
void breakParagraph(TTF_Font* font, std::string rest, int wrapPixels, std::string& out) {
    while (true) {
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, rest.c_str(), wrapPixels, &extent, &count) != 0) count = 0;
        const size_t fits = byteOffset(rest, count);
        if (fits >= rest.size()) break;
        const size_t text = rest.find_first_not_of(' ');
        const size_t blank = fits == 0 ? std::string::npos : rest.rfind(' ', fits);
        size_t cut = 0, next = 0;
        if (text != std::string::npos && blank != std::string::npos && blank > text) {
            cut = blank;
            next = std::min(rest.find_first_not_of(' ', blank), rest.size());
        } else {
            cut = next = std::max(fits, byteOffset(rest, 1));  // at least one character a line
        }
        out += rest.substr(0, cut);
        rest.erase(0, next);
        if (rest.empty()) return;  // only blanks were left over
        out += '\n';
    }
    out += rest;
}

// The text with a line break wherever a line would be wider than wrapPixels.
std::string brokenIntoLines(TTF_Font* font, const std::string& text, int wrapPixels) {
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t nl = text.find('\n', from);
        breakParagraph(font, text.substr(from, nl == std::string::npos ? std::string::npos : nl - from),
                       wrapPixels, out);
        if (nl == std::string::npos) return out;
        out += '\n';
        from = nl + 1;
    }
}

}  // namespace

bool assetFolderChanged(std::string& seenIn) {
    const std::string root = engineRunning() ? files().root(Dir::Resources).string() : std::string();
    if (root == seenIn) return false;
    seenIn = root;
    return true;
}

bool cjkFontAvailable() {
    return cjkFont(true).has_value();
}

TTF_Font* fontFor(const std::string& name, int pixelSize, const std::string& text) {
    if (pixelSize < 1) pixelSize = 1;
    TTF_Font* font = openFont(namedFont(name), pixelSize);
    bool missing = false, kana = false;
    for (Uint32 cp : codepoints(text)) {
        if (cp < 0x80) continue;
        kana = kana || isKana(cp);
        if (font && !missing && !TTF_GlyphIsProvided32(font, cp)) missing = true;
    }
    if (font && !missing) return font;
    if (auto cjk = cjkFont(kana)) {
        if (TTF_Font* f = openFont(*cjk, pixelSize)) return f;
    }
    return font;
}

SDL_Surface* renderText(const std::string& text, const std::string& font, int pixelSize, int wrapPixels,
                        Align align) {
    if (text.empty()) return nullptr;
    TTF_Font* f = fontFor(font, pixelSize, text);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
    // Broken into lines here and drawn at its line breaks only: SDL_ttf's own wrapping also breaks at
    // a blank that leads a line, which starts a line of Chinese or Japanese shown with a space before
    // it with an empty line.
    const std::string lines = wrapPixels > 0 ? brokenIntoLines(f, text, wrapPixels) : text;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) print(std::string("text: cannot draw text: ") + TTF_GetError());
    return s;
}

}  // namespace engine::sdl
