#include "app/common/PetCard.h"

#include <nlohmann/json.hpp>

#include "data/BaseData.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

PetCard::PetCard() {
    _root = platform::ui::LayoutReader::load("ccs/petCard.json");
    if (!_root) return;
    _root->setAnchorPoint(platform::Vec2(0, 0));
    _root->setPosition(0, 0);
    addChild(_root);
    setContentSize(_root->getContentSize());
    if (auto button = std::dynamic_pointer_cast<platform::ui::Widget>(part("btn"))) {
        button->setTouchEnabled(false);
        button->setSwallowTouches(false);
    }
    if (auto name = std::dynamic_pointer_cast<platform::ui::Text>(part("nameLabel"))) name->enableOutline({0, 0, 0, 255}, 2);
}

std::shared_ptr<platform::Node> PetCard::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void PetCard::setData(const std::shared_ptr<BaseData>& pet) {
    if (pet && pet->getBase()) setData(*pet->getBase());
}

void PetCard::setData(const platform::Json& row) {
    const auto code = platform::JsonField::textAt(row, "code1");
    if (!code) return;
    if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgPet")))
        picture->loadTexture(UIHelper::getIconResByCode(*code, 1).value_or(""));
    if (auto type = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgType")))
        type->loadTexture("pet/petRelated/petType_" + std::to_string(platform::JsonField::wholeOr(row, "deviation", 0)) +
                          ".png");
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(part("nameLabel"));
    if (!name) return;
    name->setString(platform::JsonField::textOr(row, "name", ""));
    name->setTextColor(platform::Color4B(
        UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(row.value("quality", platform::Json()))), 255));
    if (auto type = part("imgType")) {
        const float left = name->getPositionX() - name->getContentSize().width * name->getAnchorPoint().x;
        type->setPositionX(left - 50);
    }
}

void PetCard::hideAllInfo() {
    for (const char* name : {"imgNameBox", "nameLabel", "imgType", "imgQuality"})
        if (auto node = part(name)) node->setVisible(false);
}

void PetCard::setCardScale(float scale) {
    if (auto button = part("btn")) button->setScale(scale);
}

std::shared_ptr<PetCard> PetCard::createActorCard(const std::shared_ptr<BaseData>& pet) {
    auto card = std::make_shared<PetCard>();
    card->setData(pet);
    card->setCardScale(kActorCardScale);
    for (const char* name : {"imgNameBox", "nameLabel"})
        if (auto node = card->part(name)) node->setVisible(false);
    card->setAnchorPoint(platform::Vec2(0.5f, 0));
    return card;
}
