/*
 * Builds a touch layer, a background and a list of emoji rows once, in the constructor; afterwards
 * only visibility and touch are switched. A pick and a touch that begins outside the background
 * both go through hidePicker, and a pick then reaches the host's callback.
 */
#include "app/tips/chat/ChatEmojiPicker.h"

#include <nlohmann/json.hpp>

#include "app/tips/chat/ChatEmojiCell.h"
#include "managers/ChatManager.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::ui::Widget;

ChatEmojiPicker::ChatEmojiPicker(platform::Size area, platform::Vec2 place, platform::Vec2 footCentre, float width,
                                 float listWidth, std::function<void(int)> onPick)
    : _onPick(std::move(onPick)) {
    setName("emojiView");
    setContentSize(area);
    setAnchorPoint({0, 0});
    setPosition(place);
    setTouchEnabled(true);
    setSwallowTouches(true);

    auto bg = platform::Scale9Sprite::create(kPickerBackground);
    bg->setContentSize({width, kBackgroundHeight});
    bg->setAnchorPoint({0.5f, 0});
    bg->setPosition(footCentre);
    addChild(bg);
    _background = bg;

    _list = platform::ui::ListView::create();
    _list->setName("emojiLv");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize({listWidth, kListHeight});
    _list->setAnchorPoint({0.5f, 0});
    // Centres the list vertically on the background: (300 - 290) / 2 leaves 5 below and 5 above.
    _list->setPosition({footCentre.x, footCentre.y + (kBackgroundHeight - kListHeight) / 2});
    addChild(_list);

    const int n = g_chatManager ? g_chatManager->getEmojiNum() : ChatManager::kEmojiNum;
    // first is the number that opens a row. With n = 18 it takes 1, 6, 11 and 16, and the inner
    // limit ends the last row at 18.
    for (int first = 1; first <= n; first += ChatEmojiCell::kPerRow) {
        Json entries = Json::array();
        for (int idx = first; idx < first + ChatEmojiCell::kPerRow && idx <= n; ++idx)
            entries.push_back({{"idx", idx}, {"res", kPickerButton}});
        auto cell = platform::ui::create<ChatEmojiCell>(whileAliveForLife([this](int idx) {
                                                            // Hides before calling back, so the host already
                                                            // sees isShowing() as false.
                                                            hidePicker();
                                                            if (_onPick) _onPick(idx);
                                                        }),
                                                        entries);
        auto item = platform::ui::Layout::create();
        item->setContentSize({listWidth, cell->getContentSize().height});
        item->addChild(cell);
        _list->pushBackCustomItem(item);
    }
    _list->refreshView();

    addTouchEventListener(whileAliveForLife([this](Widget* sender, Widget::TouchEventType type) {
        // Only where the touch begins counts: a drag that starts on the background and ends
        // outside leaves the picker open. The point is converted to the background's own space,
        // where its area starts at (0, 0) whatever its anchor.
        if (type != Widget::TouchEventType::BEGAN) return;
        const auto point = _background->convertToNodeSpace(sender->getTouchBeganPosition());
        const auto size = _background->getContentSize();
        if (!platform::Rect(0, 0, size.width, size.height).containsPoint(point)) hidePicker();
    }));
}

void ChatEmojiPicker::showPicker() {
    setVisible(true);
    setTouchEnabled(true);
}

// Undoes both switches of showPicker. isShowing reads visibility alone, so the two settings have
// to change together.
void ChatEmojiPicker::hidePicker() {
    setVisible(false);
    setTouchEnabled(false);
}
