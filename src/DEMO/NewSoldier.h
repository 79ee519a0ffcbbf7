#pragma once
// The soldier of the demo battle. It fights as any soldier does, and adds what the prologue
// shows of its heroes: the four demo heroes (pets 10001 to 10004) can be switched to their
// weak form, their "demo" animation standing in for the avatar until a touch on the soldier
// brings the avatar back. A demo soldier takes its life as both current and maximum, keeps
// its troop's record through every turn and never changes into another creature.
#include <memory>

#include "app/battle/Soldier.h"
#include "platform/core/Registration.h"

namespace demo {

class NewSoldier : public Soldier {
public:
    // The armature folder of the heroes' weak forms and the movement each plays.
    static constexpr const char* WEAK_FOLDER = "demo";
    static constexpr const char* WEAK_MOVEMENT = "demo";
    // The touch area about the soldier's feet when it has no avatar size.
    static constexpr float kTouchWidth = 100, kTouchHeight = 120;

    static std::shared_ptr<NewSoldier> create(const FightVo& record, BattleContext& battle,
                                              std::unique_ptr<SoldierLook> look);
    NewSoldier(const FightVo& record, BattleContext& battle, std::unique_ptr<SoldierLook> look);
    ~NewSoldier() override;
    const char* kind() const override { return "NewSoldier"; }
    void onEnter() override;
    void onExit() override;

    // The weak form's armature of a pet, "demo_hero1" to "demo_hero4"; empty for any pet
    // other than the four demo heroes.
    static std::string weakFormName(int64_t petId);
    // Once: hides the avatar and shows the hero's weak form; nothing for another pet.
    void switchToWeak();
    bool isSoldierWeak() const { return _weak != nullptr; }
    const std::shared_ptr<platform::Node>& weakForm() const { return _weak; }
    // A touch at a world point: on the weak soldier it brings the avatar back. True when
    // the touch was taken.
    bool onTouch(platform::Vec2 worldPoint);

    // Both the current and the maximum life.
    void setDemoHp(double hp);
    // Sends the change event with this soldier (its battle position) as `changer` and its
    // passive skill of type 35 as `skill`; a demo soldier has none.
    void changePet();
    // A demo soldier keeps its record and its state between turns.
    void changeSoldier() {}
    void initARound() {}

    // The avatar's opacity, and its fade in over 0.5 s: the entrances show it through these.
    void myOpacity(uint8_t opacity);
    void myFadeIn();
    static constexpr float kFadeIn = 0.5f;

private:
    std::shared_ptr<platform::Node> _weak;
    bool _switched = false;
};

}  // namespace demo
