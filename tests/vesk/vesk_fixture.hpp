// A fixture for the framework tests: the headless engine on fresh documents and asset folders, the
// framework object created on demand, and a restart of the application that keeps the documents.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "support/headless_fixture.hpp"
#include "vesk/vesk.hpp"

namespace vesk::testing {

namespace fs = std::filesystem;
using support::readFile;
using support::writeFile;

class FrameworkTest : public support::HeadlessTest {
protected:
    // The shipped framework files, so that the default start-up is what the game gets.
    FrameworkTest() : HeadlessTest("vesk") { startEngine(); }

    void startEngine() { HeadlessTest::startEngine(folders()); }

    // Quits without a suspend or exit event (whatever is not saved is lost) and launches again.
    Core& restart() {
        stopEngine();
        startEngine();
        return vesk::core();
    }

    // Writes the copies directly, as an earlier run of the game would have left them.
    void writePrefCopy(const std::string& saved) {
        Value doc = {{"app", {{"encodedData", saved}}}};
        writeFile(documents / engine::Preferences::kFileName, doc.dump());
        engine::preferences().reload();
    }
    void writeFileCopy(const std::string& saved) { writeFile(documents / Data::kFile, saved); }
};

}  // namespace vesk::testing
