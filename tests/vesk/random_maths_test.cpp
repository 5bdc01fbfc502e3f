// The random and maths systems: the generator's sequence, seeding, ranges, picks and texts; the maths
// helpers at their boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/engine.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/maths.hpp"
#include "vesk/systems/random.hpp"

namespace vesk::testing {
namespace {

// Checks the random system through the instance the framework loaded, and the maths helpers
// through direct static calls. The generator is deterministic until it is seeded, so exact draws
// can be compared and the tests that look for full coverage of a range can't fail by chance. Draws
// within a test continue one sequence, so adding or removing a draw shifts all the later ones. The
// maths tests need no loaded system, except the last, which swaps the loaded module for the maths
// one.
class RandomTest : public ServicesTest {
protected:
    Random& random() { return system<Random>("random"); }
    void SetUp() override { load({"random"}); }
};

// Advances the given generator by n draws, so two calls match only if it was seeded alike before
// each.
std::vector<int> draws(Random& r, int n, int lo, int hi) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.inRange(lo, hi));
    }
    return out;
}

TEST_F(RandomTest, TheSequenceIsTheSameOnEveryRunUntilSeeded) {
    // Worked out by hand from the generator's definition: seed 0, carry 12345, base 65536.
    std::vector<int> raw;
    for (int i = 0; i < 5; ++i) {
        // Called without bounds, inRange() returns the generator's raw value; the first one is the
        // starting carry itself.
        raw.push_back(random().inRange());
    }
    EXPECT_EQ(raw, (std::vector<int>{12345, 58949, 58684, 54232, 3267}));
    // The state belongs to each instance: this one begins at 12345 although the loaded system is
    // already five draws on.
    Random fresh;
    EXPECT_EQ(fresh.inRange(), 12345);
}

