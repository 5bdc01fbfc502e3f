// The audio system: master volume and mute, remembered in the data store.
#include "vesk/systems/audio.hpp"

#include "engine/audio.hpp"
#include "engine/log.hpp"

namespace vesk {

// Changes the engine's master volume and the data store together, so that postInit can bring back
// volume and mute at the next start. Muting is volume 0 plus a stored flag and the volume to
// return to.
std::optional<double> storedVolume(const char* key) {
    const Value value = core().data().get(key);
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_number()) {
        engine::print(std::string("WARNING: the stored ") + key + " is not a number; left as it is");
        return std::nullopt;
    }
    return value.get<double>();
}

void Audio::postInit() {
    if (const auto volume = storedVolume(kVolumeKey)) {
        setVolume(*volume);
    }
    if (isMuted().value_or(false)) {
        mute();  // keeps the stored pre-mute volume
    }
}

void Audio::mute() {
    // Muting at 0.7 stores 0.7. Without this test a second mute would store 0, and unmute would
    // then stay silent.
    if (!isMuted().value_or(false)) {
        core().data().set(kPreMuteKey, getVolume());
    }
    setVolume(0);
    core().data().set(kMutedKey, true);
}

void Audio::unmute() {
    // The kept volume must be read before the next line clears it.
    setVolume(storedVolume(kPreMuteKey).value_or(1));
    core().data().set(kPreMuteKey, nullptr);
    core().data().set(kMutedKey, false);
}

std::optional<bool> Audio::isMuted() const {
    const Value value = core().data().get(kMutedKey);
    // Anything but a stored boolean counts as no answer, which callers here treat as not muted.
    return value.is_boolean() ? std::optional<bool>(value.get<bool>()) : std::nullopt;
}

bool Audio::toggleMute() {
    if (isMuted().value_or(false)) {
        unmute();
    } else {
        mute();
    }
    return isMuted().value_or(false);
}

void Audio::setVolume(double volume) {
    engine::audio().setVolume(volume);
    core().data().set(kVolumeKey, volume);
}

double Audio::getVolume() const {
    return engine::audio().getVolume();
}

}  // namespace vesk
