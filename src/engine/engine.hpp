// The engine's whole interface for game code.
#pragma once
#include "engine/audio.hpp"
#include "engine/backend.hpp"
#include "engine/core.hpp"
#include "engine/dispatch.hpp"
#include "engine/display.hpp"
#include "engine/events.hpp"
#include "engine/log.hpp"
#include "engine/scenes.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"
#include "engine/widgets.hpp"
