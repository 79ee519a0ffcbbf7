#pragma once
// Brings the soldiers of a table onto the field, each in the manner its record asks for
// (`getStyle`): 0 at once, 1 walking in over 2 s, 2 popping out of a capsule (after
// k x 0.1 + 1.5 s for the k-th soldier, 0.5 s in the idle battle, then growing in 0.5 s), 3
// under a falling stone (after k x 0.2 s, counted 0.6 s later). The completion, when
// given, runs once, when all have entered; an empty table calls nothing.
//
// A battle that is not shown, and a skip, bring everyone in before this returns. The
// timings are actions of the soldiers, so a battle that leaves the stage takes them along.
#include <functional>
#include <map>
#include <memory>

class BattleBaseLayer;
class Soldier;

class NewEntrance : public std::enable_shared_from_this<NewEntrance> {
public:
    explicit NewEntrance(std::weak_ptr<BattleBaseLayer> layer);

    static constexpr float kCapsuleStart = 1.5f;
    static constexpr float kIdleCapsuleStart = 0.5f;
    static constexpr float kCapsuleGrowth = 0.5f;
    static constexpr float kStoneStep = 0.2f;
    static constexpr float kStoneFall = 0.6f;
    static constexpr float kWalk = 2;

    void entrance(const std::map<int, std::shared_ptr<Soldier>>& soldiers, std::function<void()> done,
                  bool animated);
    // True unless a walking soldier is still on its way in.
    bool isEntranceComplete() const { return _entranceNumber == _soldierNumber; }
    // The capsule on one soldier: the effect at its origin and its avatar growing to full size.
    void capsule_(const std::shared_ptr<Soldier>& soldier, std::function<void()> done);
    // The hidden head card of an own soldier shows.
    void showSolderIcon(const Soldier& soldier);

private:
    void walk(const std::shared_ptr<Soldier>& soldier, std::function<void()> entered);
    void fallingStone(const std::shared_ptr<Soldier>& soldier, int k, std::function<void()> entered);

    std::weak_ptr<BattleBaseLayer> _layer;
    int _entranceNumber = 0;
    int _soldierNumber = 0;
    std::map<int, std::shared_ptr<Soldier>> _soldiers;
};
