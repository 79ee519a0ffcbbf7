/*
 * Shows one player's head from a JSON entry and switches its state marks. The node starts hidden;
 * setData reveals it, fills in the name, picture, slot badge and VIP mark, and clears the marks.
 * After that, fight, dead and win3 go through marks, so each state replaces the one before. An
 * invisible button passes taps to the stored callback once it is enabled.
 */
#include "app/views/sacred/c_SacredIcon.h"

#include <nlohmann/json.hpp>

#include "app/utility/SpriteEffects.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The slot badges of places 1 to 5 (badge 4 + slot).
constexpr const char* kSlotBadges[] = {"ui/battlePet/Pet_icon_005.png", "ui/battlePet/Pet_icon_006.png",
                                       "ui/battlePet/Pet_icon_007.png", "ui/battlePet/Pet_icon_008.png",
                                       "ui/battlePet/Pet_icon_009.png"};

// Null stands for both an unloaded database and an unknown id, so callers need just one check.
const Json* row(const char* table, int64_t id) { return g_clientDB ? g_clientDB->table(table).findById(id) : nullptr; }

}  // namespace

c_SacredIcon::c_SacredIcon() { setName("c_SacredIcon"); }
c_SacredIcon::~c_SacredIcon() = default;

void c_SacredIcon::init() {
    if (!hasLayout()) return;
    if (auto caption = part<platform::ui::Text>("lblFight"))
        caption->setString(texts::get(kTextFighting));
    if (auto button = part<platform::ui::Button>("btnIcon")) {
        button->setOpacity(0);
        button->setTouchEnabled(false);
        // _clicked is read at the moment of the tap, so the callback may be set or replaced after
        // init.
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) {
            if (_clicked) _clicked();
        }));
    }
    root()->setVisible(false);
}

// Takes the face as a number or as text. A pet id of 0 counts as no pet, and an empty code1 counts
// as a missing one.
std::optional<std::string> c_SacredIcon::headCodeOf(const Json& face) {
    const auto id = face.is_string() ? JsonField::wholeFromText(face.get<std::string>()) : JsonField::whole(face);
    if (!id) return std::nullopt;
    const int64_t pet = UIHelper::getFacePetID(*id);
    if (!pet) return std::nullopt;
    const Json* named = row("pet", pet);
    if (!named) return std::nullopt;
    auto code = JsonField::text(named->value("code1", Json()));
    if (!code || code->empty()) return std::nullopt;
    return code;
}

void c_SacredIcon::setData(const Json& entry) {
    if (!entry.is_object() || !hasLayout()) return;
    _filled = true;
    root()->setVisible(true);
    if (auto name = part<platform::ui::Text>("lblName"))
        name->setString(JsonField::textOr(entry, "name", ""));
    // When no code is found, the head keeps the picture it already has.
    if (auto head = part<platform::Sprite>("imgHead"); head && g_uiHelper)
        if (auto code = headCodeOf(entry.value("face", Json()))) g_uiHelper->iconSetTextrueByCode(head, *code);
    const int64_t slot = JsonField::wholeOr(entry, "slot", 0);
    if (auto badge = part<platform::ui::ImageView>("imgSlot")) {
        // Slots count from 1 and the array from 0: slot 3 loads kSlotBadges[2], Pet_icon_007. Any
        // other slot, including the 0 of a missing field, hides the badge and never reaches the
        // array.
        badge->setVisible(slot >= 1 && slot <= 5);
        if (slot >= 1 && slot <= 5) badge->loadTexture(kSlotBadges[slot - 1]);
    }
    show("imgVip", JsonField::wholeOr(entry, "vip", 0) > 0);
    marks(false, false, false);
}

// Sets all three marks together, so a caller need not clear the previous state first.
void c_SacredIcon::marks(bool fighting, bool deadCover, bool threeKills) {
    show("imgFight", fighting);
    show("imgDead", deadCover);
    show("imgWin3", threeKills);
}

void c_SacredIcon::fight() { marks(true, false, false); }

void c_SacredIcon::dead() {
    marks(false, true, false);
    for (const char* picture : {"imgFrame", "imgHead", "imgSlot", "imgVip"}) graySprite(part(picture));
}

void c_SacredIcon::win3() { marks(false, false, true); }

void c_SacredIcon::setButtonEnabled(bool enabled) {
    if (auto button = part<platform::ui::Button>("btnIcon")) button->setTouchEnabled(enabled);
}
