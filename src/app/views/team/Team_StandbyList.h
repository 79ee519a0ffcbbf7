#pragma once
// The standby row of an earlier team screen, mixed into a host view: the five icons of
// "Panel_DaiZhan" behave as standby slots at the role level; a touch that ends on an
// icon's frame chooses that slot and asks for its replacement, and a locked slot says the
// level that opens it. A finger that moves more than 30 points drags the host's icon.
#include <memory>

#include "app/views/team/TeamListHost.h"
#include "platform/core/Geometry.h"
#include "platform/ui/Widget.h"

class PetIcon;

namespace platform {
class Node;
}

class Team_StandbyList : public virtual TeamListHost {
public:
    static constexpr int kStandbySlots = 5;
    static constexpr float kDragThreshold = 30;

    void initStandbyList(std::shared_ptr<platform::Node> baseNode);
    // The drag handler of the row: true while the touch is a drag.
    bool onStandbyTouch(platform::ui::Widget::TouchEventType type, platform::Vec2 worldPoint);

    PetIcon* standbyIcon(int position) const;

private:
    void onStandbyIconTouched(int position);

    std::weak_ptr<platform::Node> _standbyBaseNode;
    std::weak_ptr<platform::Node> _standbyIcons[kStandbySlots];
    platform::Vec2 _dragStart;
    bool _dragging = false;
};
