/*
 * Draws one attack report as a list row and offers two actions on it. The constructor just stores
 * the report and the callback; `init` fills the layout from them, and the amount taken decides the
 * text, its colour and whether revenge is offered. The revenge click hands the stored report back
 * to the owning dialog.
 */
#include "app/views/energy/EnergyBattleReportCell.h"

#include <nlohmann/json.hpp>

#include "app/views/energy/EnergyRankCell1.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

// Anything but an object is replaced by an empty one, so the reads in `init` fall back to
// defaults: face 1, "Lv.0" and nothing taken.
EnergyBattleReportCell::EnergyBattleReportCell(const Json& report, std::function<void(const Json&)> onRevenge)
    : _report(std::make_unique<Json>(report.is_object() ? report : Json::object())), _onRevenge(std::move(onRevenge)) {
    setName("EnergyBattleReportCell");
}
EnergyBattleReportCell::~EnergyBattleReportCell() = default;

void EnergyBattleReportCell::init() {
    const auto& onRevenge = _onRevenge;
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    const int64_t face = JsonField::wholeOr(*_report, "face", 1);
    if (auto holder = part("headIcon")) EnergyRankCell1::headIcon(*holder, face <= 0 ? 1 : face);
    if (auto vip = part("imgVip")) vip->setVisible(JsonField::wholeOr(*_report, "vip", 0) > 0);
    auto name = part<platform::ui::Text>("lblName");
    if (name) name->setString(JsonField::textOr(*_report, "name", ""));
    if (auto level = part<platform::ui::Text>("lblLevel")) {
        level->setString("Lv." + std::to_string(JsonField::wholeOr(*_report, "lvl", 0)));
        // Needs the name text set first, since its width places the level: a name at x 100 and 80
        // wide puts the level at 186.
        if (name) level->setPositionX(name->getPositionX() + name->getContentSize().width + 6);
    }
    // A missing, zero or negative amount counts as nothing taken.
    const int64_t took = JsonField::wholeOr(*_report, "robEnergy", 0);
    if (auto desc = part<platform::ui::Text>("lblDesc")) {
        desc->setString(took > 0 ? texts::get(kTextTook, took) : texts::get(kTextNothing));
        desc->setTextColor(took > 0 ? platform::Color4B(200, 40, 40, 255) : platform::Color4B(150, 100, 60, 255));
    }
    if (auto revenge = part<platform::ui::Button>("btnRevenge")) {
        revenge->setTitleText(texts::get(kTextRevenge));
        revenge->setVisible(took > 0);
        // Passes on the whole report, because `EnergyOwned::revenge` reads `roleID` and `name`
        // from it.
        revenge->addClickEventListener(whileAliveForLife([this, onRevenge](platform::ui::Widget*) {
            if (onRevenge) onRevenge(*_report);
        }));
    }
    if (auto check = part<platform::ui::Button>("btnCheck")) {
        check->setTitleText(texts::get(kTextCheck));
        check->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onCheck(); }));
    }
}

void EnergyBattleReportCell::onCheck() {
    if (g_tipManager) g_tipManager->askOpponentInfo(JsonField::wholeOr(*_report, "roleID", 0), 0, &scope());
}
