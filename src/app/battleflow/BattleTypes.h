#pragma once
// The rows of the battle types: what differs between one battle type and another, kept in
// one row per type. A battle type's own file (app/battleflow/types/<Type>Battle.cpp) adds its
// row; the battle manager looks the row up where it sets up the enemy, asks for the result,
// makes the show result, leaves the battle and picks a wave's background, the city where
// the player comes back to (cityReturn), and the result views where they show what differs
// (resultPanel, prizeHidesExperience, lossShowsWin). A type without a row logs once per
// lookup and plays as the plain battle: no enemy setup of its own, no result request, the
// campaign map as its way back, no background and the city's plain return. The battle
// layer's own flags of each type (fought against a player, no level-up) are data of the
// layer below, app/battle/BattleConstants.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleCity.h"
#include "managers/SvrManager.h"
#include "platform/core/Json.h"

class BattleManager;
class Pet;

class BattleTypes {
public:
    // A result request: the server act's key and its parameters (the manager adds the check
    // record and the fight point).
    struct Request {
        std::string key;
        platform::Json params;
    };
    // The parts of the show result a type fills from the reply, with the player's values
    // before the battle's changes.
    struct ShowParts {
        platform::Json& show;
        platform::Json& change;
        platform::Json& pre;
        int64_t level = 0;
        int64_t hp = 0;
        int64_t mp = 0;
        // The level change the show result starts from (1 when the reply has a level event).
        int64_t levelChange = 0;
    };
    // What a lost battle does: send the result request of the loss, open the plain failure
    // view without asking the server, or nothing (the idle battle moves on by itself).
    enum class Loss { Request, PlainFailedView, Quiet };
    // A reply the type's requests get: its handler, or none to pass the data on. A result
    // reply is one of the type's result requests; the others are requests the type sends
    // around its battle.
    struct Reply {
        std::string key;
        SvrManager::Handler handler;
        bool result = true;
    };
    // What the battle interface shows for the type.
    struct Look {
        enum class Hurt { None, Damage, DamageTotal, Stars };
        // The round panel along the top edge.
        bool topPanel = false;
        // The damage panel: the damage done, the damage with a total under `hurtTitle`, or
        // the stars alone.
        Hurt hurt = Hurt::None;
        int hurtTitle = 0;
        // The count of the boxes the battle drops.
        bool boxes = false;
        // The idle battle's fight, speed, team and reward buttons.
        bool idleControls = false;
        // The message panel takes a taller frame.
        bool tallMessages = false;
        // The damage panel's two values after a hit of `amount` (and at the battle's end,
        // `final`): the damage and what it earns; empty: the values stay as laid out.
        std::function<std::pair<std::string, std::string>(double amount, bool final)> hurtValues;
        // Run when the interface is built.
        std::function<void()> opened;
        // Run as each wave sets out.
        std::function<void()> waveSetsOut;
    };
    // The way back into the city when the battle scene ends.
    struct CityReturn {
        // Opens the view the player comes back to; empty: the plain battle's way (the view
        // of a tutorial step waiting for the fight, else the view the battle was started
        // from, else the idle battle, telling the header the change only then).
        std::function<void(BattleCity&)> open;
        // Tells the header what the battle changed, once the view is open.
        bool reportsChange = true;
    };
    // The return of a type that reopens the view it was started from, without data.
    static CityReturn backToStart(bool reportsChange);
    // For views that need fresh state from the server first: sends the request `key`, then
    // opens the view the battle was started from with `viewData`. A refused or lost request
    // opens the main view, so the player is never left in a city without a view, header or
    // footer.
    static void openAfterRequest(BattleCity& city, const std::string& key, const platform::Json& params,
                                 const platform::Json& viewData);
    // The setup of a fight against another player's team: the team as sent, no boxes.
    static void againstATeam(BattleManager& manager, const platform::Json& enemyData);

    // A row of the prize panel: an item (or, below 0, a row of its own: the damage dealt,
    // feat points, league points, energy taken), its amount and its lucky-strike part.
    struct Prize {
        int64_t id = 0;
        std::optional<int64_t> amount;
        std::optional<int64_t> crit;
    };
    // The prize panel's rows that name no item.
    static constexpr int64_t kPrizeDamage = -1, kPrizeFeats = -2, kPrizeBossDamage = -3, kPrizeLeaguePoints = -4,
                             kPrizeEnergy = -666, kPrizeExtraEnergy = -667;

    // A first attempt of a barrier the type logs: its id (0: none), the key under which the
    // last such id won is kept, and the key of the attempt's start.
    struct FirstAttempt {
        int64_t id = 0;
        std::string logKey;
        std::string startKey;
    };

