// What the loaders of locations 191 to 256 share: each area's ambience with its border calls, and the
// two ways an overlay picture is placed.
#pragma once
#include <string>

#include "screenview/locations/location.hpp"

namespace screenview::last_area {

// The ambience start request of the location's area, with the border calls that end a neighbour's
// ambience in their order. Locations without ambience (193, 240's start, 241, 249, 250) request nothing.
void areaAmbience(int location);

// An overlay stored under its file name without ".png": spread over the play area as a layer of the
// location's picture, or in a box of its own.
engine::Ref<engine::Image> layer(const engine::GroupRef& g, const std::string& stem);
engine::Ref<engine::Image> overlay(const engine::GroupRef& g, const std::string& stem, Box box);

}  // namespace screenview::last_area
