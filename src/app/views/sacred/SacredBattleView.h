#pragma once
// The replay of a sacred team battle, view "SacredBattleView" of folder "sacred" (view
// 5410): the other room's five heads on top, the own room's below, and the field between
// them, where the script's duels are replayed one after another (walk-in, the duel splash
// at 1.0 s, the clash at 3.2 s, back at 3.4 s, the result at 3.6 s, the next duel at
// 5.6 s) on the view's own timeline, so a change of view ends the replay and opens
// nothing. After the last duel the detail dialog opens with the whole script.
//
// The script is checked as it comes: one without `roleDB` or `rounds` goes back to the
// lobby (5400) with a message; a duel whose fighters or winner have no role entry, or
// whose winner is neither fighter, ends the replay there and the detail opens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_SacredIcon;
class c_SacredSoldier;

class SacredBattleView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "sacred";
    static constexpr const char* VIEW = "SacredBattleView";
    static constexpr const char* kLayout = "ccs/sacred/SacredBattleView.json";
    static constexpr int64_t kLobby = 5400;
    static constexpr int kTextTitle = 125001, kTextPower = 125027, kTextLevel = 125028, kTextBadScript = 199886;
    static constexpr int kHelpTitles[] = {125029, 125030, 125031, 125032};
    static constexpr int kHelpBodies[] = {125012, 125033, 125034, 125035};
    static constexpr int kTextHeadlines[] = {125036, 125037, 125038};
    static constexpr int kTextBeat = 125039, kTextThreeKills = 125040;
    static constexpr float kVsAt = 1.0f, kClashAt = 3.2f, kBackAt = 3.4f, kResultAt = 3.6f, kDuel = 5.6f;
    static constexpr float kWalk = 0.5f, kClash = 0.1f, kClashScale = 1.5f;
    static constexpr int kCloudDepth = 1000;

    SacredBattleView();
    ~SacredBattleView() override;
    const char* kind() const override { return "SacredBattleView"; }

    // `params.data` is the battle script.
    void receive(const platform::Json& params);

    void startRound();
    void onEnd();
    void toggleFold(int row);

    // ---- look-ups ----
    const platform::Json& getRoleInfo(const platform::Json& roleId) const;
    bool isOwnRole(const platform::Json& roleId) const;
    std::shared_ptr<c_SacredSoldier> getSoldier(const platform::Json& roleId) const;
    std::shared_ptr<c_SacredIcon> getIcon(const platform::Json& roleId) const;
    // Side 1 the own room's fighter record of the duel, side 2 the other room's.
    const platform::Json& getSoldierRoundInfo(const platform::Json& duel, int side) const;
    static const platform::Json& getWinnerRoundInfo(const platform::Json& duel);
    static const platform::Json& getLoserRoundInfo(const platform::Json& duel);

    int curRound() const { return _curRound; }
    bool ended() const { return _ended; }
    const std::shared_ptr<c_SacredSoldier>& ownSoldier() const { return _own; }
    const std::shared_ptr<c_SacredSoldier>& otherSoldier() const { return _other; }
    // Row 1 the other room, row 2 the own room; slot 1 to 5.
    std::shared_ptr<c_SacredIcon> head(int row, int slot) const;

    // The soldiers' points on the field.
    static constexpr float kOwnStart[] = {-200, 100}, kOwnPlace[] = {153, 100};
    static constexpr float kOtherStart[] = {840, 235}, kOtherPlace[] = {465, 235};
    static constexpr float kClashPoint[] = {320, 167.5f};

private:
    void init() override;
    bool checkDuel(const platform::Json& duel) const;
    void playRound(const platform::Json& duel);
    void jumpToPos(const platform::Json& duel);
    void jumpToCenter();
    void backToPos();
    void showRoundResult(const platform::Json& duel);
    void showVsView(const platform::Json& atker, const platform::Json& defer, bool isAtkerLeft);
    void fillRows();

    std::shared_ptr<c_SacredSoldier> _own, _other;
    std::vector<std::shared_ptr<c_SacredIcon>> _heads[2];  // [0] row 1, [1] row 2, by slot - 1
    std::unique_ptr<platform::Json> _data, _lastRound;
    std::vector<platform::Json> _lists[2];  // [0] the other room, [1] the own room, by slot
    int64_t _roomid = 0;
    int _curRound = 0;
    bool _ended = false;
    bool _folded[2] = {false, false};
};
