#include "app/views/fashions/SkInfCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<SkInfCell> SkInfCell::create() {
    auto cell = std::make_shared<SkInfCell>();
    cell->init();
    return cell;
}

SkInfCell::SkInfCell() { setName("SkInfCell"); }
SkInfCell::~SkInfCell() = default;

void SkInfCell::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    _root->setContentSize(platform::Size(kWidth, kHeight));
    setContentSize(_root->getContentSize());
    addChild(_root);
    if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(part("Image_1"))) {
        icon->loadTexture(kPicture);
        icon->setPositionY(kHeight / 2);
    }
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("Text_1"))) {
        label->getVirtualRenderer()->setMaxLineWidth(kWrapWidth);
        label->setPositionY(kHeight / 2);
    }
}

std::shared_ptr<platform::Node> SkInfCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

std::string SkInfCell::lineOf(const Json& talent) {
    return "[" + JsonField::shownTextAt(talent, "name") + "]" + JsonField::shownTextAt(talent, "effectDescr") +
           texts::get(kTextUnlocksAt, JsonField::wholeOr(talent, "mechaLevel", 0));
}

void SkInfCell::setData(const Json& talent, bool unlocked) {
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("Text_1"));
    if (!label) return;
    label->setString(lineOf(talent));
    label->setTextColor(unlocked ? platform::Color4B(255, 210, 80, 255) : platform::Color4B(200, 150, 100, 255));
    if (unlocked)
        label->enableOutline(platform::Color4B(60, 30, 0, 255), 1);
    else
        label->disableEffect();
}
