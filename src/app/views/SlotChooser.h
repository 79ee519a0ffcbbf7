#pragma once
// The base of the choosers that fill the five slots of a growth tab with what feeds the
// object (the relics that feed a relic, the exp items that feed a battle pet): the title,
// the bar under the list with the chosen and needed lines and the confirm button, whose
// click reaches `confirm`, and the list the chooser puts above it.
#include <memory>

#include "app/common/PanelBaseView.h"
#include "platform/ui/Screen.h"

class SourceListView;

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

class SlotChooser : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr float kItemWidth = 620, kItemHeight = 180;

    virtual void confirm() = 0;

    const std::shared_ptr<SourceListView>& listView() const { return _list; }
    const std::shared_ptr<platform::ui::Text>& chosenLabel() const { return _chosen; }
    const std::shared_ptr<platform::ui::Text>& neededLabel() const { return _needed; }
    const std::shared_ptr<platform::ui::Button>& confirmButton() const { return _confirm; }

protected:
    SlotChooser(int titleText, int confirmText) : _titleText(titleText), _confirmText(confirmText) {}
    void init() override;

    std::shared_ptr<SourceListView> _list;
    std::shared_ptr<platform::ui::Text> _chosen, _needed;
    std::shared_ptr<platform::ui::Button> _confirm;

private:
    int _titleText, _confirmText;
};
