// The optional colour system `colour`: named colours (three or four fractions from 0 to 1: red, green,
// blue and an optional alpha) and palettes that map entry names to colour names.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Colour : public System {
public:
    using Components = std::vector<double>;  // red, green, blue[, alpha]

    Colour() : System("colour") {}

    // A hexadecimal text ("#ff8000"; every "#" is dropped), or a list of three or four fractions kept as
    // given; replaces an earlier colour of that name. Anything else is refused with a console line.
    void add(const std::string& name, std::string_view hex);
    void add(const std::string& name, Components components);
    // The colour of that name, or with a palette the colour its entry of that name names; alpha 1 when it
    // has none. Nothing for an unknown colour, palette or entry.
    std::optional<engine::Color> get(const std::string& name,
                                     const std::optional<std::string>& palette = std::nullopt) const;
    // The stored list itself, given an alpha of 1 when it had none.
    Components* getTable(const std::string& name, const std::optional<std::string>& palette = std::nullopt);
    const std::map<std::string, Components>& getColours() const { return colours_; }
    // A palette's entries (entry name to colour name); empty for a palette that does not exist.
    std::map<std::string, std::string> getColours(const std::string& palette) const;
    // One colour drawn at random with the random system: from the palette's entries, or from all colours.
    std::optional<engine::Color> getRandom(const std::optional<std::string>& palette = std::nullopt) const;
    void createPalette(const std::string& palette);  // a new empty palette, replacing one of that name
    // Nothing (and a console line) for a palette that was never created.
    void addToPalette(const std::string& palette, const std::string& entry, const std::string& colour);
    void destroy() override;

private:
    const std::string* colourName(const std::string& name, const std::optional<std::string>& palette) const;
    std::map<std::string, Components> colours_;
    std::map<std::string, std::map<std::string, std::string>> palettes_;
};

}  // namespace vesk
