/*
 * Fills one row of the fund list from its JSON and sends the claim for that step. claimable()
 * decides both the button's state when the row is built and whether a press goes out, so the two
 * follow one rule. The row's `index` picks the branch throughout: 1, which is also the default, is
 * a rebate and any other value a welfare step. After the answer a rebate leaves the redraw to the
 * page's callback, while a welfare step updates its own row and widgets.
 */
#include "app/views/activity/OpenServiceFundCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/activity/OpenServiceFund.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

OpenServiceFundCell::OpenServiceFundCell(Json row, std::function<void()> refresh)
    : _row(std::move(row)), _refresh(std::move(refresh)) {
    setName("OpenServiceFundCell");
}

bool OpenServiceFundCell::claimable() const {
    if (_row.value("isDraw", false)) return false;
    if (JsonField::wholeOr(_row, "index", 1) == 1) {
        // Without a player model the level counts as 0, so a rebate that needs level 1 or more
        // stays locked.
        const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
        return _row.value("isFund", false) && level >= JsonField::wholeOr(_row, "level", 0);
    }
    // The welfare test is fundNum >= buyerNum written as a difference: 48 buyers against 50 needed
    // gives -2 and stays locked, 50 gives 0 and opens.
    return JsonField::wholeOr(_row, "fundNum", 0) - JsonField::wholeOr(_row, "buyerNum", 0) >= 0;
}

void OpenServiceFundCell::init() {
    const bool rebate = JsonField::wholeOr(_row, "index", 1) == 1;
    // Both label sets sit in the same layout, so each branch has to hide the other's.
    for (const char* name : {"lblLevel_1", "lblLevel_2", "lblLevel_3"}) show(name, rebate);
    for (const char* name : {"lblBuy_1", "lblBuy_2", "lblBuy_3"}) show(name, !rebate);
    if (rebate) {
        setText("lblLevel_1", texts::get(kTextLevel));
        setText("lblLevel_2", std::to_string(JsonField::wholeOr(_row, "level", 0)) + texts::get(kTextLevelSuffix));
        setText("lblLevel_3", texts::get(kTextToClaim));
        // lineUp measures the labels' widths, so it has to run after their texts are set.
        lineUp("lblLevel_1", "lblLevel_2", "lblLevel_3");
        setText("lblTitle", std::to_string(JsonField::wholeOr(_row, "diamond", 0)) +
                                texts::get(OpenServiceFund::kTextDiamondUnit));
    } else {
        setText("lblBuy_1", texts::get(kTextBuyers));
        setText("lblBuy_2", std::to_string(JsonField::wholeOr(_row, "buyerNum", 0)));
        setText("lblBuy_3", texts::get(kTextToClaim));
        lineUp("lblBuy_1", "lblBuy_2", "lblBuy_3");
        setText("lblTitle", JsonField::textOr(_row, "title", ""));
    }
    if (auto holder = part("ProjectNode"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setName("icon");
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                // A rebate shows the diamond. A welfare step shows the first entry of
                // `awardObjID`, or the diamond too when that list is missing or empty; a first
                // entry that is no whole number gives id 0.
                int64_t id = ITEM_DIAMOND;
                if (!rebate)
                    if (const Json* ids = JsonField::find(_row, "awardObjID"); ids && ids->is_array() && !ids->empty())
                        id = JsonField::whole((*ids)[0]).value_or(0);
                view->setItemId(id, c_Icon::ShowNoName);
                if (!rebate) view->enableIconClick();
            }
        }
    setText("lblState", texts::get(kTextTaken));
    setText("btnDraw", texts::get(kTextClaim));
    if (auto draw = part<platform::ui::Button>("btnDraw")) {
        lazy::scaleBtn(draw, 1.1f);
        // Read once while the row is built: a level or buyer count that changes later shows only
        // when the page makes the row again.
        const bool enabled = claimable();
        draw->setEnabled(enabled);
        draw->setBright(enabled);
    }
    onClick("btnDraw", [this] { onDraw(); });
    if (_row.value("isDraw", false)) showTaken();
    else show("lblState", false);
}

void OpenServiceFundCell::lineUp(const char* first, const char* second, const char* third) {
    auto a = part(first), b = part(second), c = part(third);
    if (!a || !b || !c) return;
    // Left-anchored labels, each starting where the one before it ends.
    b->setPosition({a->getPosition().x + a->getContentSize().width, a->getPosition().y});
    // Uses the second label's new position, so the order matters: a first label at x 20, 60 wide,
    // puts the second at 80, and with that one 30 wide the third starts at 110.
    c->setPosition({b->getPosition().x + b->getContentSize().width, a->getPosition().y});
}

void OpenServiceFundCell::showTaken() {
    show("btnDraw", false);
    show("lblState", true);
}

void OpenServiceFundCell::onDraw() {
    // The test is repeated because onDraw is public and can be called without the button.
    if (!claimable() || !g_svrManager) return;
    const int64_t id = JsonField::wholeOr(_row, "ID", 0);
    const int64_t activity = JsonField::wholeOr(_row, "actID", 0);
    if (JsonField::wholeOr(_row, "index", 1) == 1) {
        g_svrManager->s_httpRequest("takeFundRebate", whileAlive([this, activity](const Json&, const std::string&) {
                                        // The page's redraw drops this cell: it stays until done.
                                        auto self = shared_from_this();
                                        if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", ACTIVITY_MSG::TAKE_FUND_REBATE}});
                                        ActivityPage::changed(activity);
                                        // Comes last, since it may replace the rows. `_row` is not
                                        // marked as taken in this branch.
                                        if (_refresh) _refresh();
                                    }),
                                    Json{{"rebateID", id}});
        return;
    }
    g_svrManager->s_httpRequest("takeFundAward", whileAlive([this, activity](const Json&, const std::string&) {
                                    // Marked before the events go out, so claimable() is already
                                    // false for whoever reacts to them, and a further onDraw sends
                                    // nothing. This changes the cell's own copy of the row.
                                    _row["isDraw"] = true;
                                    showTaken();
                                    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", ACTIVITY_MSG::TAKE_FUND_AWARD}});
                                    ActivityPage::changed(activity);
                                }),
                                Json{{"awardID", id}});
}
