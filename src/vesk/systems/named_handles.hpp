// The table of named timer or transition handles that the timer and transition systems share: one
// handle per name, pause, resume and cancel by name or all at once, and the names drawn for callers
// that give none.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core.hpp"
#include "engine/scheduler.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

// A running timer or transition (an engine id; 0 is no handle) and the name it is stored under.
struct Handle {
    std::uint64_t id = 0;
    std::string name;
};

class NamedHandles {
public:
    NamedHandles();
    ~NamedHandles();
    NamedHandles(const NamedHandles&) = delete;
    NamedHandles& operator=(const NamedHandles&) = delete;

    // What the handles run in: it ends with the system, so nothing it started outlives it.
    const engine::Scope& scope() const { return scope_; }
    // The caller's name, or a new one drawn by the random system (12 printable characters).
    std::string nameFor(const std::optional<std::string>& name);
    // Stores the id under the name; an earlier handle of that name keeps running, out of reach.
    void store(const std::string& name, std::uint64_t id);
    // Under the handle's own name, else under `name`; nothing without a handle or any name.
    void add(const Handle& handle, const std::optional<std::string>& name);
    // Drops the name when it still holds that id (a finished handle under a drawn name).
    void forget(const std::string& name, std::uint64_t id);
    std::optional<Handle> get(const std::string& name) const;
    void pause(const std::optional<std::string>& name);
    void resume(const std::optional<std::string>& name);
    void cancel(const std::optional<std::string>& name);
    std::size_t size() const { return handles_.size(); }
    void destroy();  // cancels everything, drops the table and ends the scope

private:
    // Applies the scheduler's operation to the named handle, or to every one without a name.
    void each(const std::optional<std::string>& name, bool (engine::Scheduler::*operation)(std::uint64_t));
    std::map<std::string, std::uint64_t> handles_;
    engine::Scope scope_;
    std::uint64_t fallbackNames_ = 0;
};

// What the timer and transition systems have in common: their handles by name, paused and resumed with
// the framework and cancelled when the system goes.
class HandleSystem : public System {
public:
    using System::System;
    void add(const Handle& handle, const std::optional<std::string>& name = std::nullopt) {
        handles_.add(handle, name);
    }
    std::optional<Handle> get(const std::string& name) const { return handles_.get(name); }
    void pause(const std::optional<std::string>& name = std::nullopt) { handles_.pause(name); }
    void resume(const std::optional<std::string>& name = std::nullopt) { handles_.resume(name); }
    void cancel(const std::optional<std::string>& name = std::nullopt) { handles_.cancel(name); }
    std::size_t count() const { return handles_.size(); }

    void onPause() override { pause(); }
    void onResume() override { resume(); }
    void destroy() override { handles_.destroy(); }

protected:
    NamedHandles handles_;
};

}  // namespace vesk
