#pragma once
// A simpler selectable button whose looks come from a factory: one view at a time, made
// for the states "normal", "pressed", "down" (selected) and "enable" (the disabled look).
// The factory is given at construction, since the first look ("normal") is drawn then.
//
// Touch: a disabled button does not take it; a button not selected shows "pressed" while
// held and "down" when released. The click handler is called at every release, wherever
// the finger is.
#include <functional>
#include <memory>
#include <string>

#include "app/components/SelfTouchNode.h"

class ToggleButton : public SelfTouchNode {
public:
    using ViewFactory = std::function<std::shared_ptr<platform::Node>(const std::string& state)>;
    using ClickHandler = std::function<void(ToggleButton& button)>;

    static std::shared_ptr<ToggleButton> create(ViewFactory createView);
    explicit ToggleButton(ViewFactory createView);
    const char* kind() const override { return "ToggleButton"; }

    void setClickHandler(ClickHandler handler) { _clickHandler = std::move(handler); }
    void setMyEnabled(bool enabled);
    bool getEnable() const { return _enable; }
    // Nothing on a disabled button.
    void setSelected(bool selected);
    bool isSelected() const { return _isSelected; }
    template <class... A>
    void setBtnImage(A&&...) {}

    // The button's place in its group, from 1 (0 outside a group).
    void setIndex(int index) { _index = index; }
    int getIndex() const { return _index; }
    const std::string& getState() const { return _state; }
    const std::shared_ptr<platform::Node>& getView() const { return _view; }

private:
    void showState(const std::string& state);
    bool onTouchBegan(const platform::Touch& touch) override;
    void onTouchEnded(const platform::Touch& touch) override;

    ViewFactory _createView;
    ClickHandler _clickHandler;
    bool _isSelected = false;
    bool _enable = true;
    int _index = 0;
    std::string _state;
    std::shared_ptr<platform::Node> _view;
};
