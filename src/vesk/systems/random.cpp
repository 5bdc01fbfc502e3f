// The random system: the multiply-with-carry generator and the picks built on it.
#include "vesk/systems/random.hpp"

#include <cmath>
#include <iterator>
#include <set>
#include <utility>

#include "engine/scheduler.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {
namespace {

// Draws reproducible numbers and builds ranges, picks, texts and coin flips on them. Every pick
// goes through inRange to the one generator, so each draw moves the sequence on for all later
// ones, and the same seed followed by the same calls gives the same results. Texts are drawn from
// a pool of character codes, put together from inclusive ranges by the options.
void addCodes(std::vector<int>& pool, int from, int to) {
    for (int code = from; code <= to; ++code) {
        pool.push_back(code);
    }
}

std::vector<int> characterPool(const std::optional<StringOptions>& options) {
    std::vector<int> pool;
    if (!options) {
        addCodes(pool, 32, 126);
        return pool;
    }
    if (options->includeSymbols) {
        addCodes(pool, 33, 47);
        addCodes(pool, 58, 64);
        addCodes(pool, 123, 126);
    }
    if (options->includeNumbers) {
        addCodes(pool, 48, 57);
    }
    if (options->includeLowercase) {
        addCodes(pool, 97, 122);
    }
    if (options->includeUppercase) {
        addCodes(pool, 65, 90);
    }
    if (options->includeSpaces) {
        pool.push_back(32);
    }
    return pool;
}

// Keeps the first of each character in its place: "abca" becomes "abc".
std::string withoutRepeats(const std::string& text) {
    std::string out;
    std::set<char> seen;
    for (const char c : text) {
        if (seen.insert(c).second) {
            out += c;
        }
    }
    return out;
}

}  // namespace

void MultiplyWithCarry::reseed(std::int64_t seed) {
    constexpr std::int64_t kModulus = std::int64_t{1} << 31;
    // The remainder of a negative number is negative in C++, so the modulus is added and taken
    // again: -1 becomes 2147483647.
    state_ = static_cast<std::uint64_t>((seed % kModulus + kModulus) % kModulus);
    // Without resetting the carry, the same seed would not restart the same sequence.
    carry_ = kInitialCarry;
}

std::uint32_t MultiplyWithCarry::next() {
    // The state stays below 2^31 and so does the multiplier, so the product fits in 64 bits. After
    // seed 0, t is 12345, which is the first draw and leaves a carry of 0.
    const std::uint64_t t = kMultiplier * state_ + carry_;
    state_ = t % kBase;
    carry_ = t / kBase;
    return static_cast<std::uint32_t>(state_);
}

void Random::seed(std::optional<std::int64_t> n) {
    const std::int64_t s = n ? *n : static_cast<std::int64_t>(std::floor(engine::wallClock().seconds()));
    engine::random().seed(static_cast<std::uint64_t>(s));
    generator_.reseed(s);
}

int Random::inRange() {
    return static_cast<int>(generator_.next());
}

int Random::inRange(int a) {
    return inRange(0, a);
}

int Random::inRange(int a, int b) {
    if (a > b) {
        std::swap(a, b);  // a range given high to low must not make an empty modulus
    }
    // Counted in 64 bits because the span of two ints can exceed an int. For 1 to 6 the span is 6,
    // and a draw of 12345 leaves 3, which gives 4.
    const std::int64_t span = std::int64_t{b} - a + 1;
    return static_cast<int>(a + static_cast<std::int64_t>(generator_.next()) % span);
}

std::optional<std::pair<Value, Value>> Random::fromList(const Value& table) {
    const std::size_t n = Utils::countArray(table).value_or(0);
    if (n == 0) {
        return std::nullopt;
    }
    const auto k = static_cast<std::size_t>(inRange(1, static_cast<int>(n)));
    if (table.is_array()) {
        return std::pair<Value, Value>(table[k - 1], k);
    }
    // An object has no access by position, so the iterator walks to the k-th member.
    auto it = table.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(k - 1));
    return std::pair<Value, Value>(it.value(), it.key());
}

std::optional<std::string> Random::string(int length, const std::optional<StringOptions>& options) {
    if (length < 1) {
        return std::nullopt;
    }
    const std::vector<int> pool = characterPool(options);
    std::string text;
    // With no character class chosen the pool is empty and so is the text; the check also keeps an
    // empty pick from being dereferenced.
    for (int i = 0; i < length && !pool.empty(); ++i) {
        text += static_cast<char>(fromList(pool)->first);
    }
    if (options && options->beginWithALetter) {
        std::vector<int> letters;
        if (options->includeLowercase) {
            addCodes(letters, 97, 122);
        }
        if (options->includeUppercase) {
            addCodes(letters, 65, 90);
        }
        // The letter comes on top of the length, so 8 becomes 9; without a letter class nothing is
        // added.
        if (const auto letter = fromList(letters)) {
            text.insert(text.begin(), static_cast<char>(letter->first));
        }
    }
    // Done last, so the leading letter stays and its later repeats go. Dropped characters are not
    // replaced, and the text may end up shorter than asked.
    if (options && options->excludeDuplicates) {
        text = withoutRepeats(text);
    }
    return text;
}

bool Random::coinFlip() {
    return inRange(0, 1) == 1;
}

}  // namespace vesk
