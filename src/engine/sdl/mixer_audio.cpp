// SDL_mixer sound device. SDL_mixer reports a finished channel on its audio thread: the report is queued
// with the id of the play it belongs to and handed to the engine on the main thread, and only when that
// play is still the channel's current one (stops the engine asked for are not reported back).
#include "engine/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/log.hpp"

namespace engine::sdl {

namespace {
// SDL_mixer's callback is a plain function without a context argument, so it finds the device
// through this pointer. It is atomic because the main thread sets and clears it while the audio
// thread reads it.
std::atomic<MixerAudio*> current{nullptr};
// Set when this code started SDL's audio itself, so the destructor does not shut down a subsystem
// that somebody else started.
bool ownsAudioSubsystem = false;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped first.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// SDL_mixer converts a chunk to the device's format when loading it, so the device's format gives
// the length: 16-bit stereo has 4 bytes a frame, and 176400 bytes at 44100 Hz last 1000 ms.
// Returns 0 when the format is not known.
double chunkLengthMs(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return bytesPerFrame > 0 ? 1000.0 * chunk->alen / bytesPerFrame / freq : 0;
}
}  // namespace

// A steady clock, so changing the system time neither ends a silent sound early nor delays it.
double MixerAudio::nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Without a sound device the object stays silent: sounds still load and start, and pump() ends
// them by the clock, so a game waiting for the end of a sound goes on.
MixerAudio::MixerAudio() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            print(std::string("Audio: no sound device (") + SDL_GetError() + "): running silent");
            return;
        }
        ownsAudioSubsystem = true;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        print(std::string("Audio: no sound device (") + Mix_GetError() + "): running silent");
        return;
    }
    Mix_AllocateChannels(Audio::kChannels);
    current = this;
    wakeEventType();  // registered here, on the main thread, before the audio thread can ask
    Mix_ChannelFinished(&MixerAudio::onChannelDone);
    // Set last, so each early return above leaves the object silent.
    silent_ = false;
}

