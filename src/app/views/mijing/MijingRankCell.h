#pragma once
// One entry of the secret realm's rank: the player's head, name, server and score, a VIP
// mark, and a medal for the first three places. A tap on the head shows that player's
// details (the player's own entry says so instead).
#include <memory>

#include "app/views/ScoreBoardCell.h"
#include "platform/core/Json.h"

class MijingRankCell : public ScoreBoardCell {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildScoreCell.json";
    static constexpr const char* kOwnBackground = "ui/public/public_709.png";
    static constexpr int kTextScore = 124017, kTextSelf = 127005;

    explicit MijingRankCell(const platform::Json& entry);
    const char* kind() const override { return "MijingRankCell"; }

    void onHeadTap();

private:
    void init() override;
};