TEST_F(RandomTest, SeedingRestartsTheSequenceAndSeedsTheEngine) {
    random().seed(42);
    EXPECT_EQ(draws(random(), 5, 1, 6), (std::vector<int>{6, 3, 6, 4, 5}));
    random().seed(42);
    EXPECT_EQ(draws(random(), 5, 1, 6), (std::vector<int>{6, 3, 6, 4, 5}));
    // Read before the engine is seeded directly. Equality shows that seed(42) was passed on to the
    // engine's generator, and also that the five draws above took nothing from it.
    const double next = engine::random().next();
    engine::random().seed(42);
    EXPECT_EQ(engine::random().next(), next);

    engine::wallClock().set(1'700'000'000.75);  // without a seed: the wall clock in whole seconds
    random().seed();
    const auto fromClock = draws(random(), 8, 0, 1000);
    // The clock's .75 is dropped, so this explicit whole number must give the same eight draws.
    random().seed(1'700'000'000);
    EXPECT_EQ(draws(random(), 8, 0, 1000), fromClock);
}

TEST_F(RandomTest, RangesStayInsideTheirBounds) {
    struct Case {
        const char* call;
        std::function<int(Random&)> draw;
        int lo, hi;
    };
    const Case cases[] = {
        {"inRange(1, 1)", [](Random& r) { return r.inRange(1, 1); }, 1, 1},
        {"inRange(5)", [](Random& r) { return r.inRange(5); }, 0, 5},
        {"inRange(5, 1)", [](Random& r) { return r.inRange(5, 1); }, 1, 5},  // swapped, never a zero modulus
        {"inRange(-3)", [](Random& r) { return r.inRange(-3); }, -3, 0},
        {"inRange(-2, 2)", [](Random& r) { return r.inRange(-2, 2); }, -2, 2},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = c.draw(random());
            ASSERT_GE(v, c.lo) << c.call;
            ASSERT_LE(v, c.hi) << c.call;
            seen.insert(v);
        }
        // Both bounds belong to the range, so every value must turn up: -2 to 2 makes 2 - (-2) + 1
        // = 5 different results.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1)) << c.call;
    }
    for (int i = 0; i < 100; ++i) {
        // The raw value is a remainder of base 65536, hence 0 to 65535.
        const int raw = random().inRange();
        ASSERT_GE(raw, 0);
        ASSERT_LE(raw, 65535);
    }
    std::set<bool> flips;
    for (int i = 0; i < 50; ++i) {
        flips.insert(random().coinFlip());
    }
    EXPECT_EQ(flips.size(), 2u);
}

TEST_F(RandomTest, PicksFromListsAndTables) {
    // Empty containers and values that are not containers give an empty optional, so only a filled
    // list or table may be dereferenced without a check, as is done below.
    EXPECT_FALSE(random().fromList(Value::array()));
    EXPECT_FALSE(random().fromList(Value::object()));
    EXPECT_FALSE(random().fromList(Value("text")));
    EXPECT_FALSE(random().fromList(std::vector<int>{}));

    const Value list = {"a", "b", "c"};
    const Value table = {{"x", 1}, {"y", 2}};
    std::set<std::string> listSeen, tableSeen;
    for (int i = 0; i < 60; ++i) {
        const auto [value, key] = *random().fromList(list);
        // "a" comes with key 1, so 1 is taken off to index the list; for a table the key is the
        // member's name.
        EXPECT_EQ(list[key.get<std::size_t>() - 1], value) << "the key is the 1-based position";
        listSeen.insert(value.get<std::string>());
        const auto [member, name] = *random().fromList(table);
        EXPECT_EQ(table[name.get<std::string>()], member);
        tableSeen.insert(name.get<std::string>());
    }
    EXPECT_EQ(listSeen.size(), 3u);
    EXPECT_EQ(tableSeen.size(), 2u);
}

TEST_F(RandomTest, RandomTexts) {
    const auto plain = random().string(12);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size(), 12u);
    for (const char c : *plain) {
        // Without options the characters come from printable ASCII, space (32) to tilde (126).
        EXPECT_TRUE(c >= 32 && c <= 126);
    }

    StringOptions code;
    code.includeNumbers = code.includeUppercase = code.beginWithALetter = true;
    for (int i = 0; i < 20; ++i) {
        const auto text = *random().string(5, code);
        // The leading letter is added to the requested length: 5 + 1 = 6. It is upper case because
        // that is the only letter class switched on.
        ASSERT_EQ(text.size(), 6u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text[0]))) << text;
        for (const char c : text) {
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)));
        }
    }

    // A length of zero gives no text at all, while a positive length with no class switched on
    // still returns one.
    EXPECT_FALSE(random().string(0));
    EXPECT_EQ(random().string(4, StringOptions{}), "");
    StringOptions lettersFirstFromNone;  // no letter class: nothing is put in front
    lettersFirstFromNone.includeNumbers = lettersFirstFromNone.beginWithALetter = true;
    EXPECT_EQ(random().string(3, lettersFirstFromNone)->size(), 3u);

    StringOptions symbols;
    symbols.includeSymbols = symbols.excludeDuplicates = true;
    // Excluding duplicates limits the length to the size of the character set, so asking for 200
    // ends early instead of looping for characters that don't exist.
    const auto unique = *random().string(200, symbols);
    EXPECT_LE(unique.size(), 26u) << "at most the 26 symbols, each once";
    EXPECT_EQ(std::set<char>(unique.begin(), unique.end()).size(), unique.size());
    for (const char c : unique) {
        // Codes 91 to 96, the block from [ to the backtick, are left out of the symbols: 32 ASCII
        // punctuation characters less these 6 makes 26.
        EXPECT_FALSE(c >= 91 && c <= 96) << c;
        EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(c))) << c;
    }
}

