#pragma once
// One long press on a refine stone button: the stones it spends one by one on screen and
// the exp they add, kept here rather than in the record the manager shares, so the record
// changes only by a reply. The tab draws the record's refine exp plus `pendingExp()`, and
// each tick counts the exp still missing from both.
#include <cstdint>
#include <memory>
#include <optional>

class BattlePet;

class BattlePetRefinePress {
public:
    enum class Tick {
        Spent,      // one unit spent; the press goes on
        Completed,  // this unit completes the next refine level: send `count()`
        RanDry,     // no unit left: the obtain-way panel, and send `count()` when above 0
        LevelGate,  // the pet's level is below the next refine level's `needLevel`
    };

    BattlePetRefinePress(std::shared_ptr<BattlePet> pet, int64_t stoneID);

    // One tick of the held press. After a tick other than Spent the press is over: further
    // ticks repeat that answer and spend nothing.
    Tick tick();
    // The units spent on screen so far.
    int64_t count() const { return _count; }
    // The exp those units add, not yet in the record.
    int64_t pendingExp() const { return _count * _stoneExp; }
    // The record's refine exp plus the pending exp: what the tab draws.
    int64_t shownExp() const;
    // The exp still missing to the next refine level, counting the pending exp.
    int64_t missingExp() const;
    bool isOver() const { return _over.has_value(); }

private:
    std::shared_ptr<BattlePet> _pet;
    int64_t _stoneID = 0;
    int64_t _stoneExp = 0;
    int64_t _count = 0;
    std::optional<Tick> _over;
};
