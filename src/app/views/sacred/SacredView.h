#pragma once
// The sacred lobby, view "SacredView" of folder "sacred" (system 5400): the
// player's score, honour, rank and room bonus; without a room the player's
// panel (create, match, buy challenges) and the shop; in a room its five seats,
// readiness, and for the captain the fight, the one-key invitation, the open
// check, the seat drags and the member menu.
//
// The lobby asks for the status as it opens (with the request mask) and every 3
// s while it is on the stage (without it, and never while a status request is
// out); each status picks the state and the member's script (SacredLobbyFlow):
// script 1 opens the matching dialog once, script 2 stops the poll and fetches
// the battle for the replay (5410). The poll stops for the battle and the
// captain's re-query before a fight; when what stopped it fails (or the
// captain's match gives up), it runs again.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/views/sacred/SacredLobbyFlow.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_SacredTeammate;

namespace platform {
class Sprite;
}  // namespace platform

class SacredView : public platform::ui::Screen<platform::Node> {
public:
    using State = SacredLobbyFlow::State;

    static constexpr const char* FOLDER = "sacred";
    static constexpr const char* VIEW = "SacredView";
    static constexpr const char* kLayout = "ccs/sacred/SacredView.json";
    static constexpr int64_t kHub = 900, kShop = 1440, kReplay = 5410, kShopType = 113;
    static constexpr float kPollSeconds = 3, kTickSeconds = 1, kPressScale = 1.1f;
    // A drag begins once the finger has gone farther than this from where it
    // began.
    static constexpr float kDragStart = 30;
    // A seat's box on the screen: 150 by 150, from 75 left of and 40 below its
    // home.
    static constexpr float kBoxWidth = 150, kBoxHeight = 150, kBoxLeft = 75, kBoxBelow = 40;
    static constexpr int kDragDepth = 10;
    static constexpr float kBonusGap = 6;

    static constexpr int kTextTitle = 125001, kTextCapScore = 125108, kTextCapHonor = 125109, kTextCapBonus = 125110,
                         kTextCapPower = 125111, kTextCapTitle = 125112, kTextCapChallenge = 125113,
                         kTextCapPlayer = 125114, kTextCapOpen = 125115, kTextCapRoom = 125116, kTextReady = 125117,
                         kTextCancel = 125070, kTextFight = 125118, kTextCountDown = 125119, kTextLeaveAsk = 125120,
                         kTextConfirm = 125121, kTextNoPurchase = 125122, kTextClosed = 125124, kTextOpened = 125125,
                         kTextNotFull = 125126, kTextNotReady = 125127, kTextChanged = 125128, kTextSelf = 125129,
                         kTextRank = 125130, kTextUnranked = 125096, kTextKickAsk = 125131;
    static constexpr int kHelpTitles[] = {125029, 125030, 125031, 125032};
    static constexpr int kHelpBodies[] = {125012, 125033, 125034, 125035};
    static constexpr int kTextRankButton = 199160, kTextTeamButton = 199161, kTextShopButton = 199162,
                         kTextFormation = 199163, kTextVip = 199164, kTextBuy = 199165, kTextCreate = 199166,
                         kTextMatch = 199167, kTextLeave = 199168, kTextOneKey = 199169;
    // The dialogs the lobby opens through the tip manager.
    static constexpr const char* kMatchTeam = "SacredMatchTeam";
    static constexpr const char* kMatchChallenger = "SacredMatchChallenger";
    static constexpr const char* kNoReward = "SacredNoRewardTips";
    static constexpr const char* kInviteFriend = "SacredInviteFriend";
    static constexpr const char* kInviteTeam = "SacredInviteTeam";
    static constexpr const char* kRank = "SacredRank";
    static constexpr const char* kTeamBuff = "SacredTeamBuffTips";
    static constexpr const char* kMenu = "SacredTeammateTips";

    SacredView();
    ~SacredView() override;
    const char* kind() const override { return "SacredView"; }
    void onEnter() override;
    void onExit() override;
    // The city's data for the view: the lobby takes none.
    void receive(const platform::Json&) {}

    // A status reply as the manager stored it (the first query's and every
    // poll's).
    void onStatus();

    // ---- what the player does ----
    void onBack();
    void onCreate();
    void onMatch();
    void onBuy();
    void onReady();
    void onCancelReady();
    void onOpen();
    void onOneKeyInvite();
    void onFight();
    void onShop();
    void onSlot(int slot);
    // The member menu's answer on seat `slot`: 1 that player's team, 2 the
    // removal.
    void onMenu(int slot, int button);

    // ---- what the screen shows ----
    State state() const { return _state; }
    bool roomShown() const { return _roomShown; }
    const SacredLobbyFlow& flow() const { return _flow; }
    bool polling() const { return _flow.polling(); }
    bool isDragging() const { return _isDragging; }
    bool isMatching() const { return _flow.matchOpened(); }
    // Seat 1 to 5, its home on the screen, and the seat whose box holds a screen
    // point (0: none).
    std::shared_ptr<c_SacredTeammate> slot(int n) const;
    platform::Vec2 slotHome(int n) const;
    int slotAt(platform::Vec2 point) const;
    std::shared_ptr<platform::Sprite> teamRedPoint() const { return _teamPoint; }
    std::shared_ptr<platform::Sprite> shopRedPoint() const { return _shopPoint; }

private:
    void init() override;
    void wireButtons();
    // A status request: the first (with the mask) and the polls (without).
    void sendStatus(bool mask);
    void startPoll();
    void stopPoll();
    void startCountdown();
    void stopCountdown();
    void showCountdown();
    // A room reply that is no status (create, ready, leave, kick...): the state
    // it gives.
    void onRoomReply();
    void applyState(State state);
    void drawHeader();
    void drawSlots();
    void drawRedPoints();
    void fetchBattle();
    void startFight();
    void onRecheck();
    void openMatch(bool captain);
    void leaveRoom();
    void sendReady(int ready);
    void showTeam(int64_t roleID);
    // With no challenge left and the warning on, the no-reward dialog first (its
    // 1 goes on, its 2 buys); otherwise straight on.
    void withChallenge(std::function<void()> goOn);
    int64_t selfID() const;
    const platform::Json& room() const;
    const platform::Json& wonderDB() const;

    bool beginDrag(platform::Vec2 point);
    void moveDrag(platform::Vec2 point);
    void endDrag(platform::Vec2 point);

    std::array<std::shared_ptr<c_SacredTeammate>, 5> _slots;
    std::array<std::shared_ptr<platform::Node>, 5> _holders;
    std::array<platform::Vec2, 5> teammatePos;
    std::shared_ptr<platform::Sprite> _teamPoint, _shopPoint;
    SacredLobbyFlow _flow;
    State _state = State::NoRoom;
    bool _roomShown = false;
    platform::Registration _poll, _cdTimer;
    bool _isDragging = false;
    int dragFrom = 0;
    platform::Vec2 _touchStart;
};
