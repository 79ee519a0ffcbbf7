#pragma once
// What the cells of the guild score layout share (a guild member's damage, a secret realm
// climber's score): the row's name and VIP mark, a medal for places 1 to 3 or the place's
// number from 4 on, and whether the row is the player's own (role ids compare as numbers,
// whether sent as numbers or as text).
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ScoreBoardCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildScoreCell.json";

    explicit ScoreBoardCell(const platform::Json& entry);
    ~ScoreBoardCell() override;

    bool isOwn() const { return _own; }

protected:
    // The entry's name and VIP mark (`vip` may come as a number or as its text: "0" is no
    // VIP) and its place `rank`; sets isOwn.
    void showEntry(int64_t rank);

    std::unique_ptr<platform::Json> _entry;
    bool _own = false;
};
