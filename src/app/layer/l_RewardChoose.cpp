/*
 * Builds the reward dialog, shows a row of selectable items and reports the confirmed position.
 * setRewardList rebuilds the row and resets the selection, ChooseItem changes the selection and
 * the marks, and handlerBtn reads it. The selection is a position counted from 1, with 0 standing
 * for none, and the same number serves as the item's tag.
 */
#include "app/layer/l_RewardChoose.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::JsonField;

namespace {

// The row's first position and step by the number of rewards: x = a + b * position.
struct RowPlace {
    float a, b;
};
// The entry for a row is picked by count - 1, and positions start at 1. Three rewards stand at x =
// 390, 540 and 690; four use the tighter step and stand at 362.5, 477.5, 592.5 and 707.5.
constexpr RowPlace kPlaces[l_RewardChoose::kSlots] = {{395, 150}, {320, 150}, {240, 150}, {247.5f, 115}};

}  // namespace

l_RewardChoose::l_RewardChoose() {
    _root = loadContent(kLayout);
    // Without a layout _row stays null, and setRewardList then stops before it creates items.
    if (!_root) return;
    _row = part("itemRow");
    setText("f_title", texts::get(kTitleText));
    if (auto sure = part<platform::ui::Button>("sureBtn")) {
        sure->setTitleText(texts::get(kConfirmText));
        sure->setPressedActionEnabled(true);
        sure->setZoomScale(1.1f);
        sure->addClickEventListener(whileAlive([this](platform::ui::Widget*) { handlerBtn(); }));
    }
    onClick("btnClose", [this] { hide(); });
}
l_RewardChoose::~l_RewardChoose() = default;

platform::Vec2 l_RewardChoose::itemPosition(int count, int index) {
    // The clamp keeps the table index within 0 to 3 for a count of zero or one above the number of
    // slots.
    const RowPlace& place = kPlaces[std::clamp(count, 1, kSlots) - 1];
    return platform::Vec2(place.a + place.b * static_cast<float>(index), kRowY);
}

void l_RewardChoose::setRewardList(const Json& list) {
    // The old row and selection are dropped before the list is checked, so a value that is not an
    // array leaves an empty dialog with nothing selected.
    for (auto& item : _items)
        if (item) item->removeFromParent();
    _items.clear();
    _curChooseIndex = 0;
    if (!_row || !list.is_array()) return;
    // The dialog has places for four; a longer list shows its first four.
    const int count = static_cast<int>(std::min<size_t>(list.size(), kSlots));
    for (int i = 1; i <= count; ++i) {
        const Json& entry = list[size_t(i - 1)];
        auto item = c_Base::createNode_ccs(kItemLayout);
        auto* view = item ? c_Base::viewOf<c_RewardItem>(item.get()) : nullptr;
        if (!view) continue;
        view->setInfo(JsonField::wholeOr(entry, "objID", 0), JsonField::numberOr(entry, "objCount", 0));
        view->setSelectHandler(whileAlive([this](int tag) { ChooseItem(tag); }));
        item->setTag(i);
        item->setPosition(itemPosition(count, i));
        _row->addChild(item);
        _items.push_back(item);
    }
}

std::shared_ptr<platform::Node> l_RewardChoose::itemAt(int index) const {
    // The lower bound is tested before the cast, because a negative index would turn into a huge
    // unsigned number.
    return index >= 1 && static_cast<size_t>(index) <= _items.size() ? _items[size_t(index - 1)] : nullptr;
}

void l_RewardChoose::ChooseItem(int index) {
    if (!itemAt(index)) return;
    _curChooseIndex = index;
    // Each item gets its new state in the same pass, which clears the earlier mark while setting
    // the new one.
    for (const auto& item : _items)
        if (auto* view = c_Base::viewOf<c_RewardItem>(item.get())) view->isSelect(item->getTag() == index);
}

void l_RewardChoose::handlerBtn() {
    if (_curChooseIndex == 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kNoPickText));
        return;
    }
    // The copy keeps the callable alive even if setHandlerEvent replaces the member during the
    // call. The dialog hides after the handler returns, and also when no handler was set.
    auto handler = _handlerEvent;  // the handler may open another dialog
    if (handler) handler(_curChooseIndex);
    hide();
}
