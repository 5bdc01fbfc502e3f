// The cursor system.
#include "vesk/systems/cursor.hpp"

namespace vesk {

// Overwrites an entry in place, so current_ stays valid and a current cursor added again takes its
// new picture without another set().
void Cursor::add(const std::string& name, const Options& options) {
    Entry entry;
    if (!options.path.empty()) {
        // Both sizes must be above zero: 32 by 0 falls back to the picture's natural size.
        entry.displayObject = options.width > 0 && options.height > 0
                                  ? engine::newImageRect(nullptr, options.path, options.width, options.height,
                                                         options.baseDir)
                                  : engine::newImage(nullptr, options.path, options.baseDir);
    }
    // Map entries keep their address as others are added, which current_ relies on.
    auto& slot = cursors_[name];
    if (slot.displayObject && slot.displayObject != entry.displayObject) {
        slot.displayObject->removeSelf();  // the replaced picture would otherwise stay on screen
    }
    slot = std::move(entry);
}

void Cursor::set(const std::string& name) {
    if (currentName_ == name) {
        return;
    }
    // Hidden before current_ moves on, since currentImage() could no longer reach the old picture
    // afterwards.
    if (engine::Image* image = currentImage()) {
        image->isVisible = false;
    }
    // Null for an unknown name: no picture is shown then, yet the name is recorded.
    current_ = get(name);
    if (engine::Image* image = currentImage()) {
        image->isVisible = true;
        image->toFront();
    }
    currentName_ = name;
}

const Cursor::Entry* Cursor::get(const std::string& name) const {
    const auto it = cursors_.find(name);
    return it == cursors_.end() ? nullptr : &it->second;
}

// Null without a current entry and for one without a picture, so callers need a single check.
engine::Image* Cursor::currentImage() const {
    return current_ && current_->displayObject ? current_->displayObject.get() : nullptr;
}

std::optional<engine::Point> Cursor::getPosition() const {
    const engine::Image* image = currentImage();
    return image ? std::optional<engine::Point>(engine::Point{image->x, image->y}) : std::nullopt;
}

void Cursor::setPosition(double x, double y) {
    if (engine::Image* image = currentImage()) {
        image->x = x;
        image->y = y;
    }
}

std::optional<engine::Point> Cursor::getOffset() const {
    const engine::Image* image = currentImage();
    if (!image) {
        return std::nullopt;  // no native cursor service here, so no hot spot either
    }
    // The scale counts too: 64 wide at xScale 0.5 gives an x of 16.
    return engine::Point{image->width * image->xScale / 2, image->height * image->yScale / 2};
}

void Cursor::translate(double dx, double dy) {
    if (engine::Image* image = currentImage()) {
        // At sensitivity 2 a dx of 3 moves the picture by 6; setPosition() ignores the factor.
        image->x += dx * sensitivity_;
        image->y += dy * sensitivity_;
    }
}

void Cursor::update(double /*delta*/) {
    if (currentName_) {
        const std::string name = *currentName_;
        set(name);  // changes nothing: the name is the current one
    }
}

void Cursor::destroy() {
    current_ = nullptr;
}

}  // namespace vesk
