// The optional encryption system `encryption`: texts and tables sealed with a passphrase into Base64
// text, through the "cipher" plug-in, which offers ciphers by their OpenSSL names. This desktop's
// plug-in (OpenSSL) offers "aes-256-cbc" as encrypt-then-MAC: see openssl_cipher.cpp.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vesk/plugins.hpp"

namespace vesk {

// One cipher of the plug-in. Sealed bytes carry whatever the cipher needs to open them again.
class Cipher {
public:
    virtual ~Cipher() = default;
    virtual std::optional<std::string> encrypt(std::string_view plain, std::string_view key) const = 0;
    // nullopt when the bytes were not sealed with this key (or were changed since).
    virtual std::optional<std::string> decrypt(std::string_view sealed, std::string_view key) const = 0;
};

// The cipher plug-in: its ciphers by name (nullptr for a name it does not offer).
class CipherPlugin : public Plugin {
public:
    virtual std::shared_ptr<const Cipher> getCipher(const std::string& name) = 0;
    Value call(const std::string&, const Value&, PluginListener) override { return nullptr; }
};

std::shared_ptr<CipherPlugin> makeOpenSslCipherPlugin();

class Encryption : public PluginSystem {
public:
    static constexpr char kDefaultSuite[] = "aes-256-cbc";
    Encryption() : PluginSystem("encryption", "cipher") { setCipherSuite(kDefaultSuite); }

    void setCipherSuite(const std::string& name);
    const std::string& getCipherSuite() const { return suite_; }
    // A table is sealed as its JSON text, a text as it is; Base64 of the sealed bytes. Nothing
    // without a cipher.
    std::optional<std::string> encrypt(const Value& data, const std::string& key) const;
    // The text that was sealed; nothing without a cipher, or when the text fails the cipher's check.
    std::optional<std::string> decrypt(const std::string& text, const std::string& key) const;

private:
    std::string suite_;
    std::shared_ptr<const Cipher> cipher_;
};

}  // namespace vesk
