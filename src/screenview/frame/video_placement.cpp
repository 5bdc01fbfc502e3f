// Video placement: a cut-scene film placed by a whole-screen box, with its sound track streamed on the
// film channel. However a film fails, its caller hears it as an error event.
#include <fstream>

#include "audio/sound_controller.hpp"
#include "engine/log.hpp"
#include "screenview/frame/internal.hpp"
#include "settings/stored_settings.hpp"

namespace screenview {

namespace {

constexpr const char* kAndroid = "android";
constexpr int kNoFilmCode = 1;

// A film that could not even be made still reaches its caller as an error, after the current callback
// (as the engine reports any other film error).
void reportNoFilm(const std::function<void(const engine::VideoEvent&)>& listener, const std::string& video) {
    engine::print("ERROR: no group to play " + video + " in");
    if (!listener) return;
    after(0, [listener, video] {
        listener({engine::VideoEvent::Phase::Error, kNoFilmCode, "cannot play " + video});
    });
}

void playFilmSound(const std::string& sound) {
    auto stream = engine::audio().loadStream(sound);
    if (stream) {
        engine::PlayOptions options;
        options.channel = audio::channels::kFilm;
        // The stream goes when it has played (or was stopped): a later film brings its own.
        options.onComplete = [stream](bool) mutable { engine::audio().dispose(stream); };
        engine::audio().play(stream, std::move(options));
    }
    engine::audio().setVolume(settings::sliderValue("soundVolume") / audio::kSoundDivisor,
                              audio::channels::kFilm);
}

}  // namespace

// True when a file of that name exists in the directory and opens for reading.
bool fileExists(const std::string& name, engine::Dir dir) {
    const auto path = engine::files().path(dir, name);
    if (!path || engine::files().kind(dir, name) != engine::Files::Kind::File) return false;
    std::ifstream in(*path, std::ios::binary);
    return in.is_open();
}

engine::Ref<engine::Video> attachVideoFromConstraintsToOuter(
    const std::string& video, const std::string& sound, Box box, const engine::GroupRef& group,
    const std::string& id, std::function<void(const engine::VideoEvent&)> listener) {
    if (!group || group->isRemoved()) {
        reportNoFilm(listener, video);
        return nullptr;
    }
    const ContentRect r = outerRect(box);
    auto film = engine::newVideo(group, r.x, r.y, r.width, r.height);
    film->anchorX = film->anchorY = 0;
    detail::storeId(group, film, id, true);

    // Phones keep their copies of the films in the documents directory; it is read from there even
    // when the copy is missing, so that the failure reaches the listener.
    engine::Dir dir = engine::Dir::Resources;
    if (engine::sys().platform == kAndroid) {
        engine::print(fileExists(video, engine::Dir::Documents) ? "FILE DOES EXIST (3.1)"
                                                                : "FILE DOES NOT EXIST (3.1)");
        dir = engine::Dir::Documents;
    }
    film->load(video, dir);
    // Listening before the start: an error reported while the film starts reaches the caller too.
    if (listener) film->onVideo(std::move(listener));
    film->play();
    playFilmSound(sound);
    return film;
}

}  // namespace screenview
