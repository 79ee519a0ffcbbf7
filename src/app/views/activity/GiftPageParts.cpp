/*
 * Static helpers that work on layout nodes handed in by the caller, keep no state, and do nothing
 * for a null holder, so a page may pass a part its layout lacks.
 */
#include "app/views/activity/GiftPageParts.h"

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"

void GiftPageParts::makeIcon(const platform::NodePtr& holder) {
    if (!holder) return;
    c_Base::createNodeFromNode_ccs(holder, "c_Icon");
    if (auto* icon = c_Base::viewOf<c_Icon>(holder.get())) icon->enableIconClick();
}

// Needs makeIcon to have run on the holder first: without a c_Icon view only the visibility
// changes.
void GiftPageParts::showIcon(const platform::NodePtr& holder, int64_t id, double count) {
    if (!holder) return;
    holder->setVisible(id > 0);
    if (id <= 0) return;
    if (auto* icon = c_Base::viewOf<c_Icon>(holder.get())) {
        icon->setItemId(id, c_Icon::ShowOnlyNameBottom);
        icon->setCount(count);
    }
}

void GiftPageParts::addEffect(const platform::NodePtr& holder, const std::string& name) {
    if (!holder) return;
    auto effect = getAnim("scene", name);
    // An animation that cannot be made leaves the holder as it was.
    if (!effect) return;
    effect->setName("effect");
    effect->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
    holder->addChild(effect);
}
