#pragma once
// A room of the sacred room list: its captain's head, VIP mark, name and level,
// title, fight point and guild, and "members/5". A room with space offers the
// apply button, which hands the entry to the dialog; a full room shows the
// button disabled.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class SacredInviteTeamCell2 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/sacred/SacredInviteTeamCell2.json";
    static constexpr int kTextApply = 125063, kTextFull = 125064;
    static constexpr int64_t kSeats = 5;
    using Answer = std::function<void(const platform::Json& entry)>;

    SacredInviteTeamCell2(const platform::Json& entry, Answer answer);
    ~SacredInviteTeamCell2() override;
    const char* kind() const override { return "SacredInviteTeamCell2"; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
    Answer _answer;
};
