// One saving `set` on a table the size of a game in progress: the new-game table plus the settings,
// encoded whole and written to both copies; beside it, its parts: the encoding alone, and a raw write
// of the same two files' bytes.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "homeview/new_game_table.hpp"
#include "vesk/vesk.hpp"

namespace {

std::string freshFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "vesk-bench-XXXXXX").string();
    return ::mkdtemp(folder.data()) ? folder : std::string();
}

// The table of a game in progress: 600 keys.
vesk::Value gameInProgress() {
    vesk::Value table = vesk::Value::object();
    for (const auto& entry : homeview::newGameTable()) table[entry.key] = entry.value;
    for (const char* key : {"musicVolume", "soundVolume", "brightness"}) table[key] = 50;
    for (int i = 0; i < 14; ++i) table["vesk-achievements-" + std::to_string(i) + "unlocked"] = false;
    return table;
}

void savingSetOnTheFullTable(benchmark::State& state) {
    const std::string documents = freshFolder();
    if (documents.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::EngineConfig config;
    config.documents = documents;
    engine::headless::Harness harness(config);
    engine::preferences().reload();

    vesk::Data& data = vesk::core().data();
    data.disableAutosave();
    const vesk::Value table = gameInProgress();
    for (const auto& [key, value] : table.items()) data.set(key, value);
    data.enableAutosave();
    data.save();

    int i = 0;
    for (auto _ : state) {
        data.set("scene", std::to_string(++i % 250 + 1));
    }
    state.counters["keys"] = static_cast<double>(data.contents().size());
    state.counters["bytes"] = static_cast<double>(vesk::Data::encodeSaved(data.contents()).size());

    vesk::unload();
    std::filesystem::remove_all(documents);
}
BENCHMARK(savingSetOnTheFullTable)->Unit(benchmark::kMicrosecond);

void savingEncodingOfTheFullTable(benchmark::State& state) {
    vesk::Value table = gameInProgress();
    int i = 0;
    for (auto _ : state) {
        table["scene"] = std::to_string(++i % 250 + 1);
        benchmark::DoNotOptimize(vesk::Data::encodeSaved(table));
    }
}
BENCHMARK(savingEncodingOfTheFullTable)->Unit(benchmark::kMicrosecond);

// The same two files' bytes written the same way (a temporary file beside each, renamed over it),
// with no encoding and no sandboxed paths: the floor under savingSetOnTheFullTable.
bool replaceRaw(const std::string& target, const std::string& bytes) {
    std::string temp = target + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return ok && ::rename(temp.c_str(), target.c_str()) == 0;
}

void savingRawWriteOfTheSameFiles(benchmark::State& state) {
    const std::string documents = freshFolder();
    if (documents.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string saved = vesk::Data::encodeSaved(gameInProgress());
    const std::string preferences = "{\"app\":{\"encodedData\":\"" + saved + "\"}}";
    for (auto _ : state) {
        if (!replaceRaw(documents + "/.preferences.json", preferences) || !replaceRaw(documents + "/vesk.io", saved)) {
            state.SkipWithError("cannot write");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(saved.size());
    std::filesystem::remove_all(documents);
}
BENCHMARK(savingRawWriteOfTheSameFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
