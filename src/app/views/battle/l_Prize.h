#pragma once
// "s_Battle.l_Prize": the reward panel of the result views. Each amount the battle brought
// is one row (icon, caption, value counting up), shown half a second after the one before;
// the failure view shows it without its title, the rows standing in the title's place.
// Under the rows: the pirate boss's event lines, the guild war's totals, or the experience
// bar with the player's level.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_Prize : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_Prize";
    static constexpr int kRowCount = 4;
    static constexpr float kRowDelay = 0.5f;
    static constexpr float kNoTitleOffset = 75;
    static constexpr float kExpGrow = 1.5f;
    static constexpr float kExpBlink = 0.8f;

    void init() override;
    // Fills the rows of the record; with `withTitle` false the title is hidden.
    void setData(const platform::Json& record);
    void setData(const platform::Json& record, bool withTitle);
    // One row: an item id (0 or more) or a negative code of an amount that is no item.
    // Nothing for an absent amount; a row past the panel's four is dropped with a log line.
    void setPrize(int64_t id, std::optional<int64_t> amount, std::optional<int64_t> crit = std::nullopt);
    // The daily copy's row: the first drop's id and count, the count being the number of
    // drops for pets, equipment and relics (each of those is one drop). Nothing without drops.
    // Layout height less the unfilled rows and the hidden title.
    float getHeight() const;
    int prizeCount() const { return _prizeCnt; }

    // The experience bar's two shares, each within 0 and 1: where the bar starts and
    // where it ends (the gained part's width). A need of 0 (the top level, or a level
    // without a row) is a full bar.
    struct ExpShares {
        double from = 0;
        double to = 0;
    };
    static ExpShares expShares(int64_t have, int64_t gained, int64_t need);
    // The pirate boss's event lines shown so far (rich labels, top to bottom).
    const std::vector<platform::NodePtr>& eventLines() const { return _eventLines; }

    void onNodeExit(platform::Node& node) override;

private:
    void showBossEvents(const platform::Json& events);
    void showExperience(const platform::Json& record);
    void later(std::function<void()> fn);

    int _battleType = 0;
    int _prizeCnt = 0;
    float _delayTime = 0;
    float _offsetY = 0;
    float _rowHeight = 0;
    std::vector<uint64_t> _valueSch;  // the count-up ticks of the filled rows
    std::vector<platform::NodePtr> _eventLines;
};
