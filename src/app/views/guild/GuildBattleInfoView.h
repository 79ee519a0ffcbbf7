#pragma once
// The guild war's map, view "GuildBattleInfoView" of folder "guild": the player's war score,
// the countdown of the phase, the attacks left, the own guild alone (while signed up) or
// both guilds with their scores, and below a map of one camp's cities, each a building
// widget in its war form. The camp button scouts the opponent ("AllianceRecce") or fetches
// the own side again ("AllianceFight"); the report, ranking, reward and help buttons open
// their tips. The map never moves the war on: it reads the stored war information and
// counts its `battleTime` down in place, so the countdown runs on across camp switches.
//
// When the sign-up's time has run out the map asks for the war information again, at most
// once every 10 s however often it is redrawn.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildBuild;

namespace platform::ui {
class ScrollView;
}

class GuildBattleInfoView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildBattleInfoView";
    static constexpr const char* kLayout = "ccs/guild/GuildBattleInfoView.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr int cPlayer = 1, cEnemy = -1;
    static constexpr int kTextRoleScore = 203556, kTextSignLeft = 116232, kTextWaitLeft = 116233,
                         kTextBattleLeft = 116234, kTextFinished = 116235, kTextAttack = 203557, kTextScout = 203558,
                         kTextNoOpponent = 203559, kTextAttacks = 199350;
    // The shared table holds other words under the ids the war map names for its own
    // cities' and the enemy's titles, the panels' captions and the back-to-own button.
    static constexpr int kTextOwnTitle = 199365, kTextEnemyTitle = 199366, kTextSingleCaption = 199367,
                         kTextVersusCaption = 199368, kTextOwnSide = 199369;
    static constexpr float kTickSeconds = 1, kAskAgainSeconds = 10;

    GuildBattleInfoView();
    ~GuildBattleInfoView() override;
    const char* kind() const override { return VIEW; }
    void onExit() override;
    // `isEnemy` true: the camp button's scouting at once.
    void receive(const platform::Json& params);

    void draw();
    // One countdown step of `dt` seconds.
    void countdownStep(float dt);
    void onCamp();
    void onReport();
    void onRank();
    void onReward();
    void onHelp();
    void onBack();

    int camp() const { return _camp; }
    const std::shared_ptr<platform::ui::ScrollView>& map() const { return _map; }
    const std::vector<std::shared_ptr<GuildBuild>>& buildings() const { return _buildings; }
    bool ticking() const { return _tick.isRegistered(); }

private:
    void init() override;
    void drawVersus(const platform::Json& fight, const platform::Json& base);
    void askFight();

    std::shared_ptr<platform::ui::ScrollView> _map;
    std::vector<std::shared_ptr<GuildBuild>> _buildings;
    platform::Registration _tick;
    int _camp = cPlayer;
    bool _askBlocked = false;
    bool _askWanted = false;
    float _rightNameX = 0;  // where the layout puts the opponent's name
};
