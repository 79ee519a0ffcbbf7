#pragma once
// The applicant review, opened through the tip manager as "GuildApplyCheckView" by the
// guild's officers: a large frame titled 116003, the member count, a close button, and one
// GuildApplyCheckCell an applicant, in the order the server sends them ("AllianceApplyList",
// asked once as the dialog opens), or text 116115 when none waits.
//
// An accepted applicant's row goes, 116023 floats with the name and the count shows the
// guild's new `member_num`; a refused approval drops the row only when the application can
// no longer be accepted ("alliance_joined_alliance", "alliance_apply_not_exists"), the
// server link showing the code's text. A refusal drops its row. Each row that goes lowers
// the guild's waiting count by one (never below 0); when the last one goes the award centre
// is asked to refresh ("AwardCenterGetData"), so the red points that follow it go out.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class GuildApplyCheckCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class GuildApplyCheckView : public TipBase {
public:
    static constexpr const char* NAME = "GuildApplyCheckView";
    static constexpr const char* kLayout = "ccs/guild/GuildApplyCheckView.json";
    static constexpr int kTextTitle = 116003, kTextClose = 116114, kTextEmpty = 116115, kTextCount = 116116,
                         kTextJoined = 116023;
    static constexpr float kListWidth = 515, kListHeight = 481, kCellWidth = 500, kCellHeight = 161;

    GuildApplyCheckView();
    ~GuildApplyCheckView() override;
    const char* kind() const override { return "GuildApplyCheckView"; }

    // The reply: the applicant rows.
    void onList(const platform::Json& reply);
    void onJoinRsp(const platform::Json& applicant);
    void onJoinError(const platform::Json& applicant);
    void onRejectRsp(const platform::Json& applicant);

    const std::vector<platform::Json>& rows() const { return _rows; }
    const std::vector<std::shared_ptr<GuildApplyCheckCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    // Takes the row of that application (compared as numbers) out; nothing when none has it.
    void removeRow(const platform::Json& applyID);
    void drawCount();
    void drawEmpty();

    std::vector<platform::Json> _rows;
    std::vector<std::shared_ptr<GuildApplyCheckCell>> _cells;
    std::shared_ptr<platform::ui::ListView> _list;
};
