/*
 * Shows one pet of a group and turns a tap on its area into a choice. setData keeps the group and
 * a position from 1, from which petId and the count are read again whenever needed. onAreaTouch
 * separates taps from scrolling and calls chooseClick, which tells the row first and then sends
 * the game event.
 */
#include "app/common/c_SpriteChoose.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "engine/Context.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using TouchType = platform::ui::Widget::TouchEventType;

namespace {

// Reads a list by a position counted from 1: position 2 of [101, 102, 103] takes element 1 and
// gives 102. Position 0 or 4, a missing list or an entry that is no whole number gives 0.
int64_t listAt(const Json& group, const char* key, int index) {
    const Json* list = JsonField::find(group, key);
    if (!list || !list->is_array() || index < 1 || static_cast<size_t>(index) > list->size()) return 0;
    return JsonField::whole((*list)[size_t(index - 1)]).value_or(0);
}

}  // namespace

std::shared_ptr<platform::Node> c_SpriteChoose::iconNode() const {
    // Below the slot only: a row names its slots after the same project nodes, so the
    // slot's own node may carry the icon's name.
    return platform::ui::findPart<platform::Node>(node(), "ProjectNode_1", getClassName(), true);
}

void c_SpriteChoose::init() {
    if (auto icon = iconNode()) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
    isSelect(false);
    auto area = part<platform::ui::Widget>("bg_");
    if (!area) return;
    area->setScale(kAreaScale);
    area->setTouchEnabled(true);
    area->setSwallowTouches(true);
    // A repeated init sets the scale and touch flags again but adds no second listener, which
    // would choose twice per tap.
    if (_listening) return;
    _listening = true;
    area->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, TouchType type) {
        const platform::Vec2 point = type == TouchType::BEGAN   ? sender->getTouchBeganPosition()
                                     : type == TouchType::MOVED ? sender->getTouchMovePosition()
                                                                : sender->getTouchEndPosition();
        onAreaTouch(static_cast<int>(type), point);
    }));
}

void c_SpriteChoose::onAreaTouch(int kind, platform::Vec2 point) {
    auto area = part<platform::ui::Widget>("bg_");
    if (!area) return;
    switch (static_cast<TouchType>(kind)) {
        case TouchType::BEGAN:
            area->setScale(kPressedScale);
            _began = point;
            break;
        case TouchType::MOVED:
            // Leaving the area drops the pressed look; coming back does not restore it, though
            // ending inside may still choose.
            if (!area->hitTest(point)) area->setScale(kAreaScale);
            break;
        case TouchType::ENDED:
            // The distance is taken from the start point alone: a touch from y 300 to 309 chooses,
            // one to 310 does not.
            area->setScale(kAreaScale);
            // A touch that travelled up or down is the list scrolling, not a choice.
            if (area->hitTest(point) && std::fabs(point.y - _began.y) < kTapSlack) chooseClick();
            break;
        case TouchType::CANCELED:
            area->setScale(kAreaScale);
            break;
    }
}

void c_SpriteChoose::setData(int index, const Json& group) {
    _index = index;
    _award = group;
    if (auto* icon = c_Base::viewOf<c_Icon>(iconNode().get())) {
        icon->setItemId(petId(), c_Icon::ShowNoName);
        icon->enableIconClick();
        icon->setCount(static_cast<double>(listAt(_award, "objCount", _index)));
    }
    // New data starts unmarked, so the row has to mark its chosen slot again after filling it.
    isSelect(false);
}

int64_t c_SpriteChoose::petId() const { return listAt(_award, "objID", _index); }

int64_t c_SpriteChoose::groupNumber() const { return JsonField::wholeOr(_award, "group", 0); }

void c_SpriteChoose::isSelect(bool on) {
    if (auto mark = getUI("Image_12")) mark->setVisible(on);
}

// The mark's visibility is the only record of the selection; without the mark node this is false.
bool c_SpriteChoose::isSelected() const {
    auto mark = getUI("Image_12");
    return mark && mark->isVisible();
}

// The slot does not mark itself: that is left to the row, which is held weakly and may be gone.
// The event is sent either way.
void c_SpriteChoose::chooseClick() {
    if (auto row = _parent.lock())
        if (auto* owner = dynamic_cast<Row*>(row.get())) owner->ChooseItem(_index);
    if (g_gameContext)
        g_gameContext->dispatchEvt(
            Json{{"name", ACTIVITY_MSG::TAKE_CHARGE_SPRITE}, {"param", {{"group", groupNumber()}, {"petId", petId()}}}});
}
