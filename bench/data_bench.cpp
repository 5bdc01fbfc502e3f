// One saving `set` on a table the size of a game in progress: the new-game table plus the settings,
// encoded whole and written to both copies.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "homeview/new_game_table.hpp"
#include "vesk/vesk.hpp"

namespace {

void savingSetOnTheFullTable(benchmark::State& state) {
    std::string documents = (std::filesystem::temp_directory_path() / "vesk-bench-XXXXXX").string();
    if (!::mkdtemp(documents.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::EngineConfig config;
    config.documents = documents;
    engine::headless::Harness harness(config);
    engine::preferences().reload();

    vesk::Data& data = vesk::core().data();
    data.disableAutosave();
    for (const auto& entry : homeview::newGameTable()) {
        data.set(entry.key, entry.value);
    }
    for (const char* key : {"musicVolume", "soundVolume", "brightness"}) {
        data.set(key, 50);
    }
    for (int i = 0; i < 14; ++i) {
        data.set("vesk-achievements-" + std::to_string(i) + "unlocked", false);
    }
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

}  // namespace
