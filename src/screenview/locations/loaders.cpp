// The loader table: every value of "scene" (locations "1".."256", dream scenes "d1".."d4") with its
// loader. Loaders still to be built are empty entries; asking for one logs it and builds nothing.
#include <cassert>

#include "engine/log.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

constexpr int kDreamSceneCount = 4;

// Each range of locations lists its loaders in its own file; a range may still be short.
LoaderRange (*const kRanges[])() = {
    trainLoaders, mineLoaders, facilityLoaders, sewerRiverLoaders, valleyLoaders, lastAreaLoaders,
};

std::vector<LoaderEntry> buildTable() {
    std::vector<LoaderEntry> table;
    table.reserve(kLocationCount + kDreamSceneCount);
    for (int n = 1; n <= kLocationCount; ++n) table.push_back({std::to_string(n), nullptr});
    for (auto range : kRanges) {
        const LoaderRange r = range();
        for (size_t i = 0; i < r.loaders.size(); ++i) {
            const int n = r.first + static_cast<int>(i);
            if (n >= 1 && n <= kLocationCount) table[n - 1].load = r.loaders[i];
        }
    }
    const std::vector<Loader> dreams = dreamLoaders();
    assert(dreams.size() == static_cast<size_t>(kDreamSceneCount));
    for (int d = 1; d <= kDreamSceneCount; ++d) table.push_back({"d" + std::to_string(d), dreams[d - 1]});
    return table;
}

}  // namespace

const std::vector<LoaderEntry>& loaderTable() {
    static const auto table = buildTable();
    return table;
}

const LoaderEntry* loaderEntry(const std::string& scene) {
    for (const auto& e : loaderTable()) {
        if (e.scene == scene) return &e;
    }
    return nullptr;
}

bool loadScene(const std::string& scene) {
    const LoaderEntry* e = loaderEntry(scene);
    if (!e) {
        engine::print("ERROR: \"" + scene + "\" names no location");
        return false;
    }
    if (!e->load) {
        engine::print("ERROR: the loader of \"" + scene + "\" is missing");
        return false;
    }
    e->load();
    return true;
}

bool loadScene(int location) { return loadScene(std::to_string(location)); }

}  // namespace screenview
