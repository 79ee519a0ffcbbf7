#pragma once
// One entry of the secret realm's rank: the player's head, name, server and score, a VIP
// mark, and a medal for the first three places. A tap on the head shows that player's
// details (the player's own entry says so instead).
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MijingRankCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildScoreCell.json";
    static constexpr const char* kOwnBackground = "ui/public/public_709.png";
    static constexpr const char* kMedals[] = {"ui/public/public_211.png", "ui/public/public_212.png",
                                              "ui/public/public_213.png"};
    static constexpr int kTextScore = 124017, kTextSelf = 127005;

    explicit MijingRankCell(const platform::Json& entry);
    const char* kind() const override { return "MijingRankCell"; }

    void onHeadTap();
    bool isOwn() const { return _own; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
    bool _own = false;
};
