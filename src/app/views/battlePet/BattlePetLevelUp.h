#pragma once
// The level tab of the battle pet growth host (tab 1): five feed slots around the battle
// pet's picture, each holding one unit of an exp item, the preview of the levels, gains,
// exp and gold the filled slots give, and the automatic pick, level-up and one-key
// buttons. The slots go to the chooser and come back through the host's `addition`.
//
// The server decides every level-up: the tab previews, sends `BattlePetupgrade` (the slot
// ids in slot order, or the one-key count) and, once the reply has rewritten the shared
// record, flies the gains and refills the exp bar. The feeding controls are off while a
// feeding request is open and come back at the end of the refresh, or at once when the
// request ends without success. Every level walk stops at the manager's level cap (the
// lower of the role's level and the table's top).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BattlePet;

class BattlePetLevelUp : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init, the tab keeping the screen's size.
    static constexpr const char* kLayout = "ccs/genius/BattlePetUpgradeLayer.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr int kTab = 1;
    static constexpr int kSlots = 5;
    static constexpr int64_t kExpItem = 45115;
    static constexpr float kPetScale = 0.55f;
    static constexpr double kRefreshDelay = 2.5;
    static constexpr int kTextAttack = 101156, kTextDefence = 101087, kTextHp = 101157, kTextDefence2 = 101088,
                         kTextLevelCaption = 101258, kTextSpeed = 101239, kTextAuto = 101316, kTextUpgrade = 101138,
                         kTextOneKey = 101140, kTextChosenExp = 101151, kTextAtTop = 101152, kTextAtTopButton = 101077,
                         kTextRoleCapOneKey = 101081, kTextRoleCapChips = 101082, kTextRoleCapButton = 101083,
                         kTextSlotAtTop = 101084, kTextRoleCapSlot = 101085, kTextExpGained = 101086,
                         kTextNoChip = 101154, kTextNoOneKey = 101150, kTextLevels = 101155;

    // `chosen`: the chips picked before, kept in their slots.
    BattlePetLevelUp(std::shared_ptr<BattlePet> battlePet, const platform::Json& chosen);
    ~BattlePetLevelUp() override;
    const char* kind() const override { return "BattlePetLevelUp"; }

    // "auto": the automatic pick; "grd": the level-up.
    void onCmd(const std::string& command);
    // The remove button of slot i (1..5).
    void onCancel(int slot);
    // The touch area of slot i: the chooser, or why not.
    void onAddChip(int slot);
    // The one-key button: the count dialog, or why not.
    void onOneKey();
    // The dialog's confirm: k levels worth `exp`.
    void onOneKeyConfirm(int64_t levels, int64_t exp);
    // Puts the slots' chips in their nodes (with `autoPick`, picks first) and previews.
    void addChips(bool autoPick);
    void updInfo();

    // ---- what the tab holds ----
    const std::shared_ptr<BattlePet>& battlePet() const { return _battlePet; }
    const std::array<int64_t, kSlots>& slots() const { return _selChips; }
    platform::Json slotsJson() const;
    int64_t curAddExp() const { return _curAddExp; }
    int64_t canUpLv() const { return _canUpLv; }
    // Whether "btnAuto", "btnUpgrade" and the slot areas take touches.
    bool controlsEnabled() const { return _controlsOn; }
    std::string textOf(const std::string& name) const;

    void onEnter() override;
    void onExit() override;

private:
    void init() override;
    void initLbl();
    void clearSlots();
    void clearSlot(int slot);
    void setControls(bool on);
    void send(const platform::Json& params, bool feeding);
    void onUpGradeRsp(bool feeding);
    void onAttrChange();
    void callback();
    bool atTop() const;
    bool atRoleLevel() const;

    std::shared_ptr<BattlePet> _battlePet;
    std::unique_ptr<platform::Json> _chosen;
    std::array<int64_t, kSlots> _selChips{};
    int64_t _curAddExp = 0;
    int64_t _canUpLv = 0;
    int64_t _levelBefore = 0;
    std::array<int64_t, 4> _attrBefore{}, _attrAfter{};
    bool _controlsOn = true;
    std::shared_ptr<platform::Node> _picture;
};
