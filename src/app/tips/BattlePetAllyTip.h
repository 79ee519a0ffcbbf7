#pragma once
// The tip of a battle pet worn as an ally: the team pet that wears it and the battle pet,
// what the ally adds to the team pet (floor(attribute x wearEffect / 10000) for attack, hp,
// defence and special defence), and two buttons: take it off (BattlePetleaveAlly, after
// whose reply the tip closes and tells its owner which team pet changed) and replace it
// (the owner opens its chooser). Tapping either icon opens that one's information tip and
// closes this one. The owner (the ally slot of the team screen) hands in what the tip
// cannot reach itself.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"

class BattlePet;
class Pet;

class BattlePetAllyTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/battlePet/BattlePetAllyTip.json";
    static constexpr const char* kInfoTip = "BattlePetInfo";
    static constexpr int kTextTitle = 101029, kTextHeading = 101267, kTextNote = 101268, kTextLeave = 101133,
                         kTextReplace = 101269;
    static constexpr std::array<int, 4> kTextCaptions{101175, 101177, 101176, 101178};

    struct Owner {
        // After a leave reply: the team pet whose attributes changed (null when none).
        std::function<void(const std::shared_ptr<Pet>& teamPet)> onLeft;
        // The replace button: the owner opens its chooser for this battle pet.
        std::function<void(const std::shared_ptr<BattlePet>& worn)> onReplace;
    };

    BattlePetAllyTip();
    const char* kind() const override { return "BattlePetAllyTip"; }
    void setData(std::shared_ptr<BattlePet> battlePet, Owner owner);

    // The values shown: attack, hp, defence, special defence.
    static std::array<int64_t, 4> allyValues(const BattlePet& battlePet);
    void leave();
    void replace();
    void onTeamPetIcon();
    void onBattlePetIcon();

private:
    std::shared_ptr<BattlePet> _battlePet;
    std::shared_ptr<Pet> _teamPet;
    Owner _owner;
};
