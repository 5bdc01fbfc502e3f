// The sound bank `SoundController`: every effect and area ambience of play by name, on channels with
// fixed roles. The bank's state belongs to the module, shared by every instance.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.hpp"

namespace audio {

// Channel roles.
namespace channels {
inline constexpr std::array<int, 5> kPool = {1, 2, 3, 4, 20};  // one-shot effects, pool slots 1..5
inline constexpr int kLoop = 6;                                // one looping effect
inline constexpr int kLoop2 = 7;                               // second loop: only faded out
inline constexpr int kDiscrete = 8;                            // one-shot, never restarted while playing
inline constexpr int kMusic = 10;                              // in-game music (music player)
inline constexpr int kAmbience1 = 11, kAmbience2 = 12, kAmbience3 = 13;
inline constexpr int kTitleMusic = 15;  // title music, and the camera shutter
inline constexpr int kShutter = 15;
inline constexpr int kFilm = 16;  // the sound track of a film
}  // namespace channels

// Effect, loop, ambience and film channels play at the sound setting divided by this.
inline constexpr double kSoundDivisor = 150;

// One sound of the bank: its name and its file in the resources.
struct SoundEntry {
    std::string_view name;
    std::string_view file;
};
// The 337 sounds, in the bank's order.
const std::vector<SoundEntry>& soundTable();
std::string soundFileFor(std::string_view name);  // "" for a name outside the table

class SoundController {
public:
    // Loads the sounds (once per run: a later entry keeps what is still loaded) and sets the volumes.
    void init(double soundSetting);

    bool playSound(const std::string& name, int slots = 5);
    void playLoopSound(const std::string& name);
    bool isLoopPlaying() const;
    void cancelLoopSound();
    void cancelLoopSoundWithFade();
    void cancelLoopSound2WithFade();
    void playSoundDiscreteChannel(const std::string& name);
    void playAmbientSoundOnChannel(const std::string& name, int channel);
    void cancelAmbientSoundOnChannel(int channel);
    void fadeOutAmbientSoundOnChannel(int channel);
    void fadeOutAmbientSoundOnChannelWithVal(int channel, double ms);

    double soundSetting() const;
    double effectVolume() const;   // sound setting / 150
    std::string loopName() const;  // "nil" when no loop is set
    std::string loop2Name() const;
    // The loaded sound of a name (nullptr when missing or not loaded).
    static engine::SoundRef sound(const std::string& name);
    static std::size_t loadedCount();
};

}  // namespace audio
