#pragma once
// "EquipInfo": the information tip of one piece of equipment. The head shows its icon,
// name and type; a vertical list stacks its panels: enhance, refine, star (only when the
// piece's quality allows stars), set and description. The enhance, refine and star panels
// lead into the matching tab of the development host. Opened from a slot of the team
// screen (info type 1) the tip also shows replace and take-off buttons and arrows that step
// through the other pieces the pet wears; opened from the list (type 0) the list is taller.
//
// The tip sends nothing: replace and take off go to the team screen as
// TEAM_MSG.EQUIPCHANGEFROMEQUIPINFO {index 1 take off, 2 replace; equipIndex the slot}, and
// an arrow step tells the host SELETE_EQUIP.SET_EQUIP_IDEX {idex}. The development host is
// opened with server ids (`data` the piece, `petData` the pet, `idex` the slot). The
// scrolling hint and the effects belong to the tip and end with it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/tips/GearInfoTip.h"

class Equip;
class Pet;

class EquipInfo : public GearInfoTip {
public:
    static constexpr const char* NAME = "EquipInfo";
    static constexpr const char* kReplaceCaption = "ui/public/repEqp.png";
    static constexpr const char* kReplaceEffect = "eft_ui_78";
    static constexpr const char* kUnEquipEffect = "eft_ui_79";
    static constexpr const char* kGuideList = "tips.equipInfo.EquipInfo.listView";
    static constexpr float kScrollHeight = 490;
    static constexpr float kMarqueeEvery = 12, kMarqueeSeconds = 16, kMarqueeBeyond = 100;
    static constexpr int kTextMarquee = 102041, kTextEnhanceMax = 102003;

    // Registers the tip's opener with the tip manager (the toolkit's start does).
    static void installOpener();
    static std::shared_ptr<EquipInfo> create();
    EquipInfo();
    ~EquipInfo() override;
    const char* kind() const override { return "EquipInfo"; }

    // `slot`: the team slot (0 from the list); `pet`: the wearer, kept when not given.
    void setData(std::shared_ptr<Equip> piece, int slot, std::shared_ptr<Pet> pet);

    // ---- the controls ----
    void changeEquipLeft();
    void changeEquipRight();
    void onStrengthBtnClick();
    void onJinglianBtnClick();
    void onRiseBtnClick();

    // ---- what the tip shows ----
    const std::shared_ptr<Equip>& piece() const { return _piece; }
    const std::shared_ptr<Pet>& pet() const { return _pet; }
    std::shared_ptr<platform::Node> replaceRedPoint() const { return _replaceRedPoint.lock(); }

    void onEnter() override;
    void onExit() override;

private:
    void build();
    void bindArrows();
    void startMarquee();
    void openTab(int tab);
    std::optional<int> neighbour(int direction) const;
    void step(int direction);

    bool _marqueeOn = false;
    std::shared_ptr<Equip> _piece;
    std::shared_ptr<Pet> _pet;
    std::weak_ptr<platform::Node> _replaceRedPoint;
};
