/*
 * Fills one skill row from its layout and makes the row as tall as its wrapped text. The height
 * starts as the layout's and changes when setValue draws a skill, so the owner has to read
 * getCustomHeight after setValue.
 */
#include "app/views/battlePet/BattlePetSkillInfoCell.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/BattlePet.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

BattlePetSkillInfoCell::BattlePetSkillInfoCell() : _root(platform::ui::LayoutReader::load(kLayout)) {
    if (_root) _height = _root->getContentSize().height;
}

void BattlePetSkillInfoCell::setValue(const BattlePet& battlePet, int64_t unlockStar, const Json* skillRow) {
    if (!_root) return;
    auto label = platform::ui::findPart<platform::ui::Text>(_root, "Text_1", "BattlePetSkillInfoCell");
    auto icon = platform::ui::findPart<platform::ui::ImageView>(_root, "Image_1", "BattlePetSkillInfoCell");
    // A null row returns before the height is touched, so an empty cell still takes up its place
    // in the list.
    if (!skillRow) {
        if (label) label->setString("");
        if (icon) icon->setVisible(false);
        return;
    }
    if (icon) icon->loadTexture(JsonField::wholeOr(*skillRow, "type", 1) == 1 ? "ui/public/public_181.png" : "ui/public/public_182.png");
    if (!label) return;
    std::string line = "[" + JsonField::textOr(*skillRow, "name", "") + "]" + battlePet.getSkillDesc(*skillRow);
    if (unlockStar > 0) line += texts::get(kTextHeldAt, unlockStar);
    label->setFontSize(20);
    label->setTextColor({206, 206, 206, 255});
    label->getVirtualRenderer()->setMaxLineWidth(kWrap);
    label->setString(line);
    // Measured only now because font size, wrap width and text all decide the number of lines.
    // Text 48 high gives a row of 70, with the label and the plate both at y = 59.
    _height = label->getVirtualRenderer()->getContentSize().height + kPadding;
    _root->setContentSize(platform::Size(_root->getContentSize().width, _height));
    label->setPositionY(_height - kPadding / 2);
    if (icon) icon->setPositionY(_height - kPadding / 2);
}

std::string BattlePetSkillInfoCell::text() const {
    auto label = _root ? platform::ui::findPart<platform::ui::Text>(_root, "Text_1", "BattlePetSkillInfoCell") : nullptr;
    return label ? label->getString() : std::string();
}
