/*
 * Fills and arranges the parts of a pet card that come from its layout. Each part is looked up by
 * name when it is needed, and a part that the layout lacks is skipped. Data flows from a record to
 * its row and from there to the picture, type icon and name, after which placeType lines the icon
 * up with the name. The actor card factories run the same path and then shrink the card and hide
 * its name.
 */
#include "app/common/PetCard.h"

#include <nlohmann/json.hpp>

#include "data/BaseData.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

void PetCard::init() {
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    root()->setPosition(0, 0);
    // The card starts out passive, so touches are not taken by its button until setClickFunc
    // enables it.
    if (auto button = part<platform::ui::Widget>("btn")) {
        button->setTouchEnabled(false);
        button->setSwallowTouches(false);
    }
    if (auto name = part<platform::ui::Text>("nameLabel")) name->enableOutline({0, 0, 0, 255}, 2);
}

void PetCard::setData(const std::shared_ptr<BaseData>& pet) {
    if (pet && pet->getBase()) setData(*pet->getBase());
}

void PetCard::setData(const platform::Json& row) {
    const auto code = platform::JsonField::textAt(row, "code1");
    if (!code) return;
    if (auto picture = part<platform::ui::ImageView>("imgPet"))
        picture->loadTexture(UIHelper::getIconResByCode(*code, 1).value_or(""));
    // A deviation of 2 loads "pet/petRelated/petType_2.png"; a row without the field uses number
    // 0.
    if (auto type = part<platform::ui::ImageView>("imgType"))
        type->loadTexture("pet/petRelated/petType_" + std::to_string(platform::JsonField::wholeOr(row, "deviation", 0)) +
                          ".png");
    auto name = part<platform::ui::Text>("nameLabel");
    if (!name) return;
    name->setString(platform::JsonField::textOr(row, "name", ""));
    name->setTextColor(platform::Color4B(
        UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(row.value("quality", platform::Json()))), 255));
    // This must follow setString, because the icon's place depends on the width of the new text.
    placeType();
}

void PetCard::placeType() {
    auto name = part("nameLabel");
    auto type = part("imgType");
    if (!name || !type) return;
    // The left edge is worked out from the anchor: a name at x 100, 80 wide and anchored at 0.5,
    // starts at 60, so the icon goes to 10. The label's scale does not enter into it.
    const float left = name->getPositionX() - name->getContentSize().width * name->getAnchorPoint().x;
    type->setPositionX(left - 50);
}

void PetCard::setName(const std::string& text) {
    auto name = part<platform::ui::Text>("nameLabel");
    if (!name) return;
    name->setString(text);
    name->setVisible(true);
    placeType();
}

void PetCard::showName() {
    for (const char* name : {"imgNameBox", "nameLabel"})
        show(name, true);
}

void PetCard::hideName() {
    for (const char* name : {"imgNameBox", "nameLabel"})
        show(name, false);
}

void PetCard::hideImgType() {
    show("imgType", false);
}

void PetCard::hideAllInfo() {
    for (const char* name : {"imgNameBox", "nameLabel", "imgType", "imgQuality"})
        show(name, false);
}

void PetCard::setNamePosAndScale(float x, float y, float scale, int z) {
    // The type icon does not follow the name here; setImgTypePosAndScale places it separately.
    for (const char* name : {"imgQuality", "nameLabel"}) {
        auto node = part(name);
        if (!node) continue;
        node->setVisible(true);
        node->setPosition(x, y);
        node->setScale(scale);
        node->setLocalZOrder(z);
    }
}

void PetCard::setImgTypePosAndScale(float x, float y, float scale, int z) {
    auto type = part("imgType");
    if (!type) return;
    type->setVisible(true);
    type->setPosition(x, y);
    type->setScale(scale);
    type->setLocalZOrder(z);
}

PetCard::NameBox PetCard::getNameLengthAndPosition() const {
    auto name = part("nameLabel");
    if (!name) return {};
    // The width is the label's content size, before any scale given to setNamePosAndScale.
    return {name->getContentSize().width, name->getPositionX(), name->getPositionY()};
}

void PetCard::setCardScale(float scale) {
    if (auto button = part("btn")) button->setScale(scale);
}

void PetCard::setCardPos(float x, float y) {
    if (auto button = part("btn")) button->setPosition(x, y);
}

void PetCard::setClickFunc(std::function<void()> fn) {
    auto button = part<platform::ui::Widget>("btn");
    if (!button) return;
    // The listener reads this member at the time of the click, so the latest function is the one
    // called, and an empty one makes the click do nothing.
    _clickFunc = std::move(fn);
    button->setTouchEnabled(true);
    // The button belongs to the card, so the callback goes with it.
    button->addClickEventListener([this](platform::ui::Widget*) {
        if (_clickFunc) _clickFunc();
    });
}

std::shared_ptr<PetCard> PetCard::actorCard(const std::function<void(PetCard&)>& fill) {
    auto card = platform::ui::create<PetCard>();
    // The fill runs before this function returns, so the callers' lambdas can capture their
    // arguments by reference. A pet without a row still yields a card, just one whose data was not
    // set.
    fill(*card);
    card->setCardScale(kActorCardScale);
    card->hideName();
    card->setAnchorPoint(platform::Vec2(0.5f, 0));
    return card;
}

std::shared_ptr<PetCard> PetCard::createActorCard(const std::shared_ptr<BaseData>& pet) {
    return actorCard([&](PetCard& card) { card.setData(pet); });
}

std::shared_ptr<PetCard> PetCard::createActorCard(const platform::Json& row) {
    return actorCard([&](PetCard& card) { card.setData(row); });
}
