#pragma once
// The attack dialog of one group of a guild copy map, opened with (map row, group): the
// group's name, camp and line, the rewards of an attack, the group's life left and the
// challenges left. The fight button asks the server to begin, saves which group is fought
// and starts the copy battle; with no challenge left it offers one for diamonds instead.
// The team button keeps (row, group) in the guild store and opens the formation dialog,
// which reopens this dialog when it closes.
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class GuildTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildTip.json";
    static constexpr const char* kCamps[] = {"ui/guild/Guild_icon_026.png", "ui/guild/Guild_icon_027.png",
                                             "ui/guild/Guild_icon_025.png"};
    static constexpr float kHpWidth = 396, kHpHeight = 31, kGrow = 1.1f, kLineWidth = 514;
    static constexpr int kTextKillReward = 116210, kTextAttackReward = 116211, kTextLife = 116212,
                         kTextExperience = 116213, kTextContribution = 105011, kTextKillBonus = 116214,
                         kTextFight = 116215, kTextLimit = 116217, kTextChallenges = 116145, kTextAsk = 116029,
                         kTextTeam = 199311;

    GuildTip(const platform::Json& row, int group);
    const char* kind() const override { return "GuildTip"; }

    void onFight();
    void onTeam();
    void refreshChallenges();
    int group() const { return _group; }
    const platform::Json& row() const { return *_row; }

private:
    void buy();

    std::unique_ptr<platform::Json> _row;
    int _group = 1;
    int64_t _mapID = 0;
};
