// The optional audio system `audio`: the master volume and a mute switch, kept in the data store
// ("vesk-audio-volume", "vesk-audio-muted", "vesk-audio-preMuteVolume") so that they survive restarts.
#pragma once
#include <optional>

#include "vesk/vesk.hpp"

namespace vesk {

// A volume the data store holds under the key, when it holds a number there (a console line when it
// holds anything else).
std::optional<double> storedVolume(const char* key);

class Audio : public System {
public:
    static constexpr char kVolumeKey[] = "vesk-audio-volume";
    static constexpr char kMutedKey[] = "vesk-audio-muted";
    static constexpr char kPreMuteKey[] = "vesk-audio-preMuteVolume";

    Audio() : System("audio") {}
    void postInit() override;  // the stored volume, then muted again when it was muted

    void mute();    // keeps the volume to come back to (unless already muted), then silence
    void unmute();  // back to the volume before the first mute (1 when none is kept)
    std::optional<bool> isMuted() const;  // nothing before the first mute
    bool toggleMute();                    // the new muted flag
    void setVolume(double volume);        // the master volume, kept in the store
    double getVolume() const;
};

}  // namespace vesk