MixerAudio::~MixerAudio() {
    // Channels stop before the chunks they play are freed. The callback is removed next, and only
    // then is `current` cleared and the device closed.
    for (int ch = 1; ch <= Audio::kChannels; ++ch) halt(ch);
    for (auto& [key, loaded] : loaded_) {
        if (loaded->chunk) Mix_FreeChunk(loaded->chunk);
    }
    loaded_.clear();
    if (!silent_) {
        Mix_ChannelFinished(nullptr);
        current = nullptr;
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (ownsAudioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem = false;
    }
}

// Runs on the audio thread, or within Mix_HaltChannel on the calling thread. It therefore just
// queues the channel with its present play id and wakes the main loop; pump() does the rest. The
// mixer counts channels from 0, the engine from 1.
void MixerAudio::onChannelDone(int mixerChannel) {
    MixerAudio* self = current.load();
    const int ch = mixerChannel + 1;
    if (!self || ch < 1 || ch > Audio::kChannels) return;
    {
        std::lock_guard<std::mutex> lock(self->finishedMutex_);
        self->finished_.emplace_back(ch, self->playIds_[ch].load());
    }
    // The main loop may be asleep until its next timer: the end is handed over now, not then.
    SDL_Event wake{};
    wake.type = wakeEventType();
    if (wake.type != 0) SDL_PushEvent(&wake);
}

std::uint32_t MixerAudio::wakeEventType() {
    static const std::uint32_t type = [] {
        const Uint32 t = SDL_RegisterEvents(1);
        // SDL returns -1 when no event types are left. That becomes 0, and the callback then
        // pushes no event.
        return t == static_cast<Uint32>(-1) ? 0u : t;
    }();
    return type;
}

// Gives the main loop the time until the next silent sound ends, so it can sleep that long. With a
// real device there is nothing to wait for, as the callback wakes the loop. Paused and endless
// sounds are left out; an overdue one gives 0.
std::optional<double> MixerAudio::nextSilentEndIn() const {
    if (!silent_) return std::nullopt;
    std::optional<double> next;
    const double now = nowMs();
    for (int ch = 1; ch <= Audio::kChannels; ++ch) {
        const Channel& c = channels_[ch];
        if (!c.activeId || c.paused || c.silentEndsAt < 0) continue;
        const double in = std::max(0.0, c.silentEndsAt - now);
        if (!next || in < *next) next = in;
    }
    return next;
}

void MixerAudio::pump() {
    std::vector<std::pair<int, std::uint32_t>> done;
    {
        // The queue is taken over in one swap and the lock released before anything is handled:
        // halt() can run the callback at once, and that takes the same lock.
        std::lock_guard<std::mutex> lock(finishedMutex_);
        done.swap(finished_);
    }
    for (const auto& [ch, id] : done) {
        Channel& c = channels_[ch];
        if (id == 0 || c.activeId != id) continue;  // stopped or restarted since
        // The channel is cleared before the engine hears of the end, so the engine may start the
        // next sound on it from within the call.
        halt(ch);
        audio().channelFinished(ch);
    }
    if (silent_) {
        const double now = nowMs();
        for (int ch = 1; ch <= Audio::kChannels; ++ch) {
            Channel& c = channels_[ch];
            if (c.activeId && !c.paused && c.silentEndsAt >= 0 && now >= c.silentEndsAt) {
                halt(ch);
                audio().channelFinished(ch);
            }
        }
    }
}

bool MixerAudio::load(Sound& sound, const std::string& fullPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) return false;
    auto loaded = std::make_unique<Loaded>();
    loaded->path = fullPath;
    if (sound.stream || silent_) {
        // Streams are decoded when they start; checking the file now keeps a bad one from loading.
        const double length = mediaLengthMs(fullPath);
        // A length of 0 means unknown and is accepted; only a file that cannot be opened or has no
        // sound is refused.
        if (length < 0) return false;
        sound.durationMs = length;
    } else {
        loaded->chunk = Mix_LoadWAV(fullPath.c_str());
        if (!loaded->chunk) {
            print("Audio: cannot decode " + fullPath + ": " + Mix_GetError());
            return false;
        }
        sound.durationMs = chunkLengthMs(loaded->chunk);
    }
    // The handle is the object's address, which is also its key in the map. start() and unload()
    // look it up there before using it, so a handle no longer in the map is turned away.
    sound.handle = loaded.get();
    loaded_.emplace(loaded.get(), std::move(loaded));
    return true;
}

void MixerAudio::unload(Sound& sound) {
    auto* loaded = static_cast<Loaded*>(sound.handle);
    sound.handle = nullptr;
    if (!loaded || !loaded_.count(loaded)) return;
    // A chunk must not be freed while a channel plays it. A stream has no shared chunk: its
    // channel owns the one it plays, so it can play on after the unload.
    for (int ch = 1; ch <= Audio::kChannels; ++ch) {
        if (loaded->chunk && channels_[ch].chunk == loaded->chunk) halt(ch);
    }
    if (loaded->chunk) Mix_FreeChunk(loaded->chunk);
    loaded_.erase(loaded);
}

// Clears the channel in a fixed order: the id changes first, so that the report from
// Mix_HaltChannel matches no play; the mixer stops next; the owned chunk is freed last, when
// nothing reads it any more.
void MixerAudio::halt(int channel) {
    if (!valid(channel)) return;
    Channel& c = channels_[channel];
    c.activeId = 0;
    // If play 2 is halted, the id becomes 3 and the report carries 3. The next start makes it 4,
    // so pump() finds no match and drops the report.
    ++playIds_[channel];  // a report of this halt belongs to no play
    if (!silent_) Mix_HaltChannel(channel - 1);
    if (c.owned) Mix_FreeChunk(c.owned);
    c = Channel{};
}