    struct Row {
        std::function<void(BattleManager&, const platform::Json& enemyData)> setup;
        std::function<std::optional<Request>(BattleManager&, bool win)> resultRequest;
        std::function<void(BattleManager&, const platform::Json& reply, ShowParts&)> showResult;
        std::function<platform::Json(BattleManager&)> wayBack;
        std::function<platform::Json(const BattleManager&, int wave)> background;
        // Adjusts an own pet's fighter for the type: its attribute table `attr` and its
        // attack multiple `attMul` (1 as it comes; `pirateMul` is the pirates' multiple of
        // the hour); empty: the pet fights as its attributes stand.
        std::function<void(const Pet& pet, platform::Json& attr, double& attMul, double pirateMul)> ownFighter;
        // Sets the life of the enemy wave's monsters where the type keeps its own (`wave`:
        // fighters by station, `stations` in order); empty: the monsters' table life.
        std::function<void(platform::Json& wave, const std::vector<int>& stations)> enemyLife;
        std::vector<Reply> replies;
        Loss loss = Loss::Request;
        // A lost battle still opens the win view (its result is the damage done), whose
        // title then tells of the damage.
        bool lossShowsWin = false;
        Look look;
        CityReturn cityReturn;
        // The win view's panel under its title (a layout name); empty: none.
        std::string resultPanel;
        // The prize panel ends without the experience bar.
        bool prizeHidesExperience = false;
        // The prize panel names the honour won as honour, without its icon.
        bool prizeHonourAsTitle = false;
        // The prize panel's one row, when it has only one, stands in its middle.
        bool prizeLoneRowCentred = false;
        // The older result screens go back to the arena rather than the campaign.
        bool olderResultsBackToArena = false;
        // The prize panel's rows of the type, from the show result: before the plain ones
        // (experience, gold, titan, honour) and after them; empty: none.
        std::function<std::vector<Prize>(const platform::Json& record)> prizesFirst, prizesAfter;
        // The prize panel shows the pirate boss's events of the fight.
        bool prizeShowsBossEvents = false;
        // The prize panel ends on the guild war's score and damage rather than the
        // experience bar; the failure view shows neither the bar nor the ways to grow.
        bool warScore = false;
        // A loss breaks the barrier's stars, one by one.
        bool lossBreaksStars = false;
        // The failure view shows the prize panel (as the win view always does).
        bool lossShowsPrize = true;
        // The failure view shows the type's result panel (`resultPanel`) before the rest.
        bool lossShowsResultPanel = false;
        // The win view's title as for that many stars, whatever the record says.
        std::optional<int64_t> winTitleStars;
        // The win view shows the rewards (a friendly fight shows none).
        bool winShowsRewards = true;
        // The win view shows the relics taken.
        bool winShowsRelics = false;
        // The win view's panels are titled for damage done.
        bool winTitledForDamage = false;
        // Leaving the win view moves the tutorial on to its next step.
        bool winMovesTutorial = true;
        // The battle the type is about to start, when it is a first attempt it logs;
        // empty: the type logs none.
        std::function<FirstAttempt(BattleManager&)> firstAttempt;
        // The first fight of a campaign barrier is the channel's mission.
        bool channelMission = false;
        // The stage's win and loss are reported to the channel.
        bool reportsStage = false;
        // A result the type settles itself, without the result request: true when it took
        // the result (won or lost); empty: every result goes the usual way.
        std::function<bool(BattleManager&, bool win)> ownResult;
        // In a chain of battles, a refused request for the next one still shows the win of
        // the reply already handled.
        bool refusedNextShowsWin = false;
        // The request that refreshes the type's state after a win; empty: none.
        std::string afterWinRequest;
        // The attack multiple of the own team as it is listed (1 as it comes), with what the
        // type sets up at that moment; empty: 1.
        std::function<double(BattleManager&)> teamAttackMultiple;
        // An enemy team's snapshot fights without its hurt against players (a friendly
        // fight, the energy fight).
        bool snapshotWithoutPvpHurt = false;
    };

    // Adds or replaces the row of a battle type.
    static void add(int battleType, Row row);
    // The row of a type, or null; no log.
    static const Row* find(int battleType);
    // The row of a type; a type without one logs and gets the plain battle's row.
    static const Row& of(int battleType);
    // Every result request key of the rows, each once, in the order of the types.
    static std::vector<std::string> resultKeys();
    static std::vector<Reply> replies();

    // Helpers the rows share.
    static double ctrlValue(const char* name);
    // The first object of a reply's list, or an empty object.
    static const platform::Json& firstOf(const platform::Json& reply, std::string_view key);
    // A number as the whole number it reaches toward zero, as text.
    static std::string wholeText(double value);
    // What the battle changed of a member, as the show result's `changeAttr` holds it.
    static std::optional<int64_t> changed(const platform::Json& record, const char* key);
    // The first drop of a list as one prize row: its item and count (pets, equipment and
    // relics come one to a drop, so their count is the number of drops).
    static std::optional<std::pair<int64_t, int64_t>> firstDrop(const platform::Json& drops);
    // Copies a member when the source has it.
    static void copy(platform::Json& to, const char* field, const platform::Json& from);
    // A wave's entry of a background list (the first one when the list is shorter).
    static int64_t pickWave(const platform::Json* list, int wave);
    // A row of a configuration table, or nothing (no store, id 0, no such row).
    static std::optional<platform::Json> tableRow(std::string_view table, int64_t id);
    // The life multiple a monster row's `hpMultiple` [a, b, c, d] gives at a level:
    // a + b L + c L^2 + d L^3 (a missing term is 0).
    static double hpMultiple(const platform::Json& row, double level);
    // The life a server's table gives a station: a table keyed by station number (as
    // text or number) or a list in station order; nothing where it has none.
    static std::optional<double> lifeAt(const platform::Json& table, int station);
    // Adds a fighter's hurt bonuses against players to its hurt dealt and taken.
    static void addPvpHurt(platform::Json& attr);
    // The pirates' attack multiple of a pet: its grade's, times the multiple of the hour.
    static void pirateAttack(const Pet& pet, platform::Json& attr, double& attMul, double pirateMul);
    // The background table's row, or null.
    static platform::Json backgroundRow(int64_t id);
    // The field and music of the battles against another player's team.
    static platform::Json opponentBackground();
};