TEST(Maths, CompassAngles) {
    // Bearings run clockwise from straight up on a screen where y grows downwards, so {0, -1} is 0
    // and {1, 0} is 90.
    const std::pair<Maths::Vec, double> bearings[] = {
        {{0, -1}, 0}, {{1, 0}, 90}, {{0, 1}, 180}, {{-1, 0}, 270}, {{1, -1}, 45}, {{-1, -1}, 315}};
    for (const auto& [to, angle] : bearings) {
        EXPECT_DOUBLE_EQ(Maths::angleBetweenVectors({0, 0}, to), angle) << to.x << "," << to.y;
        const auto v = Maths::vectorFromAngle(angle);
        // vectorFromAngle() returns a unit vector, so the expected one is divided by its length:
        // {1, -1} becomes about {0.707, -0.707}.
        EXPECT_NEAR(v.x, to.x / std::hypot(to.x, to.y), 1e-12);
        EXPECT_NEAR(v.y, to.y / std::hypot(to.x, to.y), 1e-12);
    }
    // Results lie above -180 and up to 180 inclusive, so both ends of the half turn come out as
    // 180; 190 - 360 = -170 and 540 - 360 = 180.
    const std::pair<double, double> normalised[] = {{-180, 180}, {180, 180}, {190, -170}, {540, 180},
                                                    {-190, 170}, {0, 0},     {359, -1}};
    for (const auto& [in, out] : normalised) {
        EXPECT_EQ(Maths::normaliseAngle(in), out) << in;
    }
    // Bearing 90 from a centre of 0 with a limit of 30 is held at 30; -10 (350) stays within.
    EXPECT_EQ(Maths::limitedAngleBetweenVectors({0, 0}, {1, 0}, 0, 30), 30);
    // The result is in whole degrees: 350.5 is -9.5 as a signed angle and comes back as -10.
    EXPECT_EQ(Maths::limitedAngleBetweenVectors({0, 0}, Maths::vectorFromAngle(350.5), 0, 30), -10);
    EXPECT_EQ(Maths::limitRotation(0, 50, 30), 30);
    EXPECT_EQ(Maths::limitRotation(0, -50, 30), -30);
    // The turn is measured across zero: 350 to 10 is 20 degrees, not 340, so it is within 30 and
    // the target is kept.
    EXPECT_EQ(Maths::limitRotation(350, 10, 30), 10);
    EXPECT_EQ(Maths::limitRotation(std::nullopt, 10, 30), std::nullopt);
}

TEST(Maths, ShapesAtTheirEdges) {
    // Overlap tests are strict: a distance of 2 equals the radii 1 + 1 and does not count. Point
    // tests for circles and rectangles do include the border.
    EXPECT_FALSE(Maths::circlesIntersect(0, 0, 1, 2, 0, 1)) << "touching circles";
    EXPECT_TRUE(Maths::circlesIntersect(0, 0, 1, 1.9, 0, 1));
    EXPECT_TRUE(Maths::pointInCircle(2, 0, 2, 0, 0)) << "the edge is inside";
    EXPECT_FALSE(Maths::pointInCircle(2.01, 0, 2, 0, 0));
    EXPECT_FALSE(Maths::rectanglesIntersect(0, 0, 10, 10, 10, 0, 5, 5)) << "touching edges";
    EXPECT_TRUE(Maths::rectanglesIntersect(0, 0, 10, 10, 9, 9, 5, 5));
    const engine::Bounds box{0, 0, 10, 5};
    EXPECT_TRUE(Maths::pointInRectangle(box, 10, 5));
    EXPECT_FALSE(Maths::pointInRectangle(box, 10.5, 5));
    EXPECT_FALSE(Maths::pointInRectangle(std::nullopt, 1, 1));

    const std::vector<Maths::Vec> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(Maths::pointInPolygon(square, 2, 2));
    EXPECT_FALSE(Maths::pointInPolygon(square, 5, 2));
    EXPECT_FALSE(Maths::pointInPolygon({}, 0, 0));
    const std::vector<Maths::Vec> vee{{0, 0}, {2, 3}, {4, 0}, {2, 1}};  // concave
    // This point lies inside the shape's bounding box but below the notch at (2, 1), so a box test
    // alone would accept it; (2, 2) sits between the notch and the tip at (2, 3).
    EXPECT_FALSE(Maths::pointInPolygon(vee, 2, 0.5));
    EXPECT_TRUE(Maths::pointInPolygon(vee, 2, 2));
    EXPECT_EQ(Maths::areaOfPolygon(square), 16);
    // The same square with its corners in the opposite order: the winding gives the sign, so
    // callers who want a size must take the absolute value.
    EXPECT_EQ(Maths::areaOfPolygon({{0, 0}, {0, 4}, {4, 4}, {4, 0}}), -16) << "signed";
    const auto centre = Maths::centreOfPolygon({{0, 0}, {6, 0}, {0, 6}});
    EXPECT_DOUBLE_EQ(centre.x, 2);
    EXPECT_DOUBLE_EQ(centre.y, 2);

    EXPECT_EQ(Maths::distanceBetweenVectors(Maths::Vec{0, 0}, Maths::Vec{3, 4}), 5);
    // The differences are 2 and 3, so 4 + 9 = 13; no root is taken.
    EXPECT_EQ(Maths::distanceBetweenVectorsSquared(Maths::Vec{1, 1}, Maths::Vec{3, 4}), 13);
    EXPECT_EQ(Maths::distanceBetweenVectors(std::nullopt, Maths::Vec{3, 4}), std::nullopt);
    // The distance is exactly 5, the radius, and the position is returned as it came.
    const auto inside = Maths::constrainPositionWithinRadius(3, 4, {0, 0}, 5);
    EXPECT_EQ(inside.x, 3);
    // The offset from the centre is (-16, -18), about 24.1 long. Scaled to 5 it is about (-3.3,
    // -3.7), which floors to (-4, -4) and gives (6, 6).
    const auto pulled = Maths::constrainPositionWithinRadius(-6, -8, {10, 10}, 5);  // offsets floored
    EXPECT_EQ(pulled.x, 10 + std::floor(5 * std::cos(std::atan2(-18.0, -16.0))));
    EXPECT_EQ(pulled.y, 10 + std::floor(5 * std::sin(std::atan2(-18.0, -16.0))));
    // Each axis is held separately: x rises from -5 to 0 and y falls from 50 to 5.
    const auto kept = Maths::constrainPosition(-5, 50, box);
    EXPECT_EQ(kept.x, 0);
    EXPECT_EQ(kept.y, 5);
}

