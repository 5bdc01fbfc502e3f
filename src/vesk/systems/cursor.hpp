// The optional cursor system `cursor`: cursor pictures by name, of which one is current and follows the
// mouse. This desktop has no native cursor service, so every cursor is a picture on the stage (and has
// no hot spot).
#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/display.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Cursor : public System {
public:
    struct Options {
        std::string path;  // the picture; none: an entry without a picture
        engine::Dir baseDir = engine::Dir::Resources;
        double x = 0, y = 0;            // the hot spot (for a native cursor service)
        double width = 0, height = 0;   // both given: the picture's size, else its natural one
    };
    struct Entry {
        engine::Ref<engine::Image> displayObject;
    };

    Cursor() : System("cursor") {}

    void add(const std::string& name, const Options& options);  // replaces an earlier entry of that name
    // Hides the current cursor and shows that one in front of everything; nothing when it is already the
    // name last set. A name without an entry leaves no cursor current.
    void set(const std::string& name);
    const Entry* get(const std::string& name) const;
    std::optional<engine::Point> getPosition() const;  // nothing without a current picture
    void setPosition(double x, double y);
    std::optional<engine::Point> getOffset() const;  // half the current picture's displayed size
    void setSensitivty(double factor) { sensitivity_ = factor; }  // spelled as its callers know it
    double getSensitivity() const { return sensitivity_; }
    void translate(double dx, double dy);  // moves the current picture by the deltas times the sensitivity
    void update(double delta) override;
    void destroy() override;

private:
    engine::Image* currentImage() const;
    std::map<std::string, Entry> cursors_;
    const Entry* current_ = nullptr;
    std::optional<std::string> currentName_;
    double sensitivity_ = 1;
};

}  // namespace vesk
