#pragma once
// An invitation received, or an application to the captain's room, in the
// sacred team dialog: the player's head, VIP mark, name and level, title, fight
// point and guild, with agree (1) and refuse (2), which hand the entry to the
// dialog.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class SacredInviteTeamCell1 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/sacred/SacredInviteTeamCell1.json";
    static constexpr int kTextAgree = 125061, kTextRefuse = 125062;
    using Answer = std::function<void(const platform::Json& entry, int choice)>;

    SacredInviteTeamCell1(const platform::Json& entry, Answer answer);
    ~SacredInviteTeamCell1() override;
    const char* kind() const override { return "SacredInviteTeamCell1"; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
    Answer _answer;
};
