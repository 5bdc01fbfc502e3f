// The optional font system `font`: fonts by name (the engine's font names, as callers keep them).
#pragma once
#include <map>
#include <optional>
#include <string>

#include "vesk/vesk.hpp"

namespace vesk {

class Font : public System {
public:
    Font() : System("font") {}
    void add(const std::string& name, std::string font) { fonts_[name] = std::move(font); }
    std::optional<std::string> get(const std::string& name) const {
        const auto it = fonts_.find(name);
        return it == fonts_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void destroy() override { fonts_.clear(); }

private:
    std::map<std::string, std::string> fonts_;
};

}  // namespace vesk
