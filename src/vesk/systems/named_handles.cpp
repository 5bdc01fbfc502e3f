// Named handles over the engine's scheduler.
#include "vesk/systems/named_handles.hpp"

#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "vesk/systems/random.hpp"
#include "vesk/vesk.hpp"

namespace vesk {
namespace {

// Maps names to the ids of work in the engine's scheduler and passes pause, resume and cancel on
// to it, for one name or the whole table. A caller settles the name with nameFor, records the id
// with store or add, and drops it with forget once the work is over. Id 0 means that nothing was
// started and never enters the table.
constexpr int kDrawnNameLength = 12;

}  // namespace

NamedHandles::NamedHandles() : scope_(engine::Scope::childOf(engine::appScope())) {}

NamedHandles::~NamedHandles() {
    scope_.end();
}

std::string NamedHandles::nameFor(const std::optional<std::string>& name) {
    if (name) {
        return *name;
    }
    if (auto* random = optionalSystem<Random>("random")) {
        return random->string(kDrawnNameLength).value_or("");
    }
    // Without the random system the names are counted instead; they still never repeat.
    if (fallbackNames_ == 0) {
        // The counter is 0 only before the first counted name, so this prints once per table; that
        // name is then "#1".
        engine::print("WARNING: unnamed timers and transitions need the random system; counting names");
    }
    return "#" + std::to_string(++fallbackNames_);
}

void NamedHandles::store(const std::string& name, std::uint64_t id) {
    if (id == 0) {
        return;  // nothing was started (no listener, no target)
    }
    handles_[name] = id;
}

void NamedHandles::add(const Handle& handle, const std::optional<std::string>& name) {
    if (handle.id == 0) {
        return;
    }
    if (!handle.name.empty()) {
        store(handle.name, handle.id);
    } else if (name) {
        store(*name, handle.id);
    } else {
        engine::print("WARNING: a handle without a name was not added");
    }
}

void NamedHandles::forget(const std::string& name, std::uint64_t id) {
    const auto it = handles_.find(name);
    // The name may have passed to newer work: if it held 5 and now holds 8, forgetting 5 leaves
    // the entry alone.
    if (it != handles_.end() && it->second == id) {
        handles_.erase(it);
    }
}

std::optional<Handle> NamedHandles::get(const std::string& name) const {
    const auto it = handles_.find(name);
    if (it == handles_.end()) {
        return std::nullopt;
    }
    return Handle{it->second, it->first};
}

void NamedHandles::each(const std::optional<std::string>& name,
                        bool (engine::Scheduler::*operation)(std::uint64_t)) {
    if (name) {
        if (const auto h = get(*name)) {
            (engine::scheduler().*operation)(h->id);
        }
        return;
    }
    // Walks the live table, so the operation must not erase names meanwhile; cancel walks a
    // detached map instead.
    for (const auto& [unused, id] : handles_) {
        (engine::scheduler().*operation)(id);
    }
}

void NamedHandles::pause(const std::optional<std::string>& name) {
    each(name, &engine::Scheduler::pause);
}

void NamedHandles::resume(const std::optional<std::string>& name) {
    each(name, &engine::Scheduler::resume);
}

void NamedHandles::cancel(const std::optional<std::string>& name) {
    if (name) {
        const auto it = handles_.find(*name);
        if (it != handles_.end()) {
            engine::scheduler().cancel(it->second);
            handles_.erase(it);
        }
        return;
    }
    auto all = std::move(handles_);
    // A moved-from map is valid but its contents are unspecified, so it is cleared explicitly. The
    // table is thus empty before the first cancel runs.
    handles_.clear();
    for (const auto& [unused, id] : all) {
        engine::scheduler().cancel(id);
    }
}

void NamedHandles::destroy() {
    cancel(std::nullopt);
    // The destructor ends the scope again after this, so ending it twice has to be harmless.
    scope_.end();
}

}  // namespace vesk
