// Drawing cost of the shared painter with the software renderer at 1280 x 800: a frame of 60
// full-screen pictures and 200 small ones (frames per second and CPU time per frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "../tests/engine/sdl_test_pictures.hpp"
#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "engine/sdl/offscreen.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 800;

// Pictures for the frame: opaque full-screen backgrounds and small ones with alpha.
fs::path makePictures() {
    // The process id keeps two runs at the same time from sharing, and deleting, one folder.
    const fs::path dir = fs::temp_directory_path() / ("ondrel2-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (int i = 0; i < 4; ++i) {
        // The casts wrap modulo 256, giving repeating gradients; i * 40 shifts the red so that the
        // four backgrounds differ.
        sdltest::writePng((dir / ("back" + std::to_string(i) + ".png")).string(), kWidth, kHeight,
                          [i](int x, int y) {
                              return sdl::Rgba{static_cast<std::uint8_t>(x * 7 + i * 40),
                                               static_cast<std::uint8_t>(y * 3), 90, 255};
                          }, true);
    }
    // Opaque inside a circle of radius 30 around (32, 32), since 30 * 30 = 900, and fully
    // transparent outside it.
    sdltest::writePng((dir / "small.png").string(), 64, 64, [](int x, int y) {
        const int dx = x - 32, dy = y - 32;
        return sdl::Rgba{230, 200, 40, static_cast<std::uint8_t>(dx * dx + dy * dy < 900 ? 255 : 0)};
    });
    return dir;
}

// The inner block ends before the folder is removed, so the canvas and then the harness, which
// work with its pictures, are destroyed first.
void drawFrame(benchmark::State& state, bool fullScreenFaded) {
    const fs::path dir = makePictures();
    {
        EngineConfig config;
        config.assets = dir;
        config.pixelWidth = kWidth;
        config.pixelHeight = kHeight;
        headless::Harness harness(config);
        const double w = stage().contentWidth(), h = stage().contentHeight();
        for (int i = 0; i < 60; ++i) {
            auto back = newImageRect(nullptr, "back" + std::to_string(i % 4) + ".png", w, h);
            back->x = w / 2;
            back->y = h / 2;
            if (fullScreenFaded) back->alpha = 0.5;
        }
        for (int i = 0; i < 200; ++i) {
            auto small = newImageRect(nullptr, "small.png", 40, 40);
            // The remainder stays below w - 40, so with the 20 added the centre of a 40-unit
            // picture keeps it inside the content; y works the same way.
            small->x = 20 + (i * 37) % static_cast<int>(w - 40);
            small->y = 20 + (i * 53) % static_cast<int>(h - 40);
        }
        sdl::OffscreenCanvas canvas(kWidth, kHeight);
        // Drawn outside the timed loop, so that reading the files does not count as part of a
        // frame.
        canvas.drawStage();  // loads the pictures once
        for (auto _ : state) {
            canvas.drawStage();
            benchmark::DoNotOptimize(canvas.pixel(kWidth / 2, kHeight / 2));
        }
        // kIsRate divides the iterations by the elapsed time, which is wall-clock time because
        // both benchmarks ask for UseRealTime.
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing, so cleaning up
    // cannot end the run.
    fs::remove_all(dir, ec);
}

// Backgrounds fully shown (copied) and faded to half (blended).
void BM_SoftwareFrame60Full200Small(benchmark::State& state) { drawFrame(state, false); }
void BM_SoftwareFrame60FadedFull200Small(benchmark::State& state) { drawFrame(state, true); }
BENCHMARK(BM_SoftwareFrame60Full200Small)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftwareFrame60FadedFull200Small)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
