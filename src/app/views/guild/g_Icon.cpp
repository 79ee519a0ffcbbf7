/*
 * Draws an item with its count and answers touches on its frame. The constructor only stores the
 * item; init applies it through setItem once the layout is there, and setItem can be called later
 * to show another.
 */
#include "app/views/guild/g_Icon.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/TextFormat.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

g_Icon::g_Icon(int64_t itemID, double count) : _itemID(itemID), _count(count) { setName("g_Icon"); }

std::string g_Icon::frameOf(int64_t quality) {
    if (quality <= 0) return "ui/public/public_525.png";
    // Quality 1 gives public_506 and quality 7 gives public_500. The clamp keeps the last digit
    // from turning negative for a higher quality.
    if (quality > kTopQuality) quality = kTopQuality;
    return "ui/public/public_50" + std::to_string(kTopQuality - quality) + ".png";
}

void g_Icon::init() {
    if (!hasLayout()) return;
    setScale(kScale);
    setItem(_itemID, _count);
    auto bg = part<Widget>("imgBg");
    if (!bg) return;
    bg->setTouchEnabled(true);
    bg->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
        if (!sender) return;
        switch (type) {
            case Widget::TouchEventType::BEGAN: setScale(kPressedScale); return;
            case Widget::TouchEventType::MOVED:
                // Sliding off the frame shrinks the icon, and sliding back on does not grow it
                // again.
                if (!sender->isTouchInside(sender->getTouchMovePosition())) setScale(kScale);
                return;
            case Widget::TouchEventType::ENDED:
            case Widget::TouchEventType::CANCELED:
                setScale(kScale);
                // The id is read at the time of the touch, so after setItem the new item's
                // information opens.
                if (g_tipManager) g_tipManager->showItemInfoTips(_itemID);
                return;
        }
    }));
}

// Without a database or a row for the item, an empty object stands in: its quality reads as 0,
// which gives the plain frame.
void g_Icon::setItem(int64_t itemID, double count) {
    _itemID = itemID;
    const std::optional<Json> row = g_clientDB ? g_clientDB->getBaseVoById("item", Json(itemID)) : std::nullopt;
    const Json item = row.value_or(Json::object());
    if (auto frame = part<platform::ui::ImageView>("imgBg"))
        frame->loadTexture(frameOf(JsonField::wholeOr(item, "quality", 0)));
    if (auto art = part<platform::ui::ImageView>("imgIcon"))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(item, "code", ""), 2)) art->loadTexture(*res);
    setText("lblCount", TextFormat::sprintf("%s", count));
}
