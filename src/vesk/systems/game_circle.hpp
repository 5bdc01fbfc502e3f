// The optional Kindle game-network adapter `gameCircle`: a placeholder with no operations of its own.
#pragma once
#include "vesk/vesk.hpp"

namespace vesk {

class GameCircle : public System {
public:
    GameCircle() : System("gameCircle") {}
};

}  // namespace vesk