TEST(Maths, RoundingRangesAndGrids) {
    EXPECT_EQ(Maths::round(1.25, 1), 1.3);
    // Halves go up towards positive infinity, so -2.5 becomes -2, where std::round would give -3.
    EXPECT_EQ(Maths::round(-2.5), -2);
    EXPECT_EQ(Maths::round(2.5), 3);
    EXPECT_EQ(Maths::clamp(5, 0, 10), 5);
    EXPECT_EQ(Maths::clamp(5, 8, 2), 8) << "min wins when it exceeds max";
    // 15 would be 1.5 of the range and is held at 1, while -5 below it does go negative; the
    // mapping across two ranges isn't held, so 1.5 becomes 150.
    EXPECT_EQ(Maths::normalise(15, 0, 10), 1);
    EXPECT_EQ(Maths::normalise(-5, 0, 10), -0.5);
    EXPECT_EQ(Maths::normaliseAcrossRanges(15, 0, 10, 0, 100), 150);
    EXPECT_TRUE(Maths::isEven(-4));
    EXPECT_FALSE(Maths::isEven(-3));
    // A number that isn't whole counts as odd too.
    EXPECT_TRUE(Maths::isOdd(2.5));
    EXPECT_TRUE(Maths::isNan(std::nan("")));
    EXPECT_EQ(Maths::lerp(10, 20, 0.25), 12.5);
    EXPECT_EQ(Maths::calculatePercentage(1, 8), 12.5);

    // Indexes, rows and columns start at 1, so index 4 is the last cell of row 1 and not the start
    // of row 2. The way back is (2 - 1) * 4 + 1 = 5.
    EXPECT_EQ(Maths::indexToRowColumn(4, 4), std::make_pair(1.0, 4.0));
    EXPECT_EQ(Maths::indexToRowColumn(5, 4), std::make_pair(2.0, 1.0));
    EXPECT_EQ(Maths::rowColumnToIndex(2, 1, 4), 5);
    EXPECT_EQ(Maths::indexFrom2DArray(3, 4, 4), 12);
    // The pair is row, then column: y 10 falls in the first cell of 32 and x 33 in the second.
    EXPECT_EQ(Maths::worldToGridPosition({33, 10}, 32), std::make_pair(1.0, 2.0));
}

TEST_F(RandomTest, TheMathsSystemIsLoadedByName) {
    // The fixture has already loaded the random system, so it is unloaded before another list of
    // modules is loaded.
    vesk::unload();
    load({"maths"});
    EXPECT_EQ(system<Maths>("maths").name(), "maths");
    const auto onScreen = Maths::constrainPositionToScreen(-10, 1e6);
    EXPECT_EQ(onScreen.x, 0);
    EXPECT_EQ(onScreen.y, engine::stage().contentHeight());
}

}  // namespace
}  // namespace vesk::testing
