// The sound system: named sounds by format.
#include "vesk/systems/sound.hpp"

#include "engine/log.hpp"
#include "vesk/systems/audio.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {

// Keeps sounds by name and then by format, each slot holding either a loaded sound or a path to
// load on first use. add fills a slot, get turns a lazy one into a loaded one, play goes through
// get, and remove and destroy release what was loaded. The general volume is stored in the core's
// data whenever it is set, and starting up applies the stored value again.
void Sound::postInit() {
    if (const auto volume = storedVolume(kVolumeKey)) {
        setVolume(*volume);
    }
}

void Sound::add(const std::string& name, const std::string& path, engine::Dir baseDir, bool lazyLoading) {
    const auto format = Utils::getExtensionFromFilename(path);
    if (!format) {
        engine::print("WARNING: sound \"" + name + "\": \"" + path + "\" has no file extension");
        return;
    }
    auto& formats = sounds_[name];
    // The slot is about to be overwritten, so a sound already loaded there is released first; a
    // lazy slot has nothing to release.
    if (const auto* old = std::get_if<engine::SoundRef>(&formats[*format]); old && *old) {
        auto released = *old;
        engine::audio().dispose(released);
    }
    if (lazyLoading) {
        // The file is not opened yet, so a wrong path shows only at the first get.
        formats[*format] = Lazy{path, baseDir};
        return;
    }
    auto sound = engine::audio().loadSound(path, baseDir);
    if (sound) {
        formats[*format] = std::move(sound);
    } else {
        // A failed load leaves no slot behind, so get finds nothing instead of an empty sound.
        formats.erase(*format);
    }
}

engine::SoundRef Sound::get(const std::string& name, const std::optional<std::string>& format) {
    const auto byName = sounds_.find(name);
    if (byName == sounds_.end()) {
        return nullptr;
    }
    auto& formats = byName->second;
    const auto it = formats.find(format.value_or(defaultFormat_));
    if (it == formats.end()) {
        return nullptr;
    }
    if (const auto* lazy = std::get_if<Lazy>(&it->second)) {
        auto sound = engine::audio().loadSound(lazy->path, lazy->baseDir);
        if (!sound) {
            // The failed slot is dropped, so later calls do not try the load again until the sound
            // is added anew.
            formats.erase(it);
            return nullptr;
        }
        // Replaces the lazy entry, so later calls share this sound instead of loading it again.
        it->second = sound;
    }
    return std::get<engine::SoundRef>(it->second);
}

bool Sound::remove(const std::string& name, const std::optional<std::string>& format) {
    const auto byName = sounds_.find(name);
    if (byName == sounds_.end()) {
        return false;
    }
    auto& formats = byName->second;
    bool released = false;
    for (auto it = formats.begin(); it != formats.end();) {
        if (format && it->first != *format) {
            ++it;
            continue;
        }
        // A lazy slot that was never loaded has nothing to dispose of but still counts as removed.
        if (auto* sound = std::get_if<engine::SoundRef>(&it->second)) {
            engine::audio().dispose(*sound);
        }
        it = formats.erase(it);
        released = true;
    }
    // destroy relies on this: it removes the first name until none is left and would never end if
    // empty names stayed.
    if (formats.empty()) {
        sounds_.erase(byName);
    }
    return released;
}

int Sound::play(const std::string& name, PlayOptions options, const std::optional<std::string>& format) {
    engine::print(name);
    engine::print(format.value_or("(default format)"));
    const auto sound = get(name, format);
    // The caller's completion passes through as it is: with no pitch control there is no pitch to reset.
    const int channel = sound ? engine::audio().play(sound, std::move(options.play)) : 0;
    engine::print(std::to_string(channel));
    // The volume belongs to a channel, so it can be set only once play has given one; 0 means that
    // nothing is playing.
    if (channel != 0 && options.volume) {
        engine::audio().setVolume(*options.volume, channel);
    }
    return channel;
}

void Sound::setVolume(double volume) {
    for (int channel = kLowestChannel; channel <= kHighestChannel; ++channel) {
        engine::audio().setVolume(volume, channel);
    }
    core().data().set(kVolumeKey, volume);
}

double Sound::getVolume() const {
    // One channel can answer for all because setVolume gives every channel the same value.
    return engine::audio().getVolume(kLowestChannel);
}

void Sound::destroy() {
    while (!sounds_.empty()) {
        remove(sounds_.begin()->first);
    }
}

}  // namespace vesk
