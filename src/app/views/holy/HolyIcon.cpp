/*
 * Stacks the relic's frame, common icon, type badge and red point in one node and shrinks the
 * whole. Pictures the helper can't supply are left out, and the red point is added only when the
 * relic's row is found.
 */
#include "app/views/holy/HolyIcon.h"

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "managers/HolyManager.h"
#include "managers/UIHelper.h"

namespace holy {

std::shared_ptr<HolyIcon> HolyIcon::create(int64_t holyTypeID) {
    auto node = std::make_shared<HolyIcon>();
    // build calls shared_from_this, which needs the shared_ptr made above, so this work can't move
    // into the constructor.
    node->build(holyTypeID);
    return node;
}

void HolyIcon::build(int64_t holyTypeID) {
    _holyTypeID = holyTypeID;
    setName("HolyIcon");
    _icon = c_Base::create("c_Icon");
    if (!_icon) _icon = platform::Node::create();  // the strip keeps its place
    if (auto* view = c_Base::viewOf<c_Icon>(_icon.get())) view->setItemId(holyTypeID, c_Icon::ShowOnlyNameBottom);
    addChild(_icon);
    if (g_uiHelper) {
        if (auto frame = g_uiHelper->getHolyIconFrame(holyTypeID))
            if (auto sprite = platform::Sprite::create(*frame)) {
                // Behind the icon and a little larger: the frame's picture is opaque, and
                // drawn over the icon it would hide the relic's art.
                sprite->setName("holyFrame");
                // With the node's own scale the frame ends at 1.12 * 0.9 = 1.008 of its picture
                // size.
                sprite->setScale(kFrameScale);
                addChild(sprite, -1);
            }
        if (auto badge = g_uiHelper->getHolyTypeIcon(holyTypeID))
            if (auto sprite = platform::Sprite::create(*badge)) {
                sprite->setName("holyType");
                sprite->setScale(kBadgeScale);
                sprite->setPosition(-kCorner, kCorner);
                addChild(sprite, 2);
            }
    }
    const auto row = g_holyManager ? g_holyManager->getHolyItem(holyTypeID) : std::nullopt;
    if (row) {
        _redPoint = lazy::addRedPoint(shared_from_this(), platform::Vec2(kCorner, kCorner), 3);
        // The point is kept even when hidden; its visibility is decided once, here.
        if (_redPoint) _redPoint->setVisible(g_holyManager->isHolyComposable(*row));
    }
    setScale(kScale);
}

}  // namespace holy