// Whatever plays on the channel is halted first, even if the new sound then fails to start.
// `loops` counts the repeats after the first run, and a negative value plays without end.
bool MixerAudio::start(int channel, Sound& sound, int loops, double fadeInMs) {
    if (!valid(channel)) return false;
    halt(channel);
    auto* loaded = static_cast<Loaded*>(sound.handle);
    if (!loaded || !loaded_.count(loaded)) return false;
    Channel& c = channels_[channel];
    c.loops = loops;
    if (silent_) {
        c.activeId = ++playIds_[channel];
        c.silentLength = sound.durationMs;
        // A sound of 2000 ms with 2 loops ends after 6000 ms. An endless one, or one of unknown
        // length, gets -1, and pump() leaves it running until it is stopped.
        c.silentEndsAt = loops < 0 || sound.durationMs <= 0 ? -1 : nowMs() + sound.durationMs * (loops + 1);
        return true;
    }
    Mix_Chunk* chunk = loaded->chunk;
    if (!chunk) {
        // A stream is decoded for this play; the channel owns the chunk and halt() frees it.
        chunk = c.owned = Mix_LoadWAV(loaded->path.c_str());
        if (!chunk) {
            print("Audio: cannot decode " + loaded->path + ": " + Mix_GetError());
            return false;
        }
    }
    c.chunk = chunk;
    // The id is set before the mixer starts, so even a very short sound that ends at once reports
    // the right play.
    c.activeId = ++playIds_[channel];
    const int fade = static_cast<int>(std::lround(fadeInMs));
    const int r = fade > 0 ? Mix_FadeInChannel(channel - 1, chunk, loops, fade) : Mix_PlayChannel(channel - 1, chunk, loops);
    if (r < 0) {
        print(std::string("Audio: cannot play on channel ") + std::to_string(channel) + ": " + Mix_GetError());
        halt(channel);
        return false;
    }
    return true;
}

void MixerAudio::stop(int channel) {
    halt(channel);
}

void MixerAudio::pause(int channel) {
    if (!valid(channel) || channels_[channel].paused) return;
    channels_[channel].paused = true;
    channels_[channel].pausedAt = nowMs();
    if (!silent_) Mix_Pause(channel - 1);
}

void MixerAudio::resume(int channel) {
    if (!valid(channel) || !channels_[channel].paused) return;
    Channel& c = channels_[channel];
    c.paused = false;
    // The end moves back by the time spent paused: due at 6000, paused at 5000 and resumed at
    // 9000, the sound now ends at 10000.
    if (c.silentEndsAt >= 0) c.silentEndsAt += nowMs() - c.pausedAt;
    if (!silent_) Mix_Resume(channel - 1);
}

void MixerAudio::rewind(int channel) {
    if (!valid(channel)) return;
    Channel& c = channels_[channel];
    if (!c.activeId) return;
    if (silent_) {
        // When paused, the count starts from the moment of the pause, because resume() later adds
        // the paused time; the full length then remains.
        if (c.silentEndsAt >= 0) c.silentEndsAt = (c.paused ? c.pausedAt : nowMs()) + c.silentLength * (c.loops + 1);
        return;
    }
    if (!c.chunk) return;
    // Does not use halt(), which would free an owned chunk and forget the loops and the pause. The
    // ids change as they do there, so the report of the stopped run matches no play.
    c.activeId = 0;
    ++playIds_[channel];
    Mix_HaltChannel(channel - 1);
    c.activeId = ++playIds_[channel];
    Mix_PlayChannel(channel - 1, c.chunk, c.loops);
    // Starting a channel also lifts its pause in the mixer, so a paused channel has to be paused
    // again.
    if (c.paused) Mix_Pause(channel - 1);
}

void MixerAudio::fadeOut(int channel, double ms) {
    if (!valid(channel)) return;
    // The engine stops the channel when the fade is over; the mixer's own end is not reported.
    channels_[channel].activeId = 0;
    // The channel's chunk is kept, as the mixer still reads it during the fade; the next halt()
    // frees it if the channel owns it.
    if (!silent_) Mix_FadeOutChannel(channel - 1, static_cast<int>(std::lround(ms)));
}

void MixerAudio::setVolume(int channel, double volume) {
    if (valid(channel) && !silent_) Mix_Volume(channel - 1, mixerVolume(volume));
}

void MixerAudio::setMasterVolume(double volume) {
    if (!silent_) Mix_MasterVolume(mixerVolume(volume));
}

}  // namespace engine::sdl
