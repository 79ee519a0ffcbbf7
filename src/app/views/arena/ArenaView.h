#pragma once
// The arena, view "ArenaView" of folder "arena" (system 1200): the player's rank and
// daily reward at the top, the players around him in the middle (best first, one
// ArenaPlayerCell each) and his honour with the top list and shop buttons at the bottom.
// Every opening asks the server for the arena's list; from a row the player views a team,
// challenges for a place, or fights a lower player once or five times.
//
// Leaving forgets the arena's lists and, unless the return button or a battle took the
// player away, records the arena as the view to come back to.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ArenaPlayer.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaBtmInfo;
class ArenaPlayerCell;
class ArenaTopInfo;
class BasePanelView;

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

class ArenaView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "arena";
    static constexpr const char* VIEW = "ArenaView";
    static constexpr const char* kLayout = "ccs/arena/ArenaView.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kGuideView = "views.arena.ArenaView";
    static constexpr const char* kGuideList = "views.arena.ArenaView.listView";
    static constexpr int kTextTitle = 118006, kTextMassTitle = 118056, kTextMassMessage = 118023,
                         kTextOnce = 118057, kTextFiveTimes = 118058;
    static constexpr float kCellHeight = 150;
    static constexpr int64_t kMassFights = 5, kLevelUpRank = 4000;

    ArenaView();
    ~ArenaView() override;
    const char* kind() const override { return "ArenaView"; }

    void onEnter() override;
    void onExit() override;

    // Builds the screen from the arena manager's list (the "GetArenaData" callback).
    void onData();
    // A row's button, with that row's user id.
    void onChallenge(int64_t userid);
    void onReturn();

    // The first row to show, 1-based, for `count` rows with the own row at `own` (0: none)
    // in a list showing `shown` rows.
    static int firstShownRow(int count, int own, int shown);

    bool isBuilt() const { return _built; }
    bool battleStarted() const { return _battleStarted; }
    const std::vector<std::shared_ptr<ArenaPlayerCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::ScrollView>& listView() const { return _list; }
    const std::shared_ptr<ArenaTopInfo>& topInfo() const { return _top; }
    const std::shared_ptr<ArenaBtmInfo>& btmInfo() const { return _btm; }

private:
    void init() override;
    platform::Json wayBackRecord() const override;
    void buildList();
    void fight(int64_t userid, int kind);
    void startChallenge(platform::Json reply);
    void askMass(int64_t userid);

    bool _battleStarted = false, _built = false;
    std::shared_ptr<BasePanelView> _frame;
    std::shared_ptr<ArenaTopInfo> _top;
    std::shared_ptr<ArenaBtmInfo> _btm;
    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<ArenaPlayerCell>> _cells;
};
