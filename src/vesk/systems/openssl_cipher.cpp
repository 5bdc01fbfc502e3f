// The desktop's cipher plug-in on OpenSSL. "aes-256-cbc" is sealed encrypt-then-MAC, so that a changed
// or foreign text is refused before anything is decrypted:
//   salt (16) | IV (16) | AES-256-CBC ciphertext | HMAC-SHA256 over salt, IV and ciphertext (32)
// Both keys come from the passphrase and the message's random salt through PBKDF2-HMAC-SHA256; the
// salt and the IV are fresh for every message.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>

#include "vesk/systems/encryption.hpp"

namespace vesk {
namespace {

// Seals and opens texts with a passphrase. Both directions derive a cipher key and a MAC key from
// the passphrase and the salt, and share one CBC routine and one tag routine. Encrypting runs the
// cipher and then tags the result; decrypting checks the tag first and runs the cipher only on a
// match. A failed step ends the whole operation with nullopt, and the plug-in at the end hands the
// cipher out by suite name.
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kIvSize = 16;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kTagSize = 32;
// The count is not stored in the sealed text, so changing it makes texts sealed before fail their
// tag check.
constexpr int kIterations = 100000;

struct Keys {
    std::array<unsigned char, kKeySize> cipher{};
    std::array<unsigned char, kKeySize> mac{};
    // Runs on every way out of encrypt and decrypt, early returns included, so no key stays behind
    // in this object's memory.
    ~Keys() {
        OPENSSL_cleanse(cipher.data(), cipher.size());
        OPENSSL_cleanse(mac.data(), mac.size());
    }
};

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

bool deriveKeys(std::string_view passphrase, std::string_view salt, Keys& keys) {
    // One derivation yields 64 bytes: 0 to 31 become the cipher key and 32 to 63 the MAC key.
    std::array<unsigned char, 2 * kKeySize> both{};
    const bool ok = PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), bytes(salt),
                                      static_cast<int>(salt.size()), kIterations, EVP_sha256(),
                                      static_cast<int>(both.size()), both.data()) == 1;
    std::copy(both.begin(), both.begin() + kKeySize, keys.cipher.begin());
    std::copy(both.begin() + kKeySize, both.end(), keys.mac.begin());
    // The joint buffer holds both keys as well, and the destructor of Keys does not reach it.
    OPENSSL_cleanse(both.data(), both.size());
    return ok;
}

std::optional<std::string> tag(const Keys& keys, std::string_view signedPart) {
    std::string out(kTagSize, '\0');
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), keys.mac.data(), static_cast<int>(keys.mac.size()), bytes(signedPart),
              signedPart.size(), reinterpret_cast<unsigned char*>(out.data()), &length) ||
        length != kTagSize) {
        return std::nullopt;
    }
    return out;
}

// AES-256-CBC with PKCS#7 padding, one direction.
std::optional<std::string> runCbc(bool encrypting, const Keys& keys, std::string_view iv, std::string_view input) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, keys.cipher.data(), bytes(iv),
                                  encrypting ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 5 bytes of input become 16,
    // and 16 become 32.
    std::string out(input.size() + kIvSize, '\0');
    int written = 0, last = 0;
    auto* dest = reinterpret_cast<unsigned char*>(out.data());
    // The final call writes the last block behind what the update wrote; when decrypting it fails
    // on bad padding.
    if (EVP_CipherUpdate(ctx.get(), dest, &written, bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), dest + written, &last) != 1) {
        // When decrypting, the buffer may already hold part of the plain text.
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

class AesCbcHmac : public Cipher {
public:
    std::optional<std::string> encrypt(std::string_view plain, std::string_view passphrase) const override {
        // One random fill serves both values: the first 16 bytes are the salt, the other 16 the
        // IV.
        std::string head(kSaltSize + kIvSize, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(head.data()), static_cast<int>(head.size())) != 1) {
            return std::nullopt;
        }
        Keys keys;
        if (!deriveKeys(passphrase, std::string_view(head).substr(0, kSaltSize), keys)) return std::nullopt;
        const auto body = runCbc(true, keys, std::string_view(head).substr(kSaltSize), plain);
        if (!body) return std::nullopt;
        std::string sealed = head + *body;
        const auto mac = tag(keys, sealed);
        if (!mac) return std::nullopt;
        return sealed + *mac;
    }

    std::optional<std::string> decrypt(std::string_view sealed, std::string_view passphrase) const override {
        // Even an empty text is padded to one block, so the shortest sealed text has 16 + 16 + 16
        // + 32 = 80 bytes. The check also keeps the size subtraction below from wrapping around.
        if (sealed.size() < kSaltSize + kIvSize + kIvSize + kTagSize) return std::nullopt;
        const std::string_view signedPart = sealed.substr(0, sealed.size() - kTagSize);
        Keys keys;
        if (!deriveKeys(passphrase, sealed.substr(0, kSaltSize), keys)) return std::nullopt;
        const auto expected = tag(keys, signedPart);
        // CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not
        // tell how much of a tag matched.
        if (!expected || CRYPTO_memcmp(expected->data(), sealed.data() + signedPart.size(), kTagSize) != 0) {
            return std::nullopt;
        }
        return runCbc(false, keys, sealed.substr(kSaltSize, kIvSize), signedPart.substr(kSaltSize + kIvSize));
    }
};

class OpenSslCipherPlugin : public CipherPlugin {
public:
    std::shared_ptr<const Cipher> getCipher(const std::string& name) override {
        if (name == Encryption::kDefaultSuite) return std::make_shared<AesCbcHmac>();
        return nullptr;
    }
};

}  // namespace

std::shared_ptr<CipherPlugin> makeOpenSslCipherPlugin() {
    return std::make_shared<OpenSslCipherPlugin>();
}

}  // namespace vesk
