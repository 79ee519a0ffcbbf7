#pragma once
// The dialog of one barrier box: what the box holds and its take button. A campaign or
// elite box (kinds 2 and 3) can be taken once its barrier is won and not before; a taken
// one shows that it is. The take sends the request and closes the dialog at once; the
// reply goes to the opener's function, which marks the box and redraws what shows it.
// Kind 1 (a dungeon box) follows the dungeon model's status: taken, ready once its level
// is won, not yet before.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class LevelData;

class BattleBoxReward : public TipBase {
public:
    static constexpr const char* NAME = "BattleBoxReward";
    static constexpr const char* kLayout = "ccs/BattleBoxReward.json";
    static constexpr float kIconStep = 120, kIconWidth = 100, kTwoLineLift = 11, kTwoLineHeight = 30;
    static constexpr int kTextTake = 127046, kTextTaken = 127045;

    enum Kind { Dungeon = 1, Campaign = 2, Elite = 3 };
    // (barrier id, drop list) for kinds 2 and 3; the dungeon's reply is called with null.
    using Reply = std::function<void(int64_t barrierID, const platform::Json& drops)>;

    // `row` is the barrier's configuration row (kinds 2, 3) or the dungeon box row (kind 1).
    BattleBoxReward(const platform::Json& row, int kind, int64_t index, Reply reply);
    const char* kind() const override { return NAME; }

    static void installOpener();
    // Puts one common icon per preview entry into `area`, 120 px apart, centred for one to
    // four icons and from the left edge for more, lifted when a name takes two lines; with
    // `ownCount` the count is the icon's own, else an outlined "x" label at its lower right.
    // Gives the count texts in order.
    static std::vector<std::string> placeRewards(const std::shared_ptr<platform::Node>& area, const platform::Json& icons,
                                                 const platform::Json& counts, bool ownCount);

    bool canTake() const;
    bool showsTaken() const;
    void onTake();
    const std::vector<std::string>& counts() const { return _counts; }

private:
    std::unique_ptr<platform::Json> _row;
    int _kind;
    int64_t _index;
    int64_t _barrierID = 0;
    std::shared_ptr<LevelData> _record;
    Reply _reply;
    std::vector<std::string> _counts;
};
