#pragma once
// The temple: its record from the server ({believer, mission}), the
// level the believers reach in the level table (`templelv`: lv, exp, name, rewardGold,
// rewardExp), the rank, and the task table (`templetask`: ID, taskType 1 shake / 2 swipe,
// taskQuestion, answer1, answer2, cardID). Nothing in the game opens the temple, so no
// global instance is made and the store does not load its tables; whoever shows the
// temple makes the model after giving the store its tables.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"

class TempleManager {
public:
    TempleManager();
    ~TempleManager();

    // Keeps the record; the level becomes the `lv` before the first level row (in table
    // order) whose `exp` is above the believers, and stays as it was when none is.
    void setTempleDB(const platform::Json& record);
    int64_t getMissionID() const;
    int64_t getBeliever() const;
    // None or a level below 1 gives 1.
    void setTempleLevel(std::optional<int64_t> level);
    int64_t getTempleLevel() const { return _level; }
    void setTempleRank(int64_t rank) { _rank = rank; }
    int64_t getTempleRank() const { return _rank; }
    std::optional<platform::Json> getConfigDataByTempleLv(int64_t level) const;
    // The task whose `ID` is `id` as numbers (a digit text matches its number).
    std::optional<platform::Json> getMissionDataByTypeID(const platform::Json& id) const;

private:
    std::vector<platform::Json> _levels, _tasks;
    std::unique_ptr<platform::Json> _record;
    int64_t _rank = 999999;
    int64_t _level = 1;
};
