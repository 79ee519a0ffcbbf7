/*
 * Runs the dialog of the player's own energy and holds the revenge and purchase flows that the
 * report dialog shares. The constructor draws what the energy manager already knows and requests
 * the robbers, whom `onRevengeList` splits into pages. From `onEnter` to `onExit` a timer calls
 * `tick`, which counts `_clock` down and redraws the energy at each regain. The static methods
 * take the calling dialog as a parameter and tie their callbacks to it, so they work the same from
 * either dialog.
 */
#include "app/views/energy/EnergyOwned.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/utility/lazy.h"
#include "app/views/energy/EnergyOwnedCell.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/EnergyManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(EnergyOwned::NAME, [](const TipManager::TipArgs&) { return std::make_shared<EnergyOwned>(); });
    return true;
}();

// Reads the manager's record afresh on each call. Without a manager or the key it gives 0, which
// makes `revenge` refuse.
int64_t roleField(const char* key) {
    return g_energyManager ? JsonField::wholeOr(g_energyManager->getRoleInfo(), key, 0) : 0;
}

void fly(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

}  // namespace

EnergyOwned::EnergyOwned() {
    if (!loadContent(kLayout)) return;
    setText(part("lblTitle"), texts::get(kTextTitle));
    setText(part("lblDesc"), texts::get(kTextDesc));
    showRevenges(part("lblRevenge").get());
    if (g_energyManager) {
        setText(part("lblExtra"), texts::get(kTextExtra, g_energyManager->getNowExtraEnergy()));
        setText(part("lblFixed"), texts::get(kTextFixed, g_energyManager->getNowFixedEnergy()));
        // The countdown is seeded here and from then on kept by `tick`. Without a manager it stays
        // 0.
        _clock = g_energyManager->getRegularEnergyResetTime();
    }
    drawClock();
    drawGoal();
    if (auto empty = part("pnlEmpty")) empty->setVisible(false);
    // `action` is captured by value because the listener outlives this constructor. A title of 0
    // leaves the button's text as the layout has it.
    auto wire = [this](const char* name, int title, auto action) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        if (title) button->setTitleText(texts::get(title));
        button->addClickEventListener(whileAliveForLife([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnClose", 0, [](EnergyOwned& d) { d.hide(); });
    wire("btnReplay", kTextReplay, [](EnergyOwned&) {
        // The string must equal `EnergyBattleReport::NAME`, under which that dialog registers its
        // opener.
        if (g_tipManager) g_tipManager->showTipLayerWithParams("EnergyBattleReport", Json::object());
    });
    wire("btnAdd", 0, [](EnergyOwned& d) { buyRevenge(d); });
    wire("btnLeft", 0, [](EnergyOwned& d) { d.turn(-1); });
    wire("btnRight", 0, [](EnergyOwned& d) { d.turn(1); });
    if (auto holder = part("pageHolder")) {
        _pages = platform::ui::PageView::create();
        _pages->setName("revengePages");
        _pages->setContentSize(holder->getContentSize());
        holder->addChild(_pages);
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("EnergyGetRevengeList", whileAliveForLife([this](const Json& reply, const std::string&) {
                                        onRevengeList(reply);
                                    }));
}

EnergyOwned::~EnergyOwned() = default;

void EnergyOwned::onEnter() {
    TipBase::onEnter();
    if (g_gameContext) {
        keep(g_gameContext->addEvt(ENERGY::END_TIME, whileAlive([this](Json&) { hide(); })));
        keep(g_gameContext->addEvt(ENERGY::REVENGE_NUM, whileAlive([this](Json&) { showRevenges(part("lblRevenge").get()); })));
    }
    // The interval of 1 matches `tick`, which takes one off the clock per call; changing one
    // without the other would make the countdown run at the wrong speed.
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
}

void EnergyOwned::onExit() {
    _timer = platform::Registration();
    TipBase::onExit();
}

// A null label or one that is not a text is skipped, since the cast then gives null. Callers can
// therefore pass `part(...)` without checking it.
void EnergyOwned::showRevenges(platform::Node* label) {
    if (auto* text = dynamic_cast<platform::ui::Text*>(label)) text->setString(texts::get(kTextRevenges, roleField("revenge_num")));
}

// When the formatter gives no value the time is left blank, and without a manager the count is 0;
// the rest of the line is still drawn.
void EnergyOwned::drawClock() {
    const std::string left = lazy::formatclock(static_cast<double>(_clock), 2, 1).value_or("");
    const int64_t count = g_energyManager ? static_cast<int64_t>(g_energyManager->getFoodFixedFoodRecoverCount()) : 0;
    setText(part("lblClock"), texts::get(kTextClock, left, count));
}

// Shows the distance to the next goal, not the goal itself: with `needfood` 5000 and a total of
// 3800 it reads 1200. No next goal means that all are reached.
void EnergyOwned::drawGoal() {
    if (!g_energyManager) return;
    const int64_t total = g_energyManager->getNowTotalEnergy();
    const auto goal = g_energyManager->getNextAchieveReward(total);
    setText(part("lblGoal"), goal ? texts::get(kTextToGoal, JsonField::wholeOr(*goal, "needfood", 0) - total)
                                  : texts::get(kTextAllGoals));
}

// From 2 the clock goes to 1, then to 0. At 0 it is drawn and, with a period of 600, set to 600
// while the fixed energy and the goal are redrawn; the next call draws 599. A clock that starts at
// 0 drops to -1, is not drawn and is reloaded at once.
void EnergyOwned::tick() {
    --_clock;
    if (_clock >= 0) drawClock();
    if (_clock > 0 || !g_energyManager) return;
    // The test below is written as a negation so that a NaN period stops the timer too, along with
    // zero and negative ones.
    const double period = g_energyManager->getFoodFixedFoodRecoverTime();
    // Without a period there is no regain to count to.
    if (!(period > 0)) {
        // Lets the schedule go; `onEnter` is what sets up a new one.
        _timer = platform::Registration();
        return;
    }
    _clock = static_cast<int64_t>(period);
    setText(part("lblFixed"), texts::get(kTextFixed, g_energyManager->getNowFixedEnergy()));
    drawGoal();
}

// Replaces all pages, so it can be called again with a newer reply. A missing or non-array
// `revengerList` counts as no robbers.
void EnergyOwned::onRevengeList(const Json& reply) {
    std::vector<Json> targets;
    if (const Json* list = JsonField::find(reply, "revengerList"); list && list->is_array())
        for (const Json& t : *list) targets.push_back(t);
    if (auto empty = part("pnlEmpty")) empty->setVisible(targets.empty());
    if (!_pages) return;
    _pages->setVisible(!targets.empty());
    // Pages and `_cells` are emptied together and filled in step, so `_cells[i]` stays the cell of
    // page i and `turn` can use the size of `_cells` as the page count.
    _pages->removeAllPages();
    _cells.clear();
    // Seven robbers give pages starting at 0, 3 and 6 with 3, 3 and 1 entries; `std::min` keeps
    // the last range inside the vector.
    for (size_t first = 0; first < targets.size(); first += kPerPage) {
        std::vector<Json> page(targets.begin() + first, targets.begin() + std::min(targets.size(), first + kPerPage));
        auto cell = platform::ui::create<EnergyOwnedCell>(page, whileAliveForLife([this](const Json& t) { revenge(*this, t); }));
        _pages->addPage(cell);
        _cells.push_back(cell);
    }
}

int EnergyOwned::currentPage() const { return _pages ? _pages->getCurrentPageIndex() : 0; }

// Steps past either end are ignored rather than wrapped: with three pages, +1 from index 2 gives 3
// and nothing scrolls.
void EnergyOwned::turn(int step) {
    if (!_pages || _cells.empty()) return;
    const int next = currentPage() + step;
    if (next < 0 || next >= static_cast<int>(_cells.size())) return;
    _pages->scrollToPage(next);
}

// The stock is checked but not lowered here; labels follow through `REVENGE_NUM`. The opponent is
// saved before his details are requested, so the record is in place when the battle starts.
void EnergyOwned::revenge(TipBase& from, const Json& target) {
    if (roleField("revenge_num") <= 0) {
        fly(texts::get(kTextNoRevenge));
        return;
    }
    const int64_t roleID = JsonField::wholeOr(target, "roleID", 0);
    if (g_energyManager)
        g_energyManager->saveOpponentInfo(EnergyManager::kRevenge, roleID, JsonField::textOr(target, "name", ""));
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("QueryRoleDetailInfo", from.whileAlive([](const Json& data, const std::string&) {
                                    // Copied because the reply is const and its face is rewritten
                                    // before the battle gets it.
                                    Json reply = data;
                                    if (!reply.is_object()) return;
                                    // Indexing adds a null `baseInfo` when the key is missing. The
                                    // next line turns any non-object into an empty object, since
                                    // `value` throws on other types.
                                    Json& base = reply["baseInfo"];
                                    if (!base.is_object()) base = Json::object();
                                    if (g_uiHelper) base["face"] = g_uiHelper->getFaceResByID(base.value("face", Json()));
                                    if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleEngergy, reply);
                                }),
                                Json{{"targetID", roleID}});
}

void EnergyOwned::buyRevenge(TipBase& from) {
    if (!g_energyManager || !g_tipManager) return;
    // The number of the purchase about to be made, which sets both the limit and the price. With 2
    // bought it is 3: allowed when the maximum is 3, refused when it is 2.
    const int64_t n = roleField("buy_revenge_num") + 1;
    if (n > g_energyManager->getMaxBuyRevengeNum()) {
        fly(texts::get(kTextNoPurchase));
        return;
    }
    const int64_t price = g_energyManager->getBuyRevengeCost(n);
    // The callback holds `from` by reference, so it must stay wrapped in that dialog's own
    // `whileAlive`, as must the reply handler inside it.
    g_tipManager->showDiamondCostConfirmTips(from.whileAlive([&from] {
                                                 if (!g_svrManager) return;
                                                 g_svrManager->s_httpRequest("EnergyBuyChallengeNum",
                                                                             from.whileAlive([](const Json&, const std::string&) {
                                                                                 fly(texts::get(kTextBought));
                                                                             }),
                                                                             Json{{"type", 2}});
                                             }),
                                             texts::get(kTextBuyAsk, price), price);
}
