/*
 * Shows one reward row with its goal, icons and claim state. init() fills the fixed parts and then
 * calls updateState(), which picks one of three marks from the energy manager's record. A claim
 * goes to the server, and its reply switches the marks directly.
 */
#include "app/views/energy/EnergyAwardCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/EnergyManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

// A row that is not an object becomes an empty one, so later field reads fall back to defaults: id
// 0, goal 0 and no icons.
EnergyAwardCell::EnergyAwardCell(const Json& row) : _row(std::make_unique<Json>(row.is_object() ? row : Json::object())) {
    setName("EnergyAwardCell");
}
EnergyAwardCell::~EnergyAwardCell() = default;

int64_t EnergyAwardCell::id() const { return JsonField::wholeOr(*_row, "id", 0); }

void EnergyAwardCell::iconStrip(platform::Node& holder, const Json& ids, const Json& counts) {
    auto list = platform::ui::ListView::create();
    list->setName("icons");
    list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    list->setContentSize(holder.getContentSize());
    holder.addChild(list);
    for (size_t i = 0; ids.is_array() && i < ids.size(); ++i) {
        const int64_t item = JsonField::whole(ids[i]).value_or(0);
        // An empty id is skipped without a gap in the strip. The counts are still read by the
        // original index, so ids 5, 0, 7 with counts 1, 2, 3 show item 5 with 1 and item 7 with 3.
        if (!item) continue;
        auto slot = platform::ui::Widget::create();
        slot->setContentSize(platform::Size(kIconWidth, kIconHeight));
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            // The factor is 84 / 152, about 0.55.
            icon->setScale(kIconSize / 152.f);
            icon->setPosition(platform::Vec2(kIconWidth / 2, kIconHeight / 2));
            slot->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(item, c_Icon::ShowNoName);
                // A missing count is set to 0, so the icon doesn't keep a count of its own.
                view->setCount(counts.is_array() && i < counts.size() ? JsonField::number(counts[i]).value_or(0) : 0);
                view->enableIconClick();
            }
        }
        list->pushBackCustomItem(slot);
    }
    list->doLayout();
}

void EnergyAwardCell::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblTitle", texts::get(kTextGoal, JsonField::wholeOr(*_row, "needfood", 0)));
    if (auto holder = part("iconStrip"))
        iconStrip(*holder, _row->value("objID", Json::array()), _row->value("objNum", Json::array()));
    if (auto claim = part<platform::ui::Button>("btnClaim")) {
        claim->setTitleText(texts::get(kTextClaim));
        claim->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onClaim(); }));
    }
    updateState();
}

// Reads the visible marks, not the record, so after a claim's reply it gives 2 even if the
// manager's record still says 1.
int EnergyAwardCell::shownState() const {
    if (auto p = part("imgClaimed"); p && p->isVisible()) return 2;
    if (auto p = part("btnClaim"); p && p->isVisible()) return 1;
    return 0;
}

// Any status other than 1 or 2, including a missing record or manager, shows as not reached, so
// exactly one mark is chosen.
void EnergyAwardCell::updateState() {
    const int64_t s = g_energyManager ? JsonField::wholeOr(g_energyManager->getAchieve(id()), "s", 0) : 0;
    show("imgClaimed", s == 2);
    show("btnClaim", s == 1);
    show("imgNotReached", s != 1 && s != 2);
}

void EnergyAwardCell::onClaim() {
    if (!g_svrManager) return;
    // The marks change only in the reply, so until then the claim button stays visible.
    g_svrManager->s_httpRequest("EnergyTakeAward", whileAlive([this](const Json&, const std::string&) {
                                    show("btnClaim", false);
                                    show("imgClaimed", true);
                                    show("imgNotReached", false);
                                }),
                                Json{{"type", 1}, {"awardID", id()}});
}
