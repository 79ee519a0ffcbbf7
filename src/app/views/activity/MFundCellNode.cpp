/*
 * Shows one reward of the monthly fund and lets the player claim it or look at it. setData draws
 * the cell from its row, and the row's state steers the rest: 1 can be claimed, 2 is taken,
 * anything else only shows information. A claim goes from onTouched to the server link and returns
 * to onSvrCallback, which updates the cell's own copy of the row before telling the others.
 */
#include "app/views/activity/MFundCellNode.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityPage.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kRedPointAt[2] = {100, 120};

}  // namespace

MFundCellNode::MFundCellNode() { setName("MFundCellNode"); }

// Clears the holder first, so filling it again does not stack icons. The name "icon" matters:
// onTouched finds the icon by it.
void MFundCellNode::showReward(platform::Node& holder, const Json& row, bool infoOnTouch) {
    holder.removeAllChildren();
    auto icon = c_Base::createNode_ccs("c_Icon");
    if (!icon) return;
    icon->setName("icon");
    holder.addChild(icon);
    if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
        view->setItemId(JsonField::wholeOr(row, "objId", 0), c_Icon::ShowNoName);
        view->setCount(static_cast<double>(JsonField::wholeOr(row, "objNum", 0)));
        if (infoOnTouch) view->enableIconClick();
    }
}

int64_t MFundCellNode::state() const { return JsonField::wholeOr(_row, "state", 0); }

bool MFundCellNode::hasRedPoint() const { return _redPoint && _redPoint->isVisible(); }

void MFundCellNode::setData(const Json& row) {
    _row = row;
    setText("Text_1", texts::get(kTextDay, JsonField::wholeOr(_row, "days", 0)));
    // The icon gets no tap of its own here, because the panel takes the touch and onTouched
    // decides between claim and information.
    if (auto holder = part("ProjectNode_1")) showReward(*holder, _row, false);
    const int64_t s = state();
    show("Image_2", s == 2);
    show("Image_3", s == 2);
    if (auto panel = part("Panel_1")) {
        // The point is made once and then only shown or hidden, so repeated setData calls do not
        // add more of them.
        if (!_redPoint) _redPoint = lazy::addRedPoint(panel, {kRedPointAt[0], kRedPointAt[1]});
        if (_redPoint) _redPoint->setVisible(s == 1);
        if (auto touch = std::dynamic_pointer_cast<platform::ui::Widget>(panel)) {
            lazy::scaleBtn(touch, 1.1f);
            touch->setTouchEnabled(true);
            touch->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTouched(); }));
        }
    }
}

void MFundCellNode::onTouched() {
    if (state() == 1) {
        // "slot" carries the row's id, not its day. The state stays 1 until the answer arrives.
        if (!g_svrManager) return;
        g_svrManager->s_httpRequest("takeMonthFundAward", whileAlive([this](const Json&, const std::string&) {
                                        onSvrCallback();
                                    }),
                                    Json{{"slot", JsonField::wholeOr(_row, "id", 0)},
                                         {"actID", JsonField::wholeOr(_row, "actID", 0)}});
        return;
    }
    auto panel = part<platform::ui::Widget>("Panel_1");
    // The panel rests after an information tap and wakes after kTouchAgainSeconds, so quick taps
    // do not open the information repeatedly.
    if (panel) panel->setTouchEnabled(false);
    if (g_tipManager) {
        if (auto holder = part("ProjectNode_1"))
            if (auto icon = holder->getChildByName("icon"))
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get()))
                    if (auto data = view->getData()) g_tipManager->showIconClick(data);
    }
    // The timer holds the panel itself and not the cell, so it needs nothing from the cell when it
    // fires.
    delayCall(kTouchAgainSeconds, [panel] {
        if (panel) panel->setTouchEnabled(true);
    });
}

void MFundCellNode::onSvrCallback() {
    // The redraw drops this cell: it stays until done.
    auto self = shared_from_this();
    // The copy is marked taken first, so a tap from here on shows information and sends no second
    // claim.
    _row["state"] = 2;
    show("Image_2", true);
    show("Image_3", true);
    if (_redPoint) _redPoint->setVisible(false);
    ActivityPage::changed(JsonField::wholeOr(_row, "actID", 0));
    // Comes last, because the refresh may rebuild the list and remove this cell from it.
    if (_refresh) _refresh();
}
