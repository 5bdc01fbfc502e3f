// The loader list of locations 191 to 256, in order from 191, and what their loaders share: the
// ambience of each area with the calls at its borders, and the placing of overlay pictures.
#include "audio/sound_controller.hpp"
#include "screenview/locations/last_area.hpp"

namespace screenview {

namespace last_area {

namespace {

struct Range {
    int from, to;  // inclusive
};

struct AmbienceRow {
    const char* sound;
    int channel;
    std::vector<Range> locations;
};

// A location in no row makes no start request (193, 240, 241, 249, 250).
const std::vector<AmbienceRow>& ambienceRows() {
    static const std::vector<AmbienceRow> rows = {
        {"OutdoorAmbience", 11, {{191, 192}, {194, 214}, {224, 229}, {235, 239}, {242, 242}}},
        {"PowerRoomAmbience", 13, {{215, 223}, {230, 234}, {243, 243}}},
        {"CavernAmbience", 11, {{244, 246}}},
        {"VentAmbience", 11, {{247, 248}, {254, 256}}},
        {"MachineRoomAmbient", 13, {{251, 253}}},
    };
    return rows;
}

// Where one area meets another, the loader ends the other area's ambience.
enum class Border { FadeBefore, FadeAfter, StopAfter };
struct BorderCall {
    int location;
    Border call;
    int channel;
};
constexpr BorderCall kBorders[] = {
    {208, Border::FadeAfter, 13},   // out of the bunker
    {215, Border::StopAfter, 11},   // into the bunker
    {230, Border::StopAfter, 11},   // into the garage
    {235, Border::FadeBefore, 13},  // out of the garage
    {240, Border::StopAfter, 11},   // the silent booth
};

const AmbienceRow* rowOf(int location) {
    for (const auto& row : ambienceRows()) {
        for (const auto& r : row.locations) {
            if (location >= r.from && location <= r.to) return &row;
        }
    }
    return nullptr;
}

void border(int location, bool afterStart) {
    auto& bank = sounds();
    for (const BorderCall& b : kBorders) {
        if (b.location != location) continue;
        if (b.call == Border::FadeBefore && !afterStart) bank.fadeOutAmbientSoundOnChannel(b.channel);
        if (b.call == Border::FadeAfter && afterStart) bank.fadeOutAmbientSoundOnChannel(b.channel);
        if (b.call == Border::StopAfter && afterStart) bank.cancelAmbientSoundOnChannel(b.channel);
    }
}

}  // namespace

void areaAmbience(int location) {
    border(location, false);
    if (const AmbienceRow* row = rowOf(location))
        sounds().playAmbientSoundOnChannel(row->sound, row->channel);
    border(location, true);
}

engine::Ref<engine::Image> layer(const engine::GroupRef& g, const std::string& stem) {
    return attachImageToGroupID(g, stem + ".png", stem);
}

engine::Ref<engine::Image> overlay(const engine::GroupRef& g, const std::string& stem, Box box) {
    return attachImgViewFromConstraints(stem + ".png", box, g, stem);
}

}  // namespace last_area

// clang-format off
LoaderRange lastAreaLoaders() {
    return {191,
            {
                // gondola and camp path
                loadScene191, loadScene192, loadScene193, loadScene194, loadScene195, loadScene196,
                loadScene197, loadScene198, loadScene199, loadScene200,
                // ruins, cellar and bunker entrance
                loadScene201, loadScene202, loadScene203, loadScene204, loadScene205, loadScene206,
                loadScene207, loadScene208, loadScene209, loadScene210, loadScene211, loadScene212,
                loadScene213, loadScene214,
                // bunker interior and lock views
                loadScene215, loadScene216, loadScene217, loadScene218, loadScene219, loadScene220,
                loadScene221, loadScene222, loadScene223, loadScene224, loadScene225, loadScene226,
                // fence, garage, car and medical tent
                loadScene227, loadScene228, loadScene229, loadScene230, loadScene231, loadScene232,
                loadScene233, loadScene234, loadScene235, loadScene236, loadScene237, loadScene238,
                loadScene239, loadScene240, loadScene241, loadScene242, loadScene243,
                // close-up views
                loadScene244, loadScene245, loadScene246, loadScene247, loadScene248, loadScene249,
                loadScene250, loadScene251, loadScene252, loadScene253, loadScene254, loadScene255,
                loadScene256,
            }};
}
// clang-format on

}  // namespace screenview
