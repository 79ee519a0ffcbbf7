#include "app/views/energy/EnergyBattleReportCell.h"

#include <nlohmann/json.hpp>

#include "app/views/energy/EnergyRankCell1.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<EnergyBattleReportCell> EnergyBattleReportCell::create(const Json& report,
                                                                       std::function<void(const Json&)> onRevenge) {
    auto cell = std::make_shared<EnergyBattleReportCell>();
    cell->init(report, std::move(onRevenge));
    return cell;
}

EnergyBattleReportCell::EnergyBattleReportCell() : _report(std::make_unique<Json>(Json::object())) {
    setName("EnergyBattleReportCell");
}
EnergyBattleReportCell::~EnergyBattleReportCell() = default;

std::shared_ptr<platform::Node> EnergyBattleReportCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void EnergyBattleReportCell::init(const Json& report, std::function<void(const Json&)> onRevenge) {
    *_report = report.is_object() ? report : Json::object();
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    const int64_t face = JsonField::wholeOr(*_report, "face", 1);
    if (auto holder = part("headIcon")) EnergyRankCell1::headIcon(*holder, face <= 0 ? 1 : face);
    if (auto vip = part("imgVip")) vip->setVisible(JsonField::wholeOr(*_report, "vip", 0) > 0);
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(part("lblName"));
    if (name) name->setString(JsonField::textOr(*_report, "name", ""));
    if (auto level = std::dynamic_pointer_cast<platform::ui::Text>(part("lblLevel"))) {
        level->setString("Lv." + std::to_string(JsonField::wholeOr(*_report, "lvl", 0)));
        if (name) level->setPositionX(name->getPositionX() + name->getContentSize().width + 6);
    }
    const int64_t took = JsonField::wholeOr(*_report, "robEnergy", 0);
    if (auto desc = std::dynamic_pointer_cast<platform::ui::Text>(part("lblDesc"))) {
        desc->setString(took > 0 ? texts::get(kTextTook, took) : texts::get(kTextNothing));
        desc->setTextColor(took > 0 ? platform::Color4B(200, 40, 40, 255) : platform::Color4B(150, 100, 60, 255));
    }
    if (auto revenge = std::dynamic_pointer_cast<platform::ui::Button>(part("btnRevenge"))) {
        revenge->setTitleText(texts::get(kTextRevenge));
        revenge->setVisible(took > 0);
        revenge->addClickEventListener(whileAliveForLife([this, onRevenge](platform::ui::Widget*) {
            if (onRevenge) onRevenge(*_report);
        }));
    }
    if (auto check = std::dynamic_pointer_cast<platform::ui::Button>(part("btnCheck"))) {
        check->setTitleText(texts::get(kTextCheck));
        check->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onCheck(); }));
    }
}

void EnergyBattleReportCell::onCheck() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("QueryRoleDetailInfo", whileAlive([](const Json& reply, const std::string&) {
                                    if (g_tipManager) g_tipManager->showOpponentInfo(reply);
                                }),
                                Json{{"targetID", JsonField::wholeOr(*_report, "roleID", 0)}});
}
