// The encryption system.
#include "vesk/systems/encryption.hpp"

#include "vesk/systems/utils.hpp"

namespace vesk {

void Encryption::setCipherSuite(const std::string& name) {
    suite_ = name;
    const auto plugin = std::dynamic_pointer_cast<CipherPlugin>(plugin_);
    // Null when the plug-in is absent, of another type or lacks this cipher; encrypt() and
    // decrypt() then return nothing, though suite_ keeps the name.
    cipher_ = plugin ? plugin->getCipher(name) : nullptr;
}

std::optional<std::string> Encryption::encrypt(const Value& data, const std::string& key) const {
    if (!cipher_) return std::nullopt;
    // The kind is not recorded: the text "5" and the number 5 both seal as 5, and decrypt() gives
    // back text.
    const std::string plain = data.is_string() ? data.get<std::string>() : Utils::jsonEncode(data);
    const auto sealed = cipher_->encrypt(plain, key);
    if (!sealed) return std::nullopt;
    return Utils::b64Encode(*sealed);
}

std::optional<std::string> Encryption::decrypt(const std::string& text, const std::string& key) const {
    if (!cipher_) return std::nullopt;
    return cipher_->decrypt(Utils::b64Decode(text), key);
}

}  // namespace vesk
