/*
 * Lays out a pet's name banner around the name label, with the type icon to its left and the grade
 * to its right. Both are placed from the label's measured width, so the name is set before
 * anything else. showMsgNode and hideMsgNode switch the text and icon parts together through
 * showMsg.
 */
#include "app/common/c_nameTitle.h"

#include "managers/UIHelper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

void c_nameTitle::setTitle(const std::string& name, std::optional<int> quality, std::optional<int> grade, bool,
                           const std::string& typeNo) {
    const platform::Color4B black(0, 0, 0, 255);
    auto label = part<platform::ui::Text>("nameLabel");
    if (label) {
        label->setString(name);
        label->enableOutline(black, 2);
        if (quality) {
            const auto c = UIHelper::getLabelColorByQuality(*quality);
            label->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
        }
    }
    const float nameX = label ? label->getPositionX() : 0;
    // The offsets treat the label as centred on its x. With x 200, a name 100 wide and an icon 40
    // wide, the icon goes to 200 - 50 - 20 - 20 = 110 and the grade to 200 + 50 + 10 = 260.
    const float half = label ? label->getContentSize().width / 2 : 0;
    if (auto type = part<platform::ui::ImageView>("typeSprite")) {
        type->loadTexture("pet/petRelated/petType_" + typeNo + ".png");
        type->setPositionX(nameX - half - type->getContentSize().width / 2 - 20);
    }
    if (auto gradeLabel = part<platform::ui::Text>("gradeLabel")) {
        gradeLabel->setVisible(grade.has_value());
        if (grade) {
            gradeLabel->setString("+" + std::to_string(*grade));
            gradeLabel->enableOutline(black, 2);
            gradeLabel->setPosition({nameX + half + 10, label ? label->getPositionY() : 0});
        }
    }
    if (auto bg = getUI("Image_bg")) bg->setVisible(true);
}

void c_nameTitle::showMsg(bool visible) {
    for (const char* name : {"nameLabel", "gradeLabel", "Panel_titleName", "typeSprite"})
        if (auto n = getUI(name)) n->setVisible(visible);
}

void c_nameTitle::showMsgNode() { showMsg(true); }
void c_nameTitle::hideMsgNode() { showMsg(false); }
