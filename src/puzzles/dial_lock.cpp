// The dial locks' shared rules: turn orders, the target check and the rolling wheel.
#include "puzzles/dial_lock.hpp"

#include <algorithm>

namespace puzzles {

std::string DialLock::value(int k) const { return storedOneOf(key(k), dials_.order); }

std::string DialLock::turn(int k) {
    const auto& order = dials_.order;
    // The raw stored text is searched here, not value(k), so a text outside the order is not first
    // mapped to another value.
    const auto it = std::find(order.begin(), order.end(), screenview::state(key(k)));
    // The end test comes first because it + 1 must not be formed from end(). With the order a, b,
    // c, a stored b gives c, while c or an unknown text gives a.
    const std::string next = it == order.end() || it + 1 == order.end() ? order.front() : *(it + 1);
    screenview::setState(key(k), next);
    return next;
}

bool DialLock::targetMet() const {
    for (int k = 1; k <= dialCount(); ++k) {
        if (!screenview::stateIs(key(k), targetOf(k))) return false;
    }
    return true;
}

void DialLock::writeTarget() const {
    for (int k = 1; k <= dialCount(); ++k) screenview::setState(key(k), targetOf(k));
}

int DialLock::dialOf(const engine::TapEvent* e) const {
    if (!e || !e->target) return 0;
    const auto it = std::find(dials_.keys.begin(), dials_.keys.end(), e->target->id);
    // Adding 1 turns the vector index into a dial number, so the first key gives 1 and 0 stays
    // free for no dial.
    return it == dials_.keys.end() ? 0 : static_cast<int>(it - dials_.keys.begin()) + 1;
}

void DialLock::playTurnSound() const {
    playSound(screenview::randomFloat(0.001, 0.99) > 0.5 ? "TurnPuzzleElement" : "TurnPuzzleElement2");
}

void DialLock::roll(const std::string& sheet, double frameWidth, double frameHeight, screenview::Box box,
                    std::function<void()> done) {
    const auto sprite = screenview::attachSheetSprite(
        group(), {sheet.c_str(), frameWidth, frameHeight, kRollFrames, kRollMs, 1, ""}, box);
    if (!sprite) {
        whileHere(std::move(done))();
        return;
    }
    auto finish = whileHere(std::move(done));
    // The sprite holds this handler, so capturing a shared_ptr to itself would form a cycle and
    // keep it alive.
    std::weak_ptr<engine::Sprite> weak = sprite;
    sprite->onSprite([weak, finish](const engine::SpriteEvent& e) {
        if (e.phase != engine::SpriteEvent::Phase::Ended) return;
        // The finished wheel is taken off before finish() runs, so the callback does not find it
        // still on screen.
        if (auto s = weak.lock(); s && !s->isRemoved()) s->removeSelf();
        finish();
    });
    sprite->play();
}

}  // namespace puzzles
