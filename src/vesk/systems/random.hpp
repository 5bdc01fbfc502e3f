// The optional random system `random`: reproducible whole numbers from a seedable generator of its own
// (the same sequence on every run until it is seeded), random picks from tables and random texts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vesk/vesk.hpp"

namespace vesk {

// Multiply-with-carry, base 65536: every draw is a whole number from 0 to 65535.
class MultiplyWithCarry {
public:
    explicit MultiplyWithCarry(std::int64_t seed = 0) { reseed(seed); }
    void reseed(std::int64_t seed);
    std::uint32_t next();

private:
    static constexpr std::uint64_t kMultiplier = 1103515245;
    static constexpr std::uint64_t kInitialCarry = 12345;
    static constexpr std::uint64_t kBase = 65536;
    std::uint64_t state_ = 0;
    std::uint64_t carry_ = kInitialCarry;
};

// Which characters `string` draws from; without options every printable character, space included.
struct StringOptions {
    bool includeSymbols = false;
    bool includeNumbers = false;
    bool includeLowercase = false;
    bool includeUppercase = false;
    bool includeSpaces = false;
    bool beginWithALetter = false;  // one more letter in front (from the letter classes included)
    bool excludeDuplicates = false;  // later repeats of a character are dropped
    // Accepted from callers that pass them; they change nothing.
    bool excludeSimilar = false;
    bool excludeAmbiguous = false;
    bool excludeSequential = false;
};

class Random : public System {
public:
    Random() : System("random") {}

    // Seeds the engine's random generator and restarts this one, both with n (or, without, the wall
    // clock in whole seconds).
    void seed(std::optional<std::int64_t> n = std::nullopt);
    int inRange();        // a raw draw, 0 to 65535
    int inRange(int a);   // 0 to a
    // a to b, both included; bounds given the wrong way round are swapped.
    int inRange(int a, int b);
    // One entry of a JSON array or object: its value and its key (the 1-based index of an array entry,
    // the member name of an object's); nothing for an empty table or a value that is no table.
    std::optional<std::pair<Value, Value>> fromList(const Value& table);
    // One element of the list and its 1-based index; nothing for an empty list.
    template <class T>
    std::optional<std::pair<T, std::size_t>> fromList(const std::vector<T>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        const auto k = static_cast<std::size_t>(inRange(1, static_cast<int>(list.size())));
        return std::pair<T, std::size_t>(list[k - 1], k);
    }
    // A random text of `length` characters; nothing for a length below 1.
    std::optional<std::string> string(int length, const std::optional<StringOptions>& options = std::nullopt);
    bool coinFlip();

private:
    MultiplyWithCarry generator_{0};
};

}  // namespace vesk
