/*
 * Shows a row of reward icons under a banner and takes itself away. The constructor lays out the
 * icons, show pops the node in, and then the type decides: the timed banner starts its count in
 * onEnter and ends through rmSelf, the other waits in onTouch_ for a tap and calls hide.
 */
#include "app/tips/STipGetReward.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/tips/BaseMessageTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Scale9Sprite.h"

using platform::Json;

STipGetReward::STipGetReward(const Json& list, int showType, bool withMask) : _showType(showType) {
    // The banner that goes by itself lays no mask unless asked, so taps reach the screen.
    if (_showType != tShowContinue && !withMask && _touchNode) {
        _touchNode->removeFromParent();
        _touchNode.reset();
    }
    auto root = loadContent(kLayout, static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2);
    if (!root) return;
    // Entries past the fifth are not shown, and anything but an array counts as empty, which hides
    // every icon.
    const size_t n = list.is_array() ? std::min<size_t>(list.size(), kMaxShown) : 0;
    const float centre = screenCentre().x;
    for (size_t i = 1; i <= kMaxShown; ++i) {
        auto node = part("icon" + std::to_string(i));
        if (!node) continue;
        if (i > n) {
            node->setVisible(false);
            continue;
        }
        c_Base::createNodeFromNode_ccs(node, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) {
            const Json& entry = list[i - 1];
            icon->setItemId(platform::JsonField::wholeOr(entry, "id", 0), c_Icon::ShowOnlyNameBottom);
            icon->setCount(platform::JsonField::numberOr(entry, "count", 0));
        }
        // Icons sit symmetrically about the centre: with n = 3 the offsets are -120, 0 and 120,
        // with n = 2 they are -60 and 60. ADPAT_OFFSET_X is taken off afterwards.
        const float x = centre + (static_cast<float>(i) - (static_cast<float>(n) + 1) / 2) * kSpacing -
                        static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
        node->setPosition(x, kRowY);
    }
    if (auto bannerNode = part("nodeBg")) {
        auto banner = BaseMessageTip::create(bannerNode);
        banner->setContent(texts::get(117039), _showType == tShowContinue);
    }
    if (auto panel = part("Panel_Effect"))
        if (auto effect = getAnim("scene", "eft_ui_43")) panel->addChild(effect);
}

void STipGetReward::onEnter() {
    TipBase::onEnter();
    // Counted from the banner's arrival on the stage; leaving it cancels the count.
    if (_showType != tShowContinue && !_counting) {
        // The flag lets only the first entry start a count, so entering the stage again cannot
        // queue a second removal.
        _counting = true;
        delayCall(kStaySeconds, [this] { rmSelf(); });
    }
}

void STipGetReward::show() {
    // The banner pops in without the dialogs' open sound.
    if (!_node) return;
    _node->setScale(0.1f);
    _node->runAction(platform::Sequence::create({platform::ScaleTo::create(0.2f, 1.1f), platform::ScaleTo::create(0.05f, 1.0f)}));
}

// Only the waiting type answers touches. It closes on release, not on press, and returns true for
// BEGAN alone.
bool STipGetReward::onTouch_(TouchType type) {
    if (_showType != tShowContinue) return false;
    if (type == TouchType::ENDED) hide();
    return type == TouchType::BEGAN;
}

// Shrinks the banner and removes it when the shrinking ends; without a node there is nothing to
// animate, so it is removed at once. Running actions are stopped first, otherwise an unfinished
// pop-in would work against the shrinking on the same scale.
void STipGetReward::rmSelf() {
    if (!_node) {
        removeFromParent();
        return;
    }
    _node->stopAllActions();
    _node->runAction(platform::Sequence::create(
        {platform::ScaleTo::create(0.1f, 0.1f), platform::CallFunc::create(whileAlive([this] { removeFromParent(); }))}));
}
