#pragma once
// Tab 1 of the development frame: the level-up of one pet, bought with gold. A single
// press buys one level; the one-key button buys as many as the player picks in the count
// dialog, up to what the gold, the role level and the pet level cap allow. The tab shows
// the gain before the request and flies it after the reply; the server performs every
// level-up, and the tab redraws from the record the reply wrote.
//
// Both level-up buttons stay disabled from a request until its answer; a refused or failed
// request gives them back and returns the pending level-up to one level. The food-pet list
// the frame hands over (its `addition`) is kept for the chooser and never sent.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform::ui {
class Button;
class Text;
class Widget;
}  // namespace platform::ui

class UpGradeFunc : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init without taking its size.
    static constexpr const char* kLayout = "ccs/genius/upgradeLayer.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kGuideTab = "views.genius.UpGradeFunc";
    static constexpr const char* kGuideButton = "views.genius.UpGradeFunc.btnLevelup";
    static constexpr const char* kLevelUpEffect = "eft_ui_36";
    static constexpr float kCardScale = 0.8f;
    static constexpr int kTextAtMaxLevel = 101152, kTextCap = 101113, kTextNoGold = 200048, kTextLevelCaption = 101258,
                         kTextAttack = 101156, kTextDefence = 101087, kTextHp = 101157, kTextDefence2 = 101088,
                         kTextSpeed = 101239, kTextLevelUp = 101138, kTextOneKey = 101140;
    // The six value labels in the order of the floats, and their gain labels.
    static constexpr std::array<const char*, 6> kValueLabels = {"lbllv", "lblAtk", "lblHp", "lbNorDef", "lblSupDef", "lblSpeed"};
    static constexpr std::array<const char*, 6> kGainLabels = {"lblAddlv", "lblAddAtk", "lblAddHp", "lbAddNorDef", "lblAddSupDef",
                                                               "lblAddSpeed"};

    // new(pet, addition, source, idex), as the frame builds its tabs.
    UpGradeFunc(std::shared_ptr<Pet> pet, const platform::Json& addition, int64_t idex);
    ~UpGradeFunc() override;
    const char* kind() const override { return "UpGradeFunc"; }

    // The one-key count: the most levels the gold buys without passing the role level or
    // the pet level cap; 0 when not even one.
    int64_t calLevelup() const;
    void oneKeyUpgrade();
    void onOneKeyLevelUpEvent(int64_t count, int64_t gold);
    void changePetLeft();
    void changePetRight();
    void showAddAttr(bool shown);
    void initLbl();
    void updInfo();
    // "grd": the single level-up.
    void onCmd(const std::string& command);
    // true enables both level-up buttons, false disables them.
    void setBtnDisable(bool enable);
    void success_levelup();
    void onAttrChange();

    // ---- what the tab holds ----
    const std::shared_ptr<Pet>& getData() const { return _data; }
    int64_t getIdex() const { return _idex; }
    int64_t getCurNeedGold() const { return _curNeedGold; }
    int64_t getCanUpLv() const { return _canUpLv; }
    const platform::Json& getSelHeros() const { return *_selHeros; }
    // The preview pairs (before, after) of the level and the five attributes.
    const std::array<std::pair<double, double>, 6>& preview() const { return _preview; }

    void onEnter() override;
    void onExit() override;

private:
    void init() override;
    void createButton(const std::string& name, const std::string& command);
    void sendMsgToSev(int64_t oneKey);
    void callback();
    void showPet(const std::shared_ptr<Pet>& pet);
    void closeFrame();
    bool capReached() const;

    std::shared_ptr<Pet> _data;
    int64_t _idex = 0;
    std::unique_ptr<platform::Json> _selHeros;
    int64_t _curNeedGold = 0;
    int64_t _canUpLv = 0;
    int64_t _curLv = 0;
    bool _waiting = false;  // a level-up is on its way
    std::array<std::pair<double, double>, 6> _preview{};
    std::shared_ptr<platform::Node> _card;
};
