#pragma once
// The star tab of the battle pet growth host (tab 2): what the next star gives the battle
// pet (its base attributes, the skill effect bonus and the extra skill of that star), what
// it costs (level, star energy, fragments, gold) and the star button. The first unmet cost
// stops the press with its message (gold: the obtain-way panel); otherwise `BattlePetstar`
// goes, and on its reply the result tip lights the new stars and the tab redraws from the
// shared record. At the top star the costs, the button and the right frame go.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BattlePet;

class BattlePetStarUp : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init, the tab keeping the screen's size.
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetStarUp.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kCapArrow = "ui/battlePet/Pet_icon_004.png";
    static constexpr int kTab = 2;
    static constexpr float kPetScale = 0.5f;
    static constexpr int kTextAttack = 101175, kTextDefence = 101176, kTextHp = 101177, kTextDefence2 = 101178,
                         kTextBonus = 101179, kTextStar = 101141, kTextAtCap = 101180, kTextNowAttack = 101181,
                         kTextNowHp = 101182, kTextNowBonus = 101183, kTextNowDefence = 101184,
                         kTextNowDefence2 = 101185, kTextCapDefence = 101087, kTextCapDefence2 = 101088,
                         kTextLevel = 101094, kTextEnergy = 101095, kTextFragments = 101096, kTextFragment = 105012;

    explicit BattlePetStarUp(std::shared_ptr<BattlePet> battlePet);
    ~BattlePetStarUp() override;
    const char* kind() const override { return "BattlePetStarUp"; }

    void updateView();
    void onStarClicked();
    void onStarRsp(const platform::Json& reply);
    bool isMaxLevel() const;

    const std::shared_ptr<BattlePet>& battlePet() const { return _battlePet; }
    std::string textOf(const std::string& name) const;

private:
    void init() override;
    void setPicture(const char* node, float opacity);

    std::shared_ptr<BattlePet> _battlePet;
};
