// The colour system: colours and palettes by name.
#include "vesk/systems/colour.hpp"

#include "engine/log.hpp"
#include "vesk/systems/random.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {

// Keeps colours as lists of three or four numbers, and palettes as maps from an entry name to a
// colour name. Lookups first turn a palette entry into a colour name through colourName(), then
// search colours_, so a palette picks up later changes to a colour. Both add() forms store at
// least three components, which get() relies on when it indexes them.
void Colour::add(const std::string& name, std::string_view hex) {
    const auto rgb = Utils::hexToRGB(hex);
    if (!rgb) {
        engine::print("WARNING: colour \"" + name + "\": \"" + std::string(hex) + "\" is no hexadecimal colour");
        return;
    }
    colours_[name] = {(*rgb)[0], (*rgb)[1], (*rgb)[2]};
}

void Colour::add(const std::string& name, Components components) {
    if (components.size() != 3 && components.size() != 4) {
        engine::print("WARNING: colour \"" + name + "\" needs three or four components");
        return;
    }
    colours_[name] = std::move(components);
}

// The result points at the caller's own string or at the palette's stored one, so use it before
// either goes.
const std::string* Colour::colourName(const std::string& name, const std::optional<std::string>& palette) const {
    if (!palette) {
        return &name;
    }
    const auto p = palettes_.find(*palette);
    if (p == palettes_.end()) {
        return nullptr;
    }
    const auto entry = p->second.find(name);
    return entry == p->second.end() ? nullptr : &entry->second;
}

std::optional<engine::Color> Colour::get(const std::string& name, const std::optional<std::string>& palette) const {
    const std::string* colour = colourName(name, palette);
    // A null name becomes end(), so an unknown palette, entry or colour leaves by the same exit.
    const auto it = colour ? colours_.find(*colour) : colours_.end();
    if (it == colours_.end()) {
        return std::nullopt;
    }
    const Components& c = it->second;
    return engine::Color{c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0};
}

Colour::Components* Colour::getTable(const std::string& name, const std::optional<std::string>& palette) {
    const std::string* colour = colourName(name, palette);
    const auto it = colour ? colours_.find(*colour) : colours_.end();
    if (it == colours_.end()) {
        return nullptr;
    }
    // The alpha stays in colours_: {1, 0.5, 0} becomes {1, 0.5, 0, 1} for later readers too.
    if (it->second.size() == 3) {
        it->second.push_back(1);
    }
    return &it->second;
}

std::map<std::string, std::string> Colour::getColours(const std::string& palette) const {
    const auto it = palettes_.find(palette);
    return it == palettes_.end() ? std::map<std::string, std::string>{} : it->second;
}

std::optional<engine::Color> Colour::getRandom(const std::optional<std::string>& palette) const {
    auto* random = optionalSystem<Random>("random");
    if (!random) {
        engine::print("WARNING: a random colour needs the random system");
        return std::nullopt;
    }
    std::vector<std::string> names;
    if (palette) {
        for (const auto& [entry, unused] : getColours(*palette)) {
            names.push_back(entry);
        }
    } else {
        for (const auto& [name, unused] : colours_) {
            names.push_back(name);
        }
    }
    const auto picked = random->fromList(names);
    // With a palette the pick is an entry name, not a colour name, so get() needs the same palette
    // to resolve it.
    return picked ? get(picked->first, palette) : std::nullopt;
}

void Colour::createPalette(const std::string& palette) {
    palettes_[palette] = {};
}

void Colour::addToPalette(const std::string& palette, const std::string& entry, const std::string& colour) {
    const auto it = palettes_.find(palette);
    if (it == palettes_.end()) {
        engine::print("WARNING: no colour palette \"" + palette + "\"");
        return;
    }
    // The colour name is not checked here; get() returns nothing for the entry until such a colour
    // exists.
    it->second[entry] = colour;
}

void Colour::destroy() {
    colours_.clear();
    palettes_.clear();
}

}  // namespace vesk
