#pragma once
// One applicant of the applicant review: the applicant's head (a pet's art, no name), name,
// VIP mark (above VIP 0), team level and fight power, and the accept and refuse buttons,
// which send "AllianceJoin" and "AllianceReject" at once and let drags through to the list.
// A touch on the head of another player opens the player card. What the server answers is
// told to the delegate: each of its calls is made only when it is set, and none once the
// cell has gone.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "app/views/guild/GuildRowCell.h"

class GuildApplyCheckCell : public GuildRowCell {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildApplyCheckCell.json";
    static constexpr int kTextAccept = 116111, kTextRefuse = 116112, kTextPower = 116113, kTextLevel = 200011;
    static constexpr float kHeadSize = 92;

    struct Delegate {
        // {apply_id, name} after an accepted approval.
        std::function<void(const platform::Json&)> onJoinRsp;
        // {apply_id, name, code} after a refused approval.
        std::function<void(const platform::Json&)> onJoinError;
        // {apply_id} after a refusal.
        std::function<void(const platform::Json&)> onRejectRsp;
    };

    explicit GuildApplyCheckCell(const platform::Json& row);
    ~GuildApplyCheckCell() override;
    const char* kind() const override { return "GuildApplyCheckCell"; }

    void setDelegate(Delegate delegate) { _delegate = std::move(delegate); }
    const platform::Json& row() const { return *_row; }
    void onAccept();
    void onRefuse();
    void onHead();

private:
    void init() override;
    platform::Json summary() const;

    std::unique_ptr<platform::Json> _row;
    Delegate _delegate;
};
