#pragma once
// An invitation received, or an application to the captain's room, in the
// sacred team dialog: the player's head, VIP mark, name and level, title, fight
// point and guild, with agree (1) and refuse (2), which hand the entry to the
// dialog.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class SacredInviteTeamCell1 : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/sacred/SacredInviteTeamCell1.json";
    static constexpr int kTextAgree = 125061, kTextRefuse = 125062;
    using Answer = std::function<void(const platform::Json& entry, int choice)>;

    static std::shared_ptr<SacredInviteTeamCell1> create(const platform::Json& entry, Answer answer);
    SacredInviteTeamCell1();
    ~SacredInviteTeamCell1() override;
    const char* kind() const override { return "SacredInviteTeamCell1"; }
    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    void init(const platform::Json& entry, Answer answer);
    std::shared_ptr<platform::Node> _root;
};
