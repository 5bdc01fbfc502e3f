// Basic engine types: geometry, colours, shared handles, the per-object field bag and scopes.
#pragma once
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class DisplayObject;
class Group;

template <class T>
using Ref = std::shared_ptr<T>;
using ObjectRef = Ref<DisplayObject>;
using GroupRef = Ref<Group>;

struct Point {
    double x = 0, y = 0;
};
struct Size {
    double width = 0, height = 0;
};
// Axis-aligned box in content coordinates.
struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    Bounds within(const Bounds& o) const {  // the part of this box inside o
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                std::min(yMax, o.yMax)};
    }
};
struct Color {
    double r = 1, g = 1, b = 1, a = 1;
};

enum class Dir { Resources, Documents, Temporary };
enum class BlendMode { Normal, Add };

// Ids of timers, transitions and listeners; 0 is never a live id.
using TimerId = std::uint64_t;
using TweenId = std::uint64_t;
using ListenerId = std::uint64_t;

// Named values stored on a display object: toolkit ids, handles, numbers, texts, a puzzle instance.
// Display objects are always stored as ObjectRef so that any derived handle reads back by cast.
class Fields {
public:
    template <class T>
    void set(const std::string& name, T value) {
        if constexpr (isObjectRef<T>::value) {
            values_[name] = std::any(ObjectRef(std::move(value)));
        } else if constexpr (std::is_convertible_v<T, std::string> && !std::is_same_v<T, std::string>) {
            values_[name] = std::any(std::string(value));
        } else {
            values_[name] = std::any(std::move(value));
        }
    }
    // The stored value if it has exactly type T, else nullptr.
    template <class T>
    T* get(const std::string& name) {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <class T>
    const T* get(const std::string& name) const {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    // A stored display object cast to T (nullptr when absent or of another kind).
    template <class T = DisplayObject>
    Ref<T> object(const std::string& name) const {
        const ObjectRef* o = get<ObjectRef>(name);
        return o ? std::dynamic_pointer_cast<T>(*o) : nullptr;
    }
    double number(const std::string& name, double fallback = 0) const {
        const double* d = get<double>(name);
        return d ? *d : fallback;
    }
    std::string text(const std::string& name, const std::string& fallback = {}) const {
        const std::string* s = get<std::string>(name);
        return s ? *s : fallback;
    }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    void erase(const std::string& name) { values_.erase(name); }
    void clear() { values_.clear(); }
    const std::map<std::string, std::any>& all() const { return values_; }

private:
    template <class T>
    struct isObjectRef : std::false_type {};
    template <class U>
    struct isObjectRef<std::shared_ptr<U>> : std::is_base_of<DisplayObject, U> {};
    std::map<std::string, std::any> values_;
};

// A lifetime that timers, transitions and listeners belong to. Copies share one state; ending it ends
// every copy and every child scope, and the scheduler drops whatever it still holds for them.
class Scope {
public:
    Scope();                                   // a new live scope of its own
    static Scope childOf(const Scope& parent);  // ends when it or its parent ends
    void end();
    bool alive() const;
    std::uint64_t id() const;
    bool operator==(const Scope& o) const { return state_ == o.state_; }

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Lasts for the whole run.
Scope& appScope();

}  // namespace engine
