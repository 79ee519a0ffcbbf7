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

#include "app/tips/GearInfoTip.h"

class Holy;

class HolyInfo : public GearInfoTip {
public:
    static constexpr const char* NAME = "HolyInfo";
    static constexpr const char* kReplaceCaption = "ui/public/repHoly.png";
    static constexpr float kScrollHeight = 460, kSkillGap = 50;

    static void installOpener();
    static std::shared_ptr<HolyInfo> create();
    HolyInfo();
    ~HolyInfo() override;
    const char* kind() const override { return "HolyInfo"; }

    // The relic's development step `i` (1 enhance, 2 refine); an empty object without one.
    static platform::Json entry(const Holy& holy, int i);

    // `slot`: the team slot, 5 or 6 (0 from the list).
    void setData(std::shared_ptr<Holy> holy, int slot);

    void onStrengthBtnClick();
    void onJinglianBtnClick();

    // ---- what the tip shows ----
    const std::shared_ptr<Holy>& holy() const { return _holy; }

private:
    void openTab(int tab);

    std::shared_ptr<Holy> _holy;
};
