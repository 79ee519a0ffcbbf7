#pragma once
// "HolyInfo": the information tip of one relic. The head shows its icon, name and type; a
// vertical list stacks its panels: enhance, refine (not for exp relics), skills (quality 1
// or better, and only with skill rows) and description. The enhance and refine panels lead
// into the matching tab of the relic host. Opened from a relic slot of the team screen
// (info type 1) the tip also shows replace and take-off buttons; opened from the list
// (type 0) the list is taller.
//
// The tip sends nothing: replace and take off go to the team screen as
// TEAM_MSG.HOLYCHANGEFROMHOLYINFO {index 1 take off, 2 replace; equipIndex the slot}; the
// host is opened with the relic's server id.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class Holy;

namespace platform::ui {
class Button;
class ScrollView;
}  // namespace platform::ui

class HolyInfo : public TipBase {
public:
    static constexpr const char* NAME = "HolyInfo";
    static constexpr const char* kLayout = "ccs/equipInfo.json";
    static constexpr const char* kBackImage = "bg/public_124.png";
    static constexpr const char* kCloseNormal = "ui/public/public_115_up.png";
    static constexpr const char* kClosePressed = "ui/public/public_114_over.png";
    static constexpr const char* kReplaceCaption = "ui/public/repHoly.png";
    static constexpr float kScrollWidth = 640, kScrollHeight = 460, kTypeZeroExtra = 114, kSkillGap = 50;
    static constexpr int kTextReplace = 102036, kTextUnEquip = 102032;

    static void installOpener();
    static std::shared_ptr<HolyInfo> create();
    HolyInfo();
    ~HolyInfo() override;
    const char* kind() const override { return "HolyInfo"; }

    // The relic's development step `i` (1 enhance, 2 refine); an empty object without one.
    static platform::Json entry(const Holy& holy, int i);

    void setInfoType(int type);
    // `slot`: the team slot, 5 or 6 (0 from the list).
    void setData(std::shared_ptr<Holy> holy, int slot);

    void onClickBack();
    void onReplaceBtnClick();
    void onUnEquipBtnClick();
    void onStrengthBtnClick();
    void onJinglianBtnClick();

    // ---- what the tip shows ----
    int infoType() const { return _infoType; }
    int slot() const { return _slot; }
    float extraHeight() const { return _extraHeight; }
    const std::shared_ptr<Holy>& holy() const { return _holy; }
    const std::vector<std::shared_ptr<platform::Node>>& panels() const { return _panels; }

private:
    void build();
    void bindControls();
    void openTab(int tab);
    void dispatchChange(int index);

    int _infoType = 0;
    int _slot = 0;
    float _extraHeight = 0;
    bool _bound = false;
    std::shared_ptr<Holy> _holy;
    std::shared_ptr<platform::ui::ScrollView> _scroll;
    std::vector<std::shared_ptr<platform::Node>> _panels;
    std::shared_ptr<platform::ui::Button> _closeBtn;
};
