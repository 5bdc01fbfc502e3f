// The colour, font, language and file systems: registries by name, language tables with their fall-back
// to the key, and file checks that stay inside their directory.
#include <gtest/gtest.h>

#include "vesk/services_fixture.hpp"
#include "vesk/systems/colour.hpp"
#include "vesk/systems/file.hpp"
#include "vesk/systems/font.hpp"
#include "vesk/systems/language.hpp"

namespace vesk::testing {
namespace {

// Drives the colour, font, language and file systems through their lookups, checking above all
// what comes back when a name, table or path is missing. Most tests write an ini with load, fetch
// the system by name, register entries and read them back as optionals. Colours hold components
// while palettes hold colour names, so a palette lookup goes through two registries. Language
// tables come from asset files, and the first load also settles the default that later lookups
// without a language use. Bad input shows up as an empty result, sometimes with a console line,
// not as an exception.
class RegistriesTest : public ServicesTest {};

// ASSERT_TRUE returns from this helper only: a missing colour skips the dereferences below, while
// the calling test goes on to its next check.
void expectColour(const std::optional<engine::Color>& c, double r, double g, double b, double a) {
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->r, r);
    EXPECT_DOUBLE_EQ(c->g, g);
    EXPECT_DOUBLE_EQ(c->b, b);
    EXPECT_DOUBLE_EQ(c->a, a);
}

TEST_F(RegistriesTest, ColoursAndPalettes) {
    load({"colour", "random"});
    auto& colour = system<Colour>("colour");
    colour.add("orange", "#ff8000");
    // Hex 80 is 128 of 255, about 0.502, so green is compared with 128 / 255.0 and not with 0.5. A
    // colour given without alpha gets 1.
    expectColour(colour.get("orange"), 1, 128 / 255.0, 0, 1);
    colour.add("sea", Colour::Components{0, 0.5, 1});
    colour.add("glass", Colour::Components{1, 1, 1, 0.25});
    expectColour(colour.get("glass"), 1, 1, 1, 0.25);
    auto* sea = colour.getTable("sea");
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(*sea, (Colour::Components{0, 0.5, 1, 1}));
    EXPECT_EQ(colour.getColours().at("sea").size(), 4u) << "the stored list itself gains the alpha";

    colour.createPalette("ui");
    colour.addToPalette("ui", "accent", "orange");
    // The entry is accepted although no colour is called "nosuch"; the name is resolved on lookup,
    // so the failure appears only in get.
    colour.addToPalette("ui", "missing", "nosuch");
    expectColour(colour.get("accent", "ui"), 1, 128 / 255.0, 0, 1);
    EXPECT_FALSE(colour.get("missing", "ui"));
    EXPECT_FALSE(colour.get("accent", "noPalette"));
    EXPECT_FALSE(colour.get("nosuch"));
    EXPECT_EQ(colour.getColours("ui").at("accent"), "orange");
    EXPECT_TRUE(colour.getColours("noPalette").empty());
    // Adding to a palette that was never created does not create it.
    colour.addToPalette("never", "a", "orange");
    EXPECT_TRUE(colour.getColours("never").empty());

    colour.createPalette("warm");
    colour.addToPalette("warm", "main", "orange");
    // With a single entry in the palette the draw has one possible outcome, so the exact colour
    // can be checked.
    expectColour(colour.getRandom("warm"), 1, 128 / 255.0, 0, 1);
    EXPECT_FALSE(colour.getRandom("noPalette"));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(colour.getRandom());
    }
    colour.createPalette("ui");  // replaces the palette with an empty one
    EXPECT_TRUE(colour.getColours("ui").empty());

    // Bad input leaves the colour as it was, with a console line.
    colour.add("orange", "#zz");
    // Two components are too few. Both bad calls aim at the existing "orange", so the next check
    // shows that the earlier value survives them.
    colour.add("orange", Colour::Components{1, 0});
    expectColour(colour.get("orange"), 1, 128 / 255.0, 0, 1);
    EXPECT_TRUE(consoleHas("no hexadecimal colour"));
    EXPECT_TRUE(consoleHas("three or four components"));
}

