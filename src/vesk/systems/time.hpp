// The optional time system `time`: the length of the last frame in frames of the configured rate, and
// the average frame rate since the system was created.
#pragma once
#include <cstdint>
#include <optional>

#include "vesk/vesk.hpp"

namespace vesk {

class Time : public System {
public:
    Time();
    void enterFrame();  // once per frame, before every system's update
    double delta() const { return dt_; }
    std::optional<double> fps() const { return fps_; }  // unset until the first frame
    void destroy() override;

private:
    double dt_ = 0;
    double previousTime_ = 0;  // the engine clock at the last frame, ms
    double fpsFactor_;         // one frame at the configured rate, ms
    std::uint64_t frames_ = 0;
    double start_;  // wall clock at creation, whole seconds
    std::optional<double> fps_;
};

}  // namespace vesk
