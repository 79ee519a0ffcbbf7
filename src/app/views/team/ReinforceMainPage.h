#pragma once
// "s_Reinforce.mainpage": the team screen's page for allies: the first five team pets
// with their active fates, one ally slot per entry of the pet manager's `ally_enable`
// (drawn for the player's level), and a button that switches between the pets and the
// fate list. The screen that owns the page answers the ally slots' replace and remove.
#include <cstdint>

#include "app/common/PetIcon.h"
#include "app/common/c_Base.h"

class ReinforceMainPage : public c_Base {
public:
    static constexpr const char* CLASS = "s_Reinforce.mainpage";
    static constexpr const char* PANEL_LAYOUT = "ccs/scene/s_Reinforce/spritepanel.json";
    static constexpr const char* ICON_LAYOUT = "ccs/scene/s_Reinforce/icon.json";
    static constexpr const char* ICON_CLASS = "s_Reinforce.icon";
    static constexpr int kTextCountLab = 104034, kTextCountLab2 = 104035, kTextTitle2 = 104036, kTextShowFates = 104037,
                         kTextShowPets = 104038;

    void init() override;
    // The owning screen's answers for the ally slots.
    void setTeamView(PetIcon::Host teamView);
    // The pets or the fate list, whichever is hidden now.
    void onBtnInfo();
    int64_t fateTotal() const { return _total; }

private:
    PetIcon::Host teamViewLayer;
    int64_t _total = 0;
};
