#include "app/battlelook/c_BattleCard.h"

#include <algorithm>

#include "app/battle/FightVo.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"

namespace {

constexpr const char* kOwnStrip = "ui/battle/battle_010.png";
constexpr const char* kEnemyStrip = "ui/battle/battle_011.png";
constexpr const char* kStencil = "ui/battle/battle_027.png";
constexpr float kAlphaThreshold = 0.2f;
constexpr int kStripZOrder = 10;
// The pet art of icon kind 5 is the battle card's.
constexpr int kCardIconKind = 5;

// Art that is not there is drawn as a placeholder of the strip's own size, so a card
// without its pictures still shows how much life is left.
std::shared_ptr<platform::Sprite> stripSprite(const std::string& file, platform::Size size) {
    auto sprite = platform::Sprite::create(file);
    sprite->setAnchorPoint({0, 0});
    if (sprite->isPlaceholder()) sprite->setContentSize(size);
    return sprite;
}

}  // namespace

void c_BattleCard::init() {
    // The widgets the card uses; a layout without them is logged by the lookup.
    for (const char* name : {"Panel_Card", "Img_Quality", "Img_Card", "Img_HpBg", "Bar_Hp", "Panel_Bar"}) getUI(name);
}

void c_BattleCard::setData(const FightVo& record) {
    const std::string code = platform::JsonField::textAt(record.getBase(), "code1").value_or("");
    std::string art = record._side == 1 ? kOwnPlaceholderArt : kEnemyPlaceholderArt;
    if (auto icon = code.empty() ? std::nullopt : UIHelper::getIconResByCode(code, kCardIconKind);
        icon && platform::FileUtils::getInstance().isFileExist(*icon)) {
        art = *icon;
    }
    if (auto image = part<platform::ui::ImageView>("Img_Card")) image->loadTexture(art);

    auto bar = getUI("Panel_Bar");
    if (!bar) return;
    if (_clip) _clip->removeFromParent();
    Img_Hp = stripSprite(record._side == 1 ? kOwnStrip : kEnemyStrip, {kStripLength, kStripHeight});
    Img_HpStencil = stripSprite(kStencil, {kStripLength, kStripHeight});
    Img_HpStencil->setPosition(kStripLength, 0);
    _clip = platform::ClippingNode::create(Img_HpStencil);
    _clip->setInverted(true);
    _clip->setAlphaThreshold(kAlphaThreshold);
    _clip->setPosition(0, 0);
    _clip->addChild(Img_Hp, kStripZOrder);
    bar->addChild(_clip);
}

void c_BattleCard::setHpPercent(double percent) {
    if (!Img_HpStencil) return;
    const double held = std::clamp(percent, 0.0, 100.0);
    Img_HpStencil->setPositionX(static_cast<float>(kStripLength * held / 100));
}
