// The encryption and archive systems on their built-in plug-ins: sealed texts and tables open again only
// with their key and unchanged, and archives round-trip but are refused whole when an entry would land
// outside the destination folder.
#include <gtest/gtest.h>
#include <zip.h>

#include "vesk/fake_plugin.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/encryption.hpp"
#include "vesk/systems/utils.hpp"
#include "vesk/systems/zip.hpp"

namespace vesk::testing {
namespace {

// Runs the encryption and zip systems on real data, then damages that data and expects a refusal
// without partial output. Encryption answers directly with an optional, empty on failure, while
// zip operations report through a listener that receives a table with isError and response. The
// archive tests write sources into the documents folder and unpack into the temporary one. The
// last test swaps in a fake plug-in before loading, to look at the calls passed on and to send a
// report after unloading.
class SealingTest : public ServicesTest {
protected:
    PluginScope plugins;
    Encryption& encryption() { return system<Encryption>("encryption"); }
    Zip& zip() { return system<Zip>("zip"); }
    fs::path temporary() const { return engine::files().root(engine::Dir::Temporary); }
};

TEST_F(SealingTest, SealedTextsOpenWithTheirKey) {
    load({"encryption"});
    EXPECT_EQ(encryption().getCipherSuite(), "aes-256-cbc");
    const Value table = {{"coins", 3}, {"name", "ann"}};
    const auto sealed = encryption().encrypt(table, "passphrase");
    ASSERT_TRUE(sealed);
    // A table is sealed as its JSON text, and decrypt returns that text, not a table; a caller has
    // to decode it again.
    EXPECT_EQ(encryption().decrypt(*sealed, "passphrase"), Utils::jsonEncode(table));
    EXPECT_EQ(encryption().decrypt(*sealed, "other"), std::nullopt);

    const std::string text = "it's a secret\n";
    const auto first = encryption().encrypt(text, "k");
    const auto second = encryption().encrypt(text, "k");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second) << "every message has its own salt and IV";
    EXPECT_EQ(encryption().decrypt(*second, "k"), text);
    // The Base64 layer is removed first, since the word would not be readable through it even if
    // the text had been left unencrypted.
    EXPECT_EQ(Utils::b64Decode(*first).find("secret"), std::string::npos);
}

TEST_F(SealingTest, AChangedTextIsRefusedBeforeDecryption) {
    load({"encryption"});
    // The text is exactly 16 bytes, one full AES block, so the padding adds a second whole block
    // and the ciphertext is 32 bytes.
    const std::string sealed = Utils::b64Decode(*encryption().encrypt("sixteen bytes!!!", "k"));
    // salt 16 | IV 16 | two blocks of ciphertext 32 | tag 32
    ASSERT_EQ(sealed.size(), 96u);
    // Byte 0 lies in the salt, 20 in the IV, 40 and 63 in the ciphertext, 70 and 95 in the tag, so
    // a change in each part is tried.
    for (std::size_t at : {0u, 20u, 40u, 63u, 70u, 95u}) {
        std::string changed = sealed;
        // Flipping one bit guarantees a different byte, which overwriting with a constant would
        // not.
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_EQ(encryption().decrypt(Utils::b64Encode(changed), "k"), std::nullopt) << "byte " << at;
    }
    // The cuts leave nothing, lose the second block and the tag, lose just the tag, and lose one
    // final byte.
    for (std::size_t keep : {0u, 48u, 64u, 95u}) {
        EXPECT_EQ(encryption().decrypt(Utils::b64Encode(sealed.substr(0, keep)), "k"), std::nullopt) << keep;
    }
    EXPECT_EQ(encryption().decrypt("not sealed at all", "k"), std::nullopt);
}

TEST_F(SealingTest, WithoutACipherThereIsNoOutput) {
    load({"encryption"});
    encryption().setCipherSuite("rc4");
    // The setter keeps a suite name it cannot use; the failure shows only when something is
    // encrypted.
    EXPECT_EQ(encryption().getCipherSuite(), "rc4");
    EXPECT_EQ(encryption().encrypt("text", "k"), std::nullopt);
    unload();
    // The plug-in is taken away while the framework is unloaded, so the next load starts without
    // one.
    setPlugin("cipher", nullptr);
    load({"encryption"});
    EXPECT_FALSE(encryption().hasPlugin());
    EXPECT_EQ(encryption().encrypt("text", "k"), std::nullopt);
    EXPECT_EQ(encryption().decrypt("dGV4dA==", "k"), std::nullopt);
}

TEST_F(SealingTest, ArchivesRoundTrip) {
    load({"zip"});
    writeFile(documents / "a.txt", "first");
    fs::create_directories(documents / "sub");
    // The length is given because the text holds a zero byte: 6 + 1 + 4 = 11. Without it the
    // string would end after "second".
    writeFile(documents / "sub" / "b.txt", std::string("second\0part", 11));
    Value heard;
    const auto listener = [&](const Value& e) { heard = e; };
    zip().compress({{"zipFile", "pack.zip"}, {"srcFiles", {"a.txt", "sub/b.txt"}}}, listener);
    EXPECT_EQ(heard["isError"], false) << heard.dump();
    EXPECT_EQ(heard["response"], (Value{"a.txt", "sub/b.txt"}));

    zip().list({{"zipFile", "pack.zip"}}, listener);
    // The sizes are those of the unpacked contents, 5 and 11 bytes.
    EXPECT_EQ(heard["response"], (Value{{{"file", "a.txt"}, {"size", 5}}, {{"file", "sub/b.txt"}, {"size", 11}}}));

    zip().decompress({{"zipFile", "pack.zip"}, {"dstBaseDir", "temporary"}}, listener);
    // The event names the operation "uncompress", although the method is called decompress.
    EXPECT_EQ(heard["type"], "uncompress");
    EXPECT_EQ(heard["response"], (Value{"a.txt", "sub/b.txt"}));
    EXPECT_EQ(readFile(temporary() / "a.txt"), "first");
    EXPECT_EQ(readFile(temporary() / "sub" / "b.txt"), std::string("second\0part", 11));

    zip().decompress({{"zipFile", "missing.zip"}}, listener);
    EXPECT_EQ(heard["isError"], true);
    zip().compress({{"zipFile", "bad.zip"}, {"srcFiles", {"../a.txt"}}}, listener);
    EXPECT_EQ(heard["isError"], true);
}

TEST_F(SealingTest, AnArchiveThatClimbsOutIsRefusedWhole) {
    load({"zip"});
    // The third name goes down one folder and up two, ending one level above the destination; the
    // fourth uses backslashes as separators.
    for (const char* hostile : {"../escape.txt", "/tmp/absolute.txt", "inner/../../escape.txt", "..\\escape.txt"}) {
        const fs::path path = documents / "hostile.zip";
        int code = 0;
        // The archive is built with libzip itself, since compress refuses a source such as
        // "../a.txt". ZIP_TRUNCATE empties the file left by the previous round.
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(archive, nullptr);
        // The harmless entry comes first, so unpacking that checked each name only on reaching it
        // would already have written fine.txt.
        for (const char* name : {"fine.txt", hostile}) {
            // The final 0 tells libzip not to free the buffer, which is a string literal.
            zip_source_t* data = zip_source_buffer(archive, "x", 1, 0);
            ASSERT_GE(zip_file_add(archive, name, data, ZIP_FL_ENC_UTF_8), 0) << name;
        }
        // libzip writes the archive on close, so decompress must come after it.
        ASSERT_EQ(zip_close(archive), 0);

        Value heard;
        zip().decompress({{"zipFile", "hostile.zip"}, {"dstBaseDir", "temporary"}}, [&](const Value& e) { heard = e; });
        EXPECT_EQ(heard["isError"], true) << hostile;
        EXPECT_EQ(heard["response"], Value::array());
        EXPECT_FALSE(fs::exists(temporary() / "fine.txt")) << "nothing is written from a refused archive";
        EXPECT_FALSE(fs::exists(temporary().parent_path() / "escape.txt"));
        EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
    }
}

TEST_F(SealingTest, ListenersGoQuietWithTheSystem) {
    // The fake is installed before load, so that the system picks it up.
    auto fake = plugins.fake("zip");
    load({"zip"});
    int heard = 0;
    zip().list({{"zipFile", "a.zip"}}, [&](const Value&) { ++heard; });
    zip().compress({{"zipFile", "a.zip"}});
    EXPECT_EQ(fake->operations(), (std::vector<std::string>{"list", "compress"}));
    EXPECT_EQ(fake->calls[0].arguments, (Value{{{"zipFile", "a.zip"}}}));
    unload();
    // The report arrives after unload; the listener must not run, as the system it was registered
    // with is gone.
    fake->report("list", Value::object());
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace vesk::testing
