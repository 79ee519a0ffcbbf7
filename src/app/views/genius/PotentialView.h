#pragma once
// Tab 4 of the development frame: the potential of one pet. Each try spends the next
// level's "useEachTime" potential pills (40541) and gathers potential experience toward
// the next level's "needPoint"; the server decides whether the level rises, and a rise
// opens the PotentialSuccess pop-up. A try goes by a tap of the use button, every 0.5 s
// while the button is held (each after the last reply), or by the automatic repeat, which
// tries every 0.5 s until the level rises, the pills run short, the highest level is
// reached, a try fails, the player moves to another pet or the tab goes.
//
// At most one try is open at a time: a tick that finds one open skips, so the world never
// sees two tries of this tab at once and the item check always reads the counts of the
// last reply. The 0.5 s timers are actions of their buttons and end with the tab.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Pet;

class PotentialView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/genius/potentialLayer.json";
    static constexpr int64_t kPotentialItem = 40541;
    static constexpr float kTick = 0.5f;
    static constexpr int kCardTag = 999, kHoldTimerTag = 4101, kAutoTimerTag = 4102;
    static constexpr int kTextAtk = 101156, kTextDef = 101087, kTextHp = 101157, kTextSpe = 101088, kTextSpeed = 101239,
                         kTextLevel = 101244, kTextExp = 101245, kTextMax = 101108, kTextUse = 101138, kTextAuto = 101240,
                         kTextSkillLevel = 101238, kTextExplain = 101242, kTextExplainTail = 101243, kTextDesc = 101161,
                         kTextPills = 101241, kTextLow = 101246, kTextFair = 101247, kTextHigh = 101248, kTextGain = 101249;

    // new(pet, addition, source, idex); addition is not used.
    PotentialView(std::shared_ptr<Pet> pet, const platform::Json& source, int64_t idex);
    ~PotentialView() override;
    const char* kind() const override { return "PotentialView"; }
    static void registerTab();

    void onExit() override;

    void setData(const std::shared_ptr<Pet>& pet);
    void onLevelUpButtonClick();
    // The reply of a try: its direct, upgrade and exp.
    void updateUI(const platform::Json& result);
    void changePetLeft();
    void changePetRight();

    // ---- what the tab shows ----
    const std::shared_ptr<Pet>& getData() const { return _data; }
    int64_t getIdex() const { return _idex; }
    bool isAutoRunning() const { return isAuto; }
    bool isTryOpen() const { return _open; }
    bool isMax() const { return _isMax; }
    int64_t itemSum() const { return _itemSum; }
    int64_t costItem() const { return _costItem; }
    float progress() const { return _progress; }
    std::string text(const std::string& name) const;

private:
    void init() override;
    void onUseTouch(int event);
    void onUseClick();
    void onAutoClick();
    void holdTick();
    void autoTick();
    void stopTimer(const char* button, int tag);
    void stopAuto();
    void playUIEffect();
    void showPet(int64_t idex);
    void initUiEffect();

    std::shared_ptr<Pet> _data;
    int64_t _idex = 0;
    std::unique_ptr<platform::Json> _source;
    int64_t _itemSum = 0;
    int64_t _costItem = 0;
    bool _isMax = false;
    float _progress = 0;
    bool isAuto = false;
    bool isLongSend = true;
    bool isLongTouch = false;
    bool isShowLvUp = false;
    bool _open = false;
    // The pet the tab opens on, shown by init.
    std::shared_ptr<Pet> _shownFirst;
};
