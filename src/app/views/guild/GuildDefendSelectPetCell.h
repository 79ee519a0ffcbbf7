#pragma once
// One pet of the garrison's chooser, "GuildDefendSelectPetCell" (620 by 173): its name in
// its quality's colour with "+" grade beside it, its icon (a tap opens the pet), its level
// and the place button, which (behind the scene's short touch guard, and moving the
// tutorial on) tells the arrange panel the choice with GUILD_MSG.PET_DEFEND_EVT.
#include <cstdint>
#include <memory>

#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class Pet;

class GuildDefendSelectPetCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildDefendSelectPetCell.json";
    static constexpr int kTextLevel = 104028, kTextPlace = 203621;

    const char* kind() const override { return "GuildDefendSelectPetCell"; }
    void setData(const std::shared_ptr<Pet>& pet, int64_t slot);
    const std::shared_ptr<Pet>& getData() const { return _pet; }
    void onPlace();

private:
    void init() override;
    std::shared_ptr<Pet> _pet;
    int64_t _slot = 0;
};
