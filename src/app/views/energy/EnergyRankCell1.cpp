/*
 * Draws one leader's row: medal or place number, head, VIP mark, name, level, power and score. The
 * constructor keeps the entry and the place it was given, and `init` fills the layout and stores
 * the role for the check button. The head icon is built by a static helper that the battle report
 * rows use as well.
 */
#include "app/views/energy/EnergyRankCell1.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

EnergyRankCell1::EnergyRankCell1(const Json& entry, int64_t place) : _entry(entry), _place(place) { setName("EnergyRankCell1"); }
EnergyRankCell1::~EnergyRankCell1() = default;

// Faces outside 1 to 6 become 1, so 0 and 7 both give the first face.
int64_t EnergyRankCell1::faceOf(const Json& entry) {
    const int64_t face = JsonField::wholeOr(entry, "face", 1);
    return face >= 1 && face <= 6 ? face : 1;
}

int64_t EnergyRankCell1::headItemOf(int64_t face) { return UIHelper::getFacePetID(face); }

// Adds a new icon on every call and never removes an earlier one, so call it once per holder. The
// position is the middle of a square with sides of `kIconSize`.
void EnergyRankCell1::headIcon(platform::Node& holder, int64_t face) {
    if (auto icon = c_Base::createNode_ccs("c_Icon")) {
        icon->setScale(kIconSize / 152.f);
        icon->setPosition(platform::Vec2(kIconSize / 2, kIconSize / 2));
        holder.addChild(icon);
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(headItemOf(face), c_Icon::ShowNoName);
    }
}

void EnergyRankCell1::init() {
    const auto& entry = _entry;
    const auto& place = _place;
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    _roleID = JsonField::wholeOr(entry, "roleID", 0);
    _face = faceOf(entry);
    auto set = [this](const char* name, const std::string& text) {
        setText(name, text);
    };
    // Places 1 to 3 show a picture instead of a number: place 2 loads `public_212.png` and leaves
    // `lblPlace` empty. Place 4 hides the picture and prints "4".
    const bool medal = place >= 1 && place <= 3;
    if (auto image = part<platform::ui::ImageView>("imgMedal")) {
        image->setVisible(medal);
        if (medal) {
            char path[48];
            std::snprintf(path, sizeof path, "ui/public/public_21%d.png", static_cast<int>(place));
            image->loadTexture(path);
        }
    }
    set("lblPlace", medal ? "" : std::to_string(place));
    if (auto holder = part("headIcon")) headIcon(*holder, _face);
    if (auto vip = part("imgVip")) vip->setVisible(JsonField::wholeOr(entry, "vip", 0) > 0);
    set("lblName", JsonField::textOr(entry, "name", ""));
    // Runs after the name is set, because the level is placed 6 units past the name's width.
    if (auto name = part("lblName"), level = part("lblLevel"); name && level)
        level->setPositionX(name->getPositionX() + name->getContentSize().width + 6);
    set("lblLevel", "Lv." + std::to_string(JsonField::wholeOr(entry, "level", 0)));
    set("lblPowerTitle", texts::get(kTextPower));
    set("lblPower", lazy::intToString(JsonField::numberOr(entry, "power", 0)));
    set("lblScoreTitle", texts::get(kTextScore));
    set("lblScore", lazy::intToString(JsonField::numberOr(entry, "score", 0)));
    if (auto check = part<platform::ui::Button>("btnCheck")) {
        check->setTitleText(texts::get(kTextCheck));
        check->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onCheck(); }));
    }
}

// Uses the role stored by `init`, which is 0 when the entry carries none.
void EnergyRankCell1::onCheck() {
    if (g_tipManager) g_tipManager->askOpponentInfo(_roleID, 0, &scope());
}
