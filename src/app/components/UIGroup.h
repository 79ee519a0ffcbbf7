#pragma once
// Makes a row of tab buttons exclusive: a click on one selects it and unselects all the
// others. The owner keeps the group as a plain object beside the buttons, which live in
// its view; the buttons reach the group back weakly.
//
// Indices run 1, 2, 3 ... in the order the buttons were added and are renumbered when
// one is removed. The owner's click callback on a button runs before the group's own
// click, so the owner can compare the clicked index with its current tab first.
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"

class UISelectButton;

class UIGroup : public std::enable_shared_from_this<UIGroup> {
public:
    // The caption colours of a disabled tab, and of one the owner wants to stand out.
    static constexpr platform::Color3B kDisabledLabelColor{102, 102, 102};
    static constexpr platform::Color3B kHighlightLabelColor{255, 174, 0};

    static std::shared_ptr<UIGroup> create();

    // A button already in the group is left alone; otherwise it gets the next index and
    // the group's click.
    void addBtn(const std::shared_ptr<UISelectButton>& button);
    void removeBtn(const std::shared_ptr<UISelectButton>& button);
    // Selects the button and unselects every other one (each is built anew).
    void onClick(UISelectButton& button);
    // The button of that index, as by a click but without the owner's callback; nothing
    // when no button has it.
    void setSelectBtnByIndex(int index);
    // Disables or enables the button at that position. A disabled tab's caption turns
    // grey; enabled again it takes back the caption colour it had. `highlight` gives the
    // caption the standing-out colour either way. An index beyond the buttons is a log
    // line and changes nothing.
    void setBtnDisable(int index, bool disable, bool highlight = false);

    int getBtnCount() const { return static_cast<int>(_btnArr.size()); }
    // The button at position `index` (from 1), or null.
    std::shared_ptr<UISelectButton> getButtonByIndex(int index) const;
    const std::vector<std::shared_ptr<UISelectButton>>& buttons() const { return _btnArr; }

private:
    std::vector<std::shared_ptr<UISelectButton>> _btnArr;
    int _currentIndex = 1;
    // The normal caption colour a button had before it was greyed.
    std::map<const UISelectButton*, platform::Color3B> _colorBeforeDisable;
};
