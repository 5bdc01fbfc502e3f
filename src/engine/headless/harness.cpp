// The test harness: runs the engine on the headless backend and drives it with virtual time, fingers,
// life-cycle events and alert answers.
#include "engine/headless/harness.hpp"

#include <cstdlib>

#include "engine/headless/headless_backend.hpp"
#include "engine/log.hpp"

namespace engine::headless {

namespace fs = std::filesystem;

namespace {
// The running headless backend if it is this harness's (an older harness must not drive a newer run).
HeadlessBackend* running(const Harness* harness) {
    // The backend is asked for only while an engine runs; the cast gives null when that backend is
    // not a headless one.
    auto* b = engineRunning() ? dynamic_cast<HeadlessBackend*>(&backend()) : nullptr;
    return b && &b->harness() == harness ? b : nullptr;
}

fs::path freshFolder() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "ondrel2-docs-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so afterwards the pattern holds the path of
    // the new folder.
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}
}  // namespace

Harness::Harness(EngineConfig config) {
    if (engineRunning()) stopEngine();
    if (config.documents.empty()) {
        ownDocuments_ = freshFolder();
        if (ownDocuments_.empty()) print("Harness: cannot make a temporary documents folder");
        config.documents = ownDocuments_;
    }
    // The members are already initialised when the constructor body runs, so the backend can use
    // this harness's records and settings as soon as it holds the reference.
    startEngine(config, std::make_unique<HeadlessBackend>(*this));
    sys().launchUrls = false;
}

Harness::~Harness() {
    // A harness whose engine was replaced by a newer one skips this, leaving that run and its
    // launch setting alone, but still removes its own folder below.
    if (running(this)) {
        stopEngine();
        sys().launchUrls = true;
    }
    // Set only for a folder made here; one the caller named in the config stays on disk.
    if (!ownDocuments_.empty()) {
        std::error_code ec;
        fs::remove_all(ownDocuments_, ec);
    }
}

void Harness::advance(double ms) {
    scheduler().advance(ms);
    missingAssets().report();
}

void Harness::tap(double x, double y) {
    stage().touch(0, Phase::Began, x, y);
    stage().touch(0, Phase::Ended, x, y);
}

void Harness::touch(int id, Phase phase, double x, double y) { stage().touch(id, phase, x, y); }

void Harness::drag(Point from, Point to, int steps, double ms, int id) {
    // With a count below one the loop would not run: no move would be sent and no time would pass.
    if (steps < 1) steps = 1;
    stage().touch(id, Phase::Began, from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        // Time passes before each move, so timers due in a step run with the finger still at the
        // previous point. With 4 steps, 200 ms and x from 0 to 100, the first step advances 50 ms,
        // then moves to x = 25.
        advance(ms / steps);
        const double t = static_cast<double>(i) / steps;
        stage().touch(id, Phase::Moved, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    // The last move had t = 1, so the finger lifts where it already is, with no further time
    // passing.
    stage().touch(id, Phase::Ended, to.x, to.y);
}

void Harness::suspend() { sys().emit(SystemEvent::Suspend); }
void Harness::resume() { sys().emit(SystemEvent::Resume); }
void Harness::exit() { sys().emit(SystemEvent::Exit); }

const Alert* Harness::alert() const { return alerts().top(); }
bool Harness::answer(int button) { return alerts().answer(button); }

void Harness::finishChannel(int channel) {
    if (auto* b = running(this)) b->headlessAudio().finishNow(channel);
}

void Harness::endVideo() {
    if (auto* b = running(this)) b->endVideo();
}

void Harness::failVideo(int code, const std::string& message) {
    if (auto* b = running(this)) b->failVideo(code, message);
}

bool Harness::renderPng(const std::string& path) {
    auto* b = running(this);
    // Also false when this harness is not the one running.
    return b && b->renderPng(path);
}

const Record<std::string>& Harness::openedURLs() const { return sys().openedURLs; }

const Record<std::pair<std::string, std::string>>& Harness::nativeCalls() const { return sys().nativeCalls; }

std::vector<AudioCall> Harness::audioCallsOf(const std::string& what) const {
    std::vector<AudioCall> out;
    for (const auto& c : audioCalls) {
        if (c.what == what) out.push_back(c);
    }
    return out;
}

}  // namespace engine::headless
