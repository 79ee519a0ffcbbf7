#pragma once
// One friend of the sacred invitation list: the head, the name with its level,
// the title, the fight point, the guild, whether the friend is online, and the
// invite button, which rests for 60 s after an invitation (counting the seconds
// left, once a second, while the cell is on the stage).
//
// fillPlayer draws the parts every sacred player cell shares (head, name and
// level, title, fight point, guild and their captions), for the team dialog's
// cells too.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class SacredInviteFriendCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/sacred/SacredInviteFriendCell.json";
    static constexpr int64_t kRest = 60;
    static constexpr int kTextInvite = 125042, kTextOnline = 125043, kTextCapTitle = 125044, kTextCapPower = 125045,
                         kTextCapGuild = 125046, kTextRest = 125047, kTextNoGuild = 125048;
    static constexpr float kLevelGap = 6;

    // `entry` a friend of the reply, its `roleID` set from its key.
    explicit SacredInviteFriendCell(const platform::Json& entry);
    ~SacredInviteFriendCell() override;
    const char* kind() const override { return "SacredInviteFriendCell"; }
    void onExit() override;

    void invite();
    int64_t restLeft() const { return _left; }

    // The shared parts of a player cell under `root`: `levelKey` and `titleKey`
    // name the entry's level and title fields.
    static void fillPlayer(const std::shared_ptr<platform::Node>& root, const platform::Json& entry,
                           const char* levelKey, const char* titleKey);

private:
    void init() override;
    void rest(int64_t left);
    void tick();

    std::unique_ptr<platform::Json> _entry;
    platform::Registration _timer;
    int64_t _left = 0;
};
