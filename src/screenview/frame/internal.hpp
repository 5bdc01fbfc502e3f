// Helpers shared by the frame's own files (not part of the screen's public surface).
#pragma once
#include "screenview/frame/screenview.hpp"

namespace screenview::detail {

// Adds the handler as the object's tap or touch listener under the handler's name.
void bindTap(const engine::ObjectRef& object, const TapHandler& handler);
void bindTouch(const engine::ObjectRef& object, const TouchHandler& handler);
// Stores the object as the group's field id (and, when asked, as the object's own id).
void storeId(const engine::GroupRef& group, const engine::ObjectRef& object, const std::string& id,
             bool setObjectId);
// A picture stretched to a rectangle, anchored at (anchorX, anchorY) of it at (x, y).
engine::Ref<engine::Image> placeImage(const engine::GroupRef& group, const std::string& file, double x,
                                      double y, double width, double height, double anchorX, double anchorY);

}  // namespace screenview::detail
