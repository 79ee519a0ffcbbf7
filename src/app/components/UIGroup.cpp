/*
 * Keeps the buttons in one ordered list and hooks each button's second click callback, which leads
 * back into onClick. onClick walks the list, selecting one button and unselecting the rest, and
 * setSelectBtnByIndex takes the same path. Adding and removing keep a button's index equal to its
 * list position plus one, on which the lookups by position rely.
 */
#include "app/components/UIGroup.h"

#include <algorithm>

#include "app/components/UISelectButton.h"
#include "platform/core/Log.h"

std::shared_ptr<UIGroup> UIGroup::create() { return std::make_shared<UIGroup>(); }

void UIGroup::addBtn(const std::shared_ptr<UISelectButton>& button) {
    if (!button || std::find(_btnArr.begin(), _btnArr.end(), button) != _btnArr.end()) return;
    _btnArr.push_back(button);
    // The button stores this callback and the group owns the button, so a strong pointer here
    // would form a cycle that frees neither.
    std::weak_ptr<UIGroup> group = weak_from_this();
    button->setTouchEndEvent([group](UISelectButton& clicked) {
        if (auto g = group.lock()) g->onClick(clicked);
    });
    button->setIndex(_currentIndex++);
}

void UIGroup::removeBtn(const std::shared_ptr<UISelectButton>& button) {
    auto it = std::find(_btnArr.begin(), _btnArr.end(), button);
    if (it == _btnArr.end()) return;
    // The map is keyed by raw pointer, so the entry goes first, while the iterator is still valid;
    // a later button at the same address would otherwise inherit the colour.
    _colorBeforeDisable.erase(it->get());
    _btnArr.erase(it);
    int index = 1;
    for (auto& b : _btnArr) b->setIndex(index++);
    // After removing the second of three buttons the rest are 1 and 2, and the next one added gets
    // 3.
    _currentIndex = index;
}

void UIGroup::onClick(UISelectButton& button) {
    // A copy: a button's look change must not disturb the walk.
    const auto all = _btnArr;
    for (auto& b : all) {
        if (b.get() == &button)
            b->selectBtn();
        else
            b->unselectBtn();
    }
}

void UIGroup::setSelectBtnByIndex(int index) {
    for (auto& b : _btnArr) {
        if (b->getIndex() == index) {
            // Holds the button through the whole walk, since onClick takes only a reference.
            auto keep = b;
            onClick(*keep);
            return;
        }
    }
}

void UIGroup::setBtnDisable(int index, bool disable, bool highlight) {
    if (index < 1 || index > getBtnCount()) {
        platform::Log::warning("set button with error index: {}", index);
        return;
    }
    auto button = _btnArr[static_cast<size_t>(index - 1)];
    button->setDisable(disable);
    if (disable) {
        // try_emplace keeps the first saved colour: disabling a button twice must not store the
        // grey as its own.
        _colorBeforeDisable.try_emplace(button.get(), button->getLabelColorNormal());
        button->setLabelColorNormal(kDisabledLabelColor);
    } else if (auto it = _colorBeforeDisable.find(button.get()); it != _colorBeforeDisable.end()) {
        button->setLabelColorNormal(it->second);
        _colorBeforeDisable.erase(it);
    }
    // Comes last so that it wins over both the grey and the restored colour; the saved colour
    // stays in the map for the next enabling.
    if (highlight) button->setLabelColorNormal(kHighlightLabelColor);
}

std::shared_ptr<UISelectButton> UIGroup::getButtonByIndex(int index) const {
    if (index < 1 || index > getBtnCount()) return nullptr;
    return _btnArr[static_cast<size_t>(index - 1)];
}
