// What the dial code locks share: dials that each keep their value in a state key of their own and
// step through a turn order, a target that every dial must show at once, and the rolling wheel that
// several of them animate a turn with.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

// A rolling wheel's sheet: six frames, played once in 250 ms.
inline constexpr int kRollFrames = 6;
inline constexpr double kRollMs = 250;

struct DialSet {
    std::vector<std::string> keys;    // dial 1 first; each dial's hot spot carries its key as id
    std::vector<std::string> order;   // the turn order, from the last value back to the first
    std::vector<std::string> target;  // the value of each dial that opens the lock
};

class DialLock : public PuzzleBase {
protected:
    DialLock(int location, DialSet dials) : PuzzleBase(location), dials_(std::move(dials)) {}

    int dialCount() const { return static_cast<int>(dials_.keys.size()); }
    const std::string& key(int k) const { return dials_.keys[k - 1]; }
    const std::string& targetOf(int k) const { return dials_.target[k - 1]; }
    // The dial's stored value; one outside the turn order reads as its new-game value.
    std::string value(int k) const;
    // Stores the value after the stored one (the first after a value outside the order); returns it.
    std::string turn(int k);
    bool targetMet() const;
    // Every dial key at its target (inside the caller's batch).
    void writeTarget() const;
    // The dial whose hot spot was tapped (its id is the dial's key), 0 for anything else.
    int dialOf(const engine::TapEvent* e) const;
    // "TurnPuzzleElement" or "TurnPuzzleElement2", even odds.
    void playTurnSound() const;

    // One roll of a wheel: the sheet's six frames once in 250 ms over the box, above the wheel's
    // picture; `done` runs when it has ended (at once when the sheet cannot be shown), never once the
    // puzzle has gone.
    void roll(const std::string& sheet, double frameWidth, double frameHeight, screenview::Box box,
              std::function<void()> done);

private:
    DialSet dials_;
};

}  // namespace puzzles
