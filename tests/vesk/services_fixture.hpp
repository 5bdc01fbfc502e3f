// A fixture for the optional systems: a test "vesk.ini" that names the systems under test, and each
// system reached by name as its class.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "vesk/vesk_fixture.hpp"

namespace vesk::testing {

class ServicesTest : public FrameworkTest {
protected:
    // Writes "vesk.ini" naming these systems and loads the framework on it.
    Core& load(std::initializer_list<const char*> names) {
        Value systems = Value::object();
        for (const char* name : names) {
            systems[name] = true;
        }
        writeFile(assets / "vesk.ini", Value{{"systems", systems}}.dump());
        return core();
    }
    template <class T>
    T& system(const std::string& name) {
        T* found = core().findAs<T>(name);
        EXPECT_NE(found, nullptr) << name;
        if (!found) throw std::runtime_error("no system " + name);
        return *found;
    }
    void advance(double ms) { harness->advance(ms); }
};

}  // namespace vesk::testing
