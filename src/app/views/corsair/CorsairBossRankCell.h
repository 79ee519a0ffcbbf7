#pragma once
// One player of a boss leaderboard (layout
// layer/l_Corsair/CorsairBossRankCell.json): places 1 to 3 as medals and later
// ones as numbers, the VIP mark, the name, the head (the face rule of
// UIHelper::getFacePetID), the power, the honour or damage, and the guild in
// brackets. The player's own row stands on a highlighted background. Tapping
// the head says so on one's own row; on another's it opens the player dialog
// with a copy of the entry whose `heartbeat` is the number `interval` and whose
// `roleID` is `ID`.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class CorsairBossRankCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/layer/l_Corsair/CorsairBossRankCell.json";
    static constexpr int kTextPower = 101033, kTextHonor = 122007, kTextDamage = 122008, kTextNoGuild = 122006,
                         kTextSelf = 127005;
    static constexpr float kHeadSize = 84;

    // `type` 1 honour, 2 damage; `place` from 1.
    CorsairBossRankCell(const platform::Json& entry, int64_t place, int type);
    ~CorsairBossRankCell() override;
    const char* kind() const override { return "CorsairBossRankCell"; }

    void onFace();
    // The entry as the player dialog takes it.
    static platform::Json playerOf(const platform::Json& entry);

    bool isSelf() const { return _self; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
    int64_t _place;
    int _type;
    bool _self = false;
};
