/*
 * Leads button clicks by their index into selectBtn, where the selection changes and the handler
 * is told. A click on the current button selects it anew and calls the handler again.
 */
#include "app/components/ToggleGroup.h"

#include "app/components/ToggleButton.h"

std::shared_ptr<ToggleGroup> ToggleGroup::create() { return std::make_shared<ToggleGroup>(); }

void ToggleGroup::_addButton(const std::shared_ptr<ToggleButton>& button) {
    if (!button) return;
    _btns.push_back(button);
    button->setIndex(static_cast<int>(_btns.size()));
    // The group owns the button and the button its handler, so a strong reference here would keep
    // both alive.
    std::weak_ptr<ToggleGroup> group = weak_from_this();
    button->setClickHandler([group](ToggleButton& clicked) {
        if (auto g = group.lock()) g->onItemClick(clicked);
    });
}

void ToggleGroup::onItemClick(ToggleButton& button) { selectBtn(button.getIndex()); }

void ToggleGroup::selectBtn(int index) {
    if (_curBtn) _curBtn->setSelected(false);
    if (index < 1 || index > static_cast<int>(_btns.size())) return;
    auto button = _btns[static_cast<size_t>(index - 1)];
    if (!button->getEnable()) return;
    button->setSelected(true);
    _curBtn = button;
    SelectHandler handler = _handler;
    if (handler) handler(index);
}