TEST_F(RegistriesTest, ARandomColourNeedsTheRandomSystem) {
    load({"colour"});
    auto& colour = system<Colour>("colour");
    colour.add("orange", "ff8000");
    EXPECT_FALSE(colour.getRandom());
    EXPECT_TRUE(consoleHas("needs the random system"));
}

TEST_F(RegistriesTest, FontsByName) {
    load({"font"});
    auto& font = system<Font>("font");
    EXPECT_FALSE(font.get("title"));
    font.add("title", "DejaVuSans");
    // Adding under a name already in use replaces the font.
    font.add("title", "DejaVuSans-Bold");
    EXPECT_EQ(font.get("title"), "DejaVuSans-Bold");
}

TEST_F(RegistriesTest, LanguageTablesFallBackToTheKey) {
    load({"language"});
    auto& language = system<Language>("language");
    // The count is a JSON number here, yet it is read back below as the text "3".
    addAsset("lang/english.language", R"({"hello": "Hello", "count": 3})");
    addAsset("lang/french.language", R"({"hello": "Bonjour"})");
    addAsset("lang/broken.language", "{not json");
    EXPECT_FALSE(language.get("hello")) << "no default language yet";

    language.load("english", "lang/");
    EXPECT_EQ(language.getDefault(), "english");
    EXPECT_EQ(language.get("hello"), "Hello");
    EXPECT_EQ(language.get("count"), "3");
    // A key missing from a loaded table comes back as itself, whereas a table that is missing
    // altogether gives no value.
    EXPECT_EQ(language.get("goodbye"), "goodbye");
    language.load("french", "lang/");
    EXPECT_EQ(language.getDefault(), "english") << "the first language loaded stays the default";
    EXPECT_EQ(language.get("hello", "french"), "Bonjour");
    EXPECT_EQ(language.get("goodbye", "french"), "goodbye");
    language.setDefault("french");
    EXPECT_EQ(language.get("hello"), "Bonjour");

    // Neither a file that fails to parse nor an absent one yields a table, so these lookups are
    // empty instead of falling back to the key.
    language.load("broken", "lang/");
    language.load("german", "lang/");
    EXPECT_FALSE(language.get("hello", "broken"));
    EXPECT_FALSE(language.get("hello", "german"));
    EXPECT_FALSE(language.get("hello", "italian"));
    // English was loaded above, so the empty lookup below also shows that a refused load takes the
    // earlier table away.
    language.load("english", "../");  // outside the resources: no table
    EXPECT_FALSE(language.get("hello", "english"));
}

TEST_F(RegistriesTest, AMissingLanguageStillBecomesTheDefault) {
    load({"language"});
    auto& language = system<Language>("language");
    language.load("german");
    EXPECT_EQ(language.getDefault(), "german");
    EXPECT_FALSE(language.get("hello"));
    EXPECT_TRUE(consoleHas("german.language"));
}

TEST_F(RegistriesTest, FileChecksStayInsideTheirDirectory) {
    load({"file"});
    system<File>("file");
    writeFile(documents / "notes.txt", "x");
    fs::create_directories(documents / "folder");
    // This file really exists one level up, so the false for "../beside.txt" comes from the path
    // and not from absence.
    writeFile(documents.parent_path() / "beside.txt", "x");
    struct Case {
        std::string path;
        engine::Dir dir;
        bool exists;
    };
    // The file notes.txt exists among the documents only; its two rows differ in nothing but the
    // directory asked for.
    const Case cases[] = {
        {"notes.txt", engine::Dir::Documents, true},
        {"absent.txt", engine::Dir::Documents, false},
        {"folder", engine::Dir::Documents, false},  // a folder is no file
        {"../beside.txt", engine::Dir::Documents, false},
        {(documents / "notes.txt").string(), engine::Dir::Documents, false},  // absolute
        {"vesk.ini", engine::Dir::Resources, true},
        {"notes.txt", engine::Dir::Resources, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(File::exists(c.path, c.dir), c.exists) << c.path;
    }
    EXPECT_TRUE(File::exists("notes.txt")) << "the documents directory when none is given";
    // It lies outside the documents folder, so the test removes it itself.
    fs::remove(documents.parent_path() / "beside.txt");
}

}  // namespace
}  // namespace vesk::testing
