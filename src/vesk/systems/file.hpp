// The optional file system `file`: whether a file exists in one of the sandboxed directories.
#pragma once
#include <string>

#include "engine/core.hpp"
#include "vesk/systems/utils.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class File : public System {
public:
    File() : System("file") {}
    // Only inside the directory: a path that is absolute or climbs out of it gives false.
    static bool exists(const std::string& path, engine::Dir dir = engine::Dir::Documents) {
        return Utils::fileExists(path, dir);
    }
};

}  // namespace vesk
