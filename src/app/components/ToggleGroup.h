#pragma once
// Keeps one ToggleButton of a row selected and tells the owner which.
#include <functional>
#include <memory>
#include <vector>

class ToggleButton;

class ToggleGroup : public std::enable_shared_from_this<ToggleGroup> {
public:
    using SelectHandler = std::function<void(int index)>;

    static std::shared_ptr<ToggleGroup> create();

    void setHandler(SelectHandler handler) { _handler = std::move(handler); }
    // Appends the button at the next position and makes its clicks the group's.
    void _addButton(const std::shared_ptr<ToggleButton>& button);
    void onItemClick(ToggleButton& button);
    // Unselects the current button, then selects the one at `index` (from 1) and tells
    // the handler, unless that one is disabled or missing.
    void selectBtn(int index);
    template <class... A>
    void setHide(A&&...) {}
    template <class... A>
    void setEnabled(A&&...) {}

    const std::shared_ptr<ToggleButton>& getCurrent() const { return _curBtn; }
    size_t count() const { return _btns.size(); }

private:
    std::vector<std::shared_ptr<ToggleButton>> _btns;
    std::shared_ptr<ToggleButton> _curBtn;
    SelectHandler _handler;
};
