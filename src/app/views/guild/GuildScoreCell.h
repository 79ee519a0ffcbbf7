#pragma once
// One member's line of the guild copy's damage ranking: a medal for places 1 to 3 (the
// number from place 4 on), the VIP mark when the entry's `vip` reads as a number other
// than 0, the head of its face (through the face lookup, which bounds it), the name, the
// attacks and the damage. A tap on the head (less than 10 points of vertical movement)
// shows the player's card, or says so for the player's own entry.
#include <cstdint>
#include <memory>

#include "app/views/ScoreBoardCell.h"
#include "platform/core/Json.h"

class GuildScoreCell : public ScoreBoardCell {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildScoreCell.json";
    static constexpr float kHeadGrow = 1.1f, kDragLimit = 10;
    static constexpr int kTextAttacks = 116206, kTextDamage = 116207, kTextSelf = 127005;

    GuildScoreCell(int64_t rank, const platform::Json& entry);
    const char* kind() const override { return "GuildScoreCell"; }

    void onHeadTap();

private:
    void init() override;

    int64_t _rank;
};
