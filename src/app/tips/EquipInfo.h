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

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class Equip;
class Pet;

namespace platform::ui {
class Button;
class ScrollView;
}  // namespace platform::ui

class EquipInfo : public TipBase {
public:
    static constexpr const char* NAME = "EquipInfo";
    static constexpr const char* kLayout = "ccs/equipInfo.json";
    static constexpr const char* kBackImage = "bg/public_124.png";
    static constexpr const char* kCloseNormal = "ui/public/public_115_up.png";
    static constexpr const char* kClosePressed = "ui/public/public_114_over.png";
    static constexpr const char* kReplaceCaption = "ui/public/repEqp.png";
    static constexpr const char* kReplaceEffect = "eft_ui_78";
    static constexpr const char* kUnEquipEffect = "eft_ui_79";
    static constexpr const char* kHeadEffect = "eft_ui_19";
    static constexpr const char* kGuideList = "tips.equipInfo.EquipInfo.listView";
    static constexpr float kScrollWidth = 640, kScrollHeight = 490, kTypeZeroExtra = 114;
    static constexpr float kMarqueeEvery = 12, kMarqueeSeconds = 16, kMarqueeBeyond = 100;
    static constexpr int kTextMarquee = 102041, kTextEnhanceMax = 102003;
    // The bottom buttons' captions.
    static constexpr int kTextReplace = 102036, kTextUnEquip = 102032;

    // Registers the tip's opener with the tip manager (the toolkit's start does).
    static void installOpener();
    static std::shared_ptr<EquipInfo> create();
    EquipInfo();
    ~EquipInfo() override;
    const char* kind() const override { return "EquipInfo"; }

    void setInfoType(int type);
    // `slot`: the team slot (0 from the list); `pet`: the wearer, kept when not given.
    void setData(std::shared_ptr<Equip> piece, int slot, std::shared_ptr<Pet> pet);

    // ---- the controls ----
    void onClickBack();
    void onReplaceBtnClick();
    void onUnEquipBtnClick();
    void changeEquipLeft();
    void changeEquipRight();
    void onStrengthBtnClick();
    void onJinglianBtnClick();
    void onRiseBtnClick();

    // ---- what the tip shows ----
    int infoType() const { return _infoType; }
    int slot() const { return _slot; }
    float extraHeight() const { return _extraHeight; }
    const std::shared_ptr<Equip>& piece() const { return _piece; }
    const std::shared_ptr<Pet>& pet() const { return _pet; }
    const std::shared_ptr<platform::ui::ScrollView>& scrollView() const { return _scroll; }
    // The panels stacked now, top to bottom.
    const std::vector<std::shared_ptr<platform::Node>>& panels() const { return _panels; }
    std::shared_ptr<platform::Node> replaceRedPoint() const { return _replaceRedPoint.lock(); }

    void onEnter() override;
    void onExit() override;

private:
    void build();
    void bindControls();
    void startMarquee();
    void openTab(int tab);
    void dispatchChange(int index);
    std::optional<int> neighbour(int direction) const;
    void step(int direction);

    int _infoType = 0;
    int _slot = 0;
    float _extraHeight = 0;
    bool _bound = false;
    bool _marqueeOn = false;
    std::shared_ptr<Equip> _piece;
    std::shared_ptr<Pet> _pet;
    std::shared_ptr<platform::ui::ScrollView> _scroll;
    std::vector<std::shared_ptr<platform::Node>> _panels;
    std::weak_ptr<platform::Node> _replaceRedPoint;
    std::shared_ptr<platform::ui::Button> _closeBtn;
};
