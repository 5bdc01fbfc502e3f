// The configuration system: "vesk.cfg" decoded once, read and changed member by member.
#include "vesk/systems/config.hpp"

#include "vesk/systems/utils.hpp"

namespace vesk {

void Config::postInit() {
    Value decoded = Utils::decodeFile(kFile);
    items_ = decoded.is_object() ? std::move(decoded) : Value::object();
    reset();
}

Value Config::get(const std::string& key, const std::optional<std::string>& subKey) const {
    const auto it = fields_.find(key);
    if (it == fields_.end()) {
        return nullptr;
    }
    if (subKey && it->is_object()) {
        const auto member = it->find(*subKey);
        return member == it->end() ? Value(nullptr) : *member;
    }
    return *it;
}

bool Config::has(const std::string& key, const std::optional<std::string>& subKey) const {
    return !get(key, subKey).is_null();
}

bool Config::set(const std::string& key, Value value) {
    if (!has(key)) {
        return false;
    }
    fields_[key] = std::move(value);
    return true;
}

bool Config::set(const std::string& key, const std::string& subKey, Value value) {
    if (!has(key, subKey)) {
        return false;
    }
    Value& field = fields_[key];
    if (!field.is_object()) {
        return false;  // a sub-key means nothing for a value that is not a table
    }
    field[subKey] = std::move(value);
    return true;
}

void Config::reset() {
    fields_ = items_;
}

}  // namespace vesk
