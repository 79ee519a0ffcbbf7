#include "app/views/energy/EnergyAwardCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/EnergyManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<EnergyAwardCell> EnergyAwardCell::create(const Json& row) {
    auto cell = std::make_shared<EnergyAwardCell>();
    cell->init(row);
    return cell;
}

EnergyAwardCell::EnergyAwardCell() : _row(std::make_unique<Json>(Json::object())) { setName("EnergyAwardCell"); }
EnergyAwardCell::~EnergyAwardCell() = default;

std::shared_ptr<platform::Node> EnergyAwardCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

int64_t EnergyAwardCell::id() const { return JsonField::wholeOr(*_row, "id", 0); }

void EnergyAwardCell::iconStrip(platform::Node& holder, const Json& ids, const Json& counts) {
    auto list = platform::ui::ListView::create();
    list->setName("icons");
    list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    list->setContentSize(holder.getContentSize());
    holder.addChild(list);
    for (size_t i = 0; ids.is_array() && i < ids.size(); ++i) {
        const int64_t item = JsonField::whole(ids[i]).value_or(0);
        if (!item) continue;
        auto slot = platform::ui::Widget::create();
        slot->setContentSize(platform::Size(kIconWidth, kIconHeight));
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setScale(kIconSize / 152.f);
            icon->setPosition(platform::Vec2(kIconWidth / 2, kIconHeight / 2));
            slot->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(item, c_Icon::ShowNoName);
                view->setCount(counts.is_array() && i < counts.size() ? JsonField::number(counts[i]).value_or(0) : 0);
                view->enableIconClick();
            }
        }
        list->pushBackCustomItem(slot);
    }
    list->doLayout();
}

void EnergyAwardCell::init(const Json& row) {
    *_row = row.is_object() ? row : Json::object();
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    if (auto title = std::dynamic_pointer_cast<platform::ui::Text>(part("lblTitle")))
        title->setString(texts::get(kTextGoal, JsonField::wholeOr(*_row, "needfood", 0)));
    if (auto holder = part("iconStrip"))
        iconStrip(*holder, _row->value("objID", Json::array()), _row->value("objNum", Json::array()));
    if (auto claim = std::dynamic_pointer_cast<platform::ui::Button>(part("btnClaim"))) {
        claim->setTitleText(texts::get(kTextClaim));
        claim->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onClaim(); }));
    }
    updateState();
}

int EnergyAwardCell::shownState() const {
    if (auto p = part("imgClaimed"); p && p->isVisible()) return 2;
    if (auto p = part("btnClaim"); p && p->isVisible()) return 1;
    return 0;
}

void EnergyAwardCell::updateState() {
    const int64_t s = g_energyManager ? JsonField::wholeOr(g_energyManager->getAchieve(id()), "s", 0) : 0;
    if (auto p = part("imgClaimed")) p->setVisible(s == 2);
    if (auto p = part("btnClaim")) p->setVisible(s == 1);
    if (auto p = part("imgNotReached")) p->setVisible(s != 1 && s != 2);
}

void EnergyAwardCell::onClaim() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("EnergyTakeAward", whileAlive([this](const Json&, const std::string&) {
                                    if (auto p = part("btnClaim")) p->setVisible(false);
                                    if (auto p = part("imgClaimed")) p->setVisible(true);
                                    if (auto p = part("imgNotReached")) p->setVisible(false);
                                }),
                                Json{{"type", 1}, {"awardID", id()}});
}
