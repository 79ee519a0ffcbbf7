/*
 * Shows one talent as a single wrapped line beside a fixed picture. The sizes and positions are
 * set once in init, while setData writes the text and its look and can be called again on the same
 * cell.
 */
#include "app/views/fashions/SkInfCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

SkInfCell::SkInfCell() { setName("SkInfCell"); }
SkInfCell::~SkInfCell() = default;

void SkInfCell::init() {
    if (!hasLayout()) return;
    root()->setContentSize(platform::Size(kWidth, kHeight));
    // The cell takes its root's size, so whatever holds it measures it as 525 by 90.
    setContentSize(root()->getContentSize());
    if (auto icon = part<platform::ui::ImageView>("Image_1")) {
        icon->loadTexture(kPicture);
        icon->setPositionY(kHeight / 2);
    }
    if (auto label = part<platform::ui::Text>("Text_1")) {
        label->getVirtualRenderer()->setMaxLineWidth(kWrapWidth);
        label->setPositionY(kHeight / 2);
    }
}

std::string SkInfCell::lineOf(const Json& talent) {
    // Name "Guard", effect "+5%" and mechaLevel 3 give "[Guard]+5%" followed by the unlock text
    // filled with 3.
    return "[" + JsonField::shownTextAt(talent, "name") + "]" + JsonField::shownTextAt(talent, "effectDescr") +
           texts::get(kTextUnlocksAt, JsonField::wholeOr(talent, "mechaLevel", 0));
}

void SkInfCell::setData(const Json& talent, bool unlocked) {
    auto label = part<platform::ui::Text>("Text_1");
    if (!label) return;
    label->setString(lineOf(talent));
    label->setTextColor(unlocked ? platform::Color4B(255, 210, 80, 255) : platform::Color4B(200, 150, 100, 255));
    // Both cases set the effect, so a cell that was unlocked before loses its outline when it is
    // reused for a locked talent.
    if (unlocked)
        label->enableOutline(platform::Color4B(60, 30, 0, 255), 1);
    else
        label->disableEffect();
}
