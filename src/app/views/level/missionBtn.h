#pragma once
// One tab button of the level hub: the same normal and selected pictures on every tab,
// the tab's name, and the selection that follows the hub's "missionBtnUpdate". A press
// grows the picture in use; a release inside plays the click sound and hands the tab to
// the hub's choice, which may refuse it (a locked tab keeps the selection it had).
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class missionBtn : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/mission/missionBtn.json";
    static constexpr const char* kUpdateEvent = "missionBtnUpdate";
    static constexpr const char* kNormal = "ui/mission/dungeon_022_over.png";
    static constexpr const char* kSelected = "ui/mission/dungeon_022_up.png";
    static constexpr float kPressedScale = 1.05f;
    static constexpr int kTabTexts[4] = {117014, 117017, 117016, 117015};

    using Click = std::function<void(const std::string& tab)>;
    missionBtn(std::string tab, Click click);
    ~missionBtn() override;
    const char* kind() const override { return "missionBtn"; }

    void onEnter() override;
    void onExit() override;

    const std::string& tab() const { return _tab; }
    bool isSelected() const;
    // Shows the selected picture when `selTag` is this button's tab, else the normal one.
    void setSelected(const std::string& selTag);
    // The text id of a tab's name; 0 for a name that is no tab.
    static int tabText(const std::string& tab);

private:
    void init() override;

    std::string _tab;
    Click _click;
};
