#pragma once
// The battle report, `g_battleReportManager`: turns battle happenings into short coloured
// lines (rich-text markup) and sends each as BATTLE_MSG.INSERT_REPORT_EVT with `msg` and
// `side` (1 own, -1 enemy, 0 neutral). It keeps no history, and says nothing while the
// battle is skipped: the battle flow, which stands above this layer, tells it how to ask.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Json.h"

class BattleReportManager {
public:
    // Who acted in a line: the pet row's type id (for its name and quality colour) and
    // the side it fights on.
    struct Actor {
        int64_t typeID = 0;
        int side = 0;
    };

    BattleReportManager();
    ~BattleReportManager();

    // Where the skip flag is read; without one, no battle is being skipped.
    void setSkipReader(std::function<bool()> reader) { _skipReader = std::move(reader); }
    bool getSkip() const { return _skipReader && _skipReader(); }

    // One line per action: `total` is the life taken from all targets (negative for
    // healing); `attackInfo` carries `isNormal` and, for a skill, `skill` with its `name`.
    void reportHurtMsg(const Actor& attacker, double total, const platform::Json& attackInfo);
    // Sends BATTLE_MSG.INSERT_REPORT_EVT with side 0 and the text as `msg`.
    void reportNormalMsg(const std::string& text);
    // A buff taking effect on `target`, cast by `source`, for `rounds` rounds.
    void reportTriggerBuffMsg(int type, const Actor& source, const Actor& target, int rounds, double value);

    // The name part of a soldier: its name in its quality colour, in brackets.
    static std::string namePart(int64_t typeID);
    const std::map<int, std::string>& buffNames() const { return _buffNames; }

private:
    void send(const std::string& line, int side) const;

    std::function<bool()> _skipReader;
    std::map<int, std::string> _buffNames;
};

extern std::unique_ptr<BattleReportManager> g_battleReportManager;
