// The adapters that exist only by name, for games that name them in "vesk.ini": `cloud`, `facebook` and
// `twitter` have no service and no operations of their own.
#pragma once
#include "vesk/vesk.hpp"

namespace vesk {

class Cloud : public System {
public:
    Cloud() : System("cloud") {}
};

class Facebook : public System {
public:
    Facebook() : System("facebook") {}
};

class Twitter : public System {
public:
    Twitter() : System("twitter") {}
};

}  // namespace vesk
