#pragma once
// One player of the feat or damage rank (layout l_Corsair/CorsairGnHCell.json): the head,
// level, place ("1st" to "3rd" in their colours), name, power and the ranked value, with a
// button that shows the player's team (the opponent dialog from "QueryRoleDetailInfo"), or
// says so on the player's own row. A role the reply's `hots` lacks leaves the row unfilled.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class ArenaIcon;

class CorsairGnHCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/l_Corsair/CorsairGnHCell.json";
    static constexpr int kTextPower = 122127, kTextTeam = 122128, kTextSelf = 127005, kTextDamage = 200008,
                         kTextFeats = 122036, kTextLevel = 200009;
    static constexpr int kOpponentZ = 100;

    CorsairGnHCell() = default;
    const char* kind() const override { return "CorsairGnHCell"; }

    // `type` 1 feats, 2 damage; `place` from 1.
    void setData(const platform::Json& roleID, int64_t place, int type);
    void onTeam();

    int64_t roleID() const { return _roleID; }
    bool filled() const { return _filled; }

private:
    void init() override;

    std::shared_ptr<ArenaIcon> _icon;
    int64_t _roleID = 0;
    bool _filled = false;
};
