/*
 * Draws one outfit from a JSON entry and offers two static helpers that other outfit views can
 * call without a cell. setData keeps its own copy of the entry and derives every label, mark and
 * picture from it, so a cell can be filled again with another outfit. pressFeedback and showHead
 * touch only the widgets passed to them.
 */
#include "app/views/fashions/MachaCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "engine/VerticalLabel.h"
#include "managers/GAudioManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

MachaCell::MachaCell() : _entry(std::make_unique<Json>(Json::object())) { setName("MachaCell"); }
MachaCell::~MachaCell() = default;

void MachaCell::init() {
    if (!hasLayout()) return;
    // The list takes the click; the cell only shows the press.
    setTouchEnabled(true);
    setSwallowTouches(false);
    setPropagateTouchEvents(true);
}

void MachaCell::setData(const Json& entry) {
    *_entry = entry;
    // An entry without "state" counts as not owned, and one without "petId" as a general outfit.
    const int64_t state = JsonField::wholeOr(entry, "state", 0);
    const int64_t quality = JsonField::wholeOr(entry, "quality", 1);
    const bool general = JsonField::wholeOr(entry, "petId", 0) == 0;
    if (auto label = part<platform::ui::Text>("lblNotOwned")) {
        label->setString(texts::get(kTextNotOwned));
        label->setVisible(state == 0);
    }
    show("imgWorn", state == 2);
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setVisible(general);
        name->setString(JsonField::shownTextAt(entry, "name"));
        name->setTextColor(UIHelper::getLabelColorByQuality(quality));
    }
    if (auto plate = part<platform::ui::ImageView>("imgPlate"))
        plate->loadTexture(UIHelper::getIconBottomRes(quality));
    if (auto frame = part<platform::ui::ImageView>("imgFrame"))
        frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
    // When no picture is found for the code, the icon keeps its previous texture.
    if (auto icon = part<platform::ui::ImageView>("imgIcon"))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(entry, "icon", ""), 2)) icon->loadTexture(*res);
    // A missing level counts as 1, so an owned general outfit without one still gets a badge
    // reading 1; only an explicit 0 or less hides it.
    const bool badge = general && state != 0 && JsonField::wholeOr(entry, "level", 1) > 0;
    show("imgLvBg", badge);
    setText("lblLevel", std::to_string(JsonField::wholeOr(entry, "level", 1)));
}

void MachaCell::pressFeedback(const std::shared_ptr<platform::ui::Widget>& widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    // The scale at the time of this call is the resting size: a widget at 0.8 is pressed at 0.88
    // and returns to 0.8. Call it after the final scale is set, and not during a press.
    const float base = widget->getScale();
    // The listener is stored on the widget itself, so capturing the shared pointer would make the
    // widget keep itself alive.
    platform::ui::Widget* raw = widget.get();
    widget->addTouchEventListener([raw, base, action](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        switch (type) {
            case Type::BEGAN: raw->setScale(base * kPressedScale); break;
            case Type::MOVED:
                raw->setScale(raw->isTouchInside(raw->getTouchMovePosition()) ? base * kPressedScale : base);
                break;
            case Type::CANCELED: raw->setScale(base); break;
            case Type::ENDED:
                // The scale goes back before the action runs, and nothing touches the widget after
                // the action.
                raw->setScale(base);
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(raw);
                if (action) action();
                break;
        }
    });
}

void MachaCell::showHead(const std::shared_ptr<platform::ui::ImageView>& card, const platform::NodePtr& names,
                         const platform::Json& entry, float nameSize) {
    using platform::JsonField;
    if (card)
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(entry, "icon", ""), 1)) card->loadTexture(*res);
    if (names) {
        // Clears the former name, or a second call would write over it.
        names->removeAllChildren();
        VerticalLabel::CreateVerticalLabel(names, JsonField::shownTextAt(entry, "name"), nameSize,
                                           UIHelper::getLabelColorByQuality(JsonField::wholeOr(entry, "quality", 1)),
                                           platform::Color4B(0, 0, 0, 255), 1);
    }
}
