#pragma once
// The members screen of a guild member, view "GuildInfoView" of folder "guild" (system
// 2970), on three tabs: the guild's information (emblem, name, level, members, leader,
// both notices with their edit buttons for officers, the experience bar, the applicant
// button with its red point for officers and the disband button for the leader), the
// members ("AllianceMembers": leader, vice leaders, the player, then by role id, one
// GuildMemberCell a member, rebuilt in full on each reply) and the event log
// ("AllianceRecordEvent": oldest first, in a recycling list that opens at its end). A list
// flies in the first time its tab shows one. While the screen is on the stage it follows
// the guild record (GUILD_MSG.ALLIANCEDB_CHANGED) and the award centre's counts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

class GuildMemberCell;
class SourceListView;

namespace platform {
class Sprite;
namespace ui {
class Button;
class ListView;
}  // namespace ui
}  // namespace platform

class GuildInfoView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildInfoView";
    static constexpr const char* kPanelLayout = "ccs/guild/GuildInfoView.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kLogBackground = "ui/guild/Guild_log_bg.png";
    static constexpr int kTextInfo = 116018, kTextMembers = 116019, kTextLog = 116020, kTextLevel = 200011,
                         kTextMemberCount = 116116, kTextLeader = 116107, kTextNoInner = 116174,
                         kTextNoOuter = 116175, kTextInnerCap = 116178, kTextOuterCap = 116179, kTextEdit = 116172,
                         kTextApplicants = 116003, kTextDisband = 116173, kTextTooMany = 116074,
                         kTextDisbandTitle = 116177, kTextDisbandAsk = 116075, kTextKeep = 116162,
                         kTextSure = 116176;
    static constexpr int64_t kDisbandMost = 10, kListSystem = 2960;
    static constexpr float kLogRowWidth = 623, kLogRowHeight = 120, kViceApplyX = 320;

    struct Event {
        int64_t time = 0;
        std::string text;
    };

    static std::shared_ptr<GuildInfoView> create();
    explicit GuildInfoView(const std::vector<std::string>& labels);
    ~GuildInfoView() override;
    const char* kind() const override { return "GuildInfoView"; }
    // The city's data for the view: the screen takes none.
    void receive(const platform::Json&) {}
    void showListByType(int index) override;
    void onEnter() override;
    void onExit() override;

    // Leader, vice leaders, the player's own row, then the smaller role id; ranks and ids
    // compare as numbers.
    static void sortMembers(std::vector<platform::Json>& rows, int64_t selfID);
    // The records of an event reply, oldest first.
    static std::vector<Event> eventsOf(const platform::Json& reply);

    void fillInfo();
    void refreshRedPoint();
    void onMembers(const platform::Json& reply);
    void onEvents(const platform::Json& reply);
    void requestMembers();
    // The member cells' replies.
    void onKickRsp(int64_t roleID);
    void onPromoteRsp() { requestMembers(); }
    void onTransferRsp() { requestMembers(); }
    void onImpeachmentRsp() { requestMembers(); }

    void onEditNotice(int type);
    void onApplicants();
    void onDisband();
    void onEmblem();
    void onReturn();

    const std::shared_ptr<platform::Node>& panel() const { return root(); }
    const std::vector<platform::Json>& members() const { return _members; }
    const std::vector<std::shared_ptr<GuildMemberCell>>& memberCells() const { return _cells; }
    const std::vector<Event>& events() const { return _events; }
    const std::shared_ptr<platform::ui::ListView>& memberList() const { return _memberList; }
    const std::shared_ptr<SourceListView>& eventList() const { return _eventList; }
    const std::shared_ptr<platform::Sprite>& redPoint() const { return _redPoint; }
    const std::shared_ptr<platform::ui::Button>& returnButton() const { return _return; }

private:
    void init() override;
    void removeLists();
    void buildMembers();
    bool firstShow(int tab);

    std::shared_ptr<platform::Node> _emblem;
    std::shared_ptr<platform::Sprite> _redPoint;
    std::shared_ptr<platform::ui::Button> _return;
    std::vector<platform::Json> _members;
    std::vector<std::shared_ptr<GuildMemberCell>> _cells;
    std::vector<Event> _events;
    std::shared_ptr<platform::ui::ListView> _memberList;
    std::shared_ptr<SourceListView> _eventList;
    std::shared_ptr<platform::Node> _logFrame;
    bool _shown[4] = {false, false, false, false};
    std::vector<platform::Registration> _listeners;
    float _applyX = 0;  // the applicant button's place beside the disband button
};
