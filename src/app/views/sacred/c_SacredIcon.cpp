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
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The slot badges of places 1 to 5 (badge 4 + slot).
constexpr const char* kSlotBadges[] = {"ui/battlePet/Pet_icon_005.png", "ui/battlePet/Pet_icon_006.png",
                                       "ui/battlePet/Pet_icon_007.png", "ui/battlePet/Pet_icon_008.png",
                                       "ui/battlePet/Pet_icon_009.png"};

const Json* row(const char* table, int64_t id) { return g_clientDB ? g_clientDB->table(table).findById(id) : nullptr; }

}  // namespace

std::shared_ptr<c_SacredIcon> c_SacredIcon::create() {
    auto icon = std::make_shared<c_SacredIcon>();
    icon->init();
    return icon;
}

c_SacredIcon::c_SacredIcon() { setName("c_SacredIcon"); }
c_SacredIcon::~c_SacredIcon() = default;

std::shared_ptr<platform::Node> c_SacredIcon::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void c_SacredIcon::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setContentSize(_root->getContentSize());
    if (auto caption = std::dynamic_pointer_cast<platform::ui::Text>(part("lblFight")))
        caption->setString(texts::get(kTextFighting));
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(part("btnIcon"))) {
        button->setOpacity(0);
        button->setTouchEnabled(false);
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) {
            if (_clicked) _clicked();
        }));
    }
    _root->setVisible(false);
}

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
    if (!entry.is_object() || !_root) return;
    _filled = true;
    _root->setVisible(true);
    if (auto name = std::dynamic_pointer_cast<platform::ui::Text>(part("lblName")))
        name->setString(JsonField::textOr(entry, "name", ""));
    if (auto head = std::dynamic_pointer_cast<platform::Sprite>(part("imgHead")); head && g_uiHelper)
        if (auto code = headCodeOf(entry.value("face", Json()))) g_uiHelper->iconSetTextrueByCode(head, *code);
    const int64_t slot = JsonField::wholeOr(entry, "slot", 0);
    if (auto badge = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgSlot"))) {
        badge->setVisible(slot >= 1 && slot <= 5);
        if (slot >= 1 && slot <= 5) badge->loadTexture(kSlotBadges[slot - 1]);
    }
    if (auto vip = part("imgVip")) vip->setVisible(JsonField::wholeOr(entry, "vip", 0) > 0);
    marks(false, false, false);
}

void c_SacredIcon::marks(bool fighting, bool deadCover, bool threeKills) {
    if (auto m = part("imgFight")) m->setVisible(fighting);
    if (auto m = part("imgDead")) m->setVisible(deadCover);
    if (auto m = part("imgWin3")) m->setVisible(threeKills);
}

void c_SacredIcon::fight() { marks(true, false, false); }

void c_SacredIcon::dead() {
    marks(false, true, false);
    for (const char* picture : {"imgFrame", "imgHead", "imgSlot", "imgVip"}) graySprite(part(picture));
}

void c_SacredIcon::win3() { marks(false, false, true); }

void c_SacredIcon::setButtonEnabled(bool enabled) {
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(part("btnIcon"))) button->setTouchEnabled(enabled);
}
