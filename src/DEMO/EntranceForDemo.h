#pragma once
// How the demo battle's soldiers come onto the field, each by its entrance style:
// 0 at once; 1 running in from 350 to the left of its place (own side) or to the right
// (enemy side) over 2 s; 2 out of a capsule; 3 under a falling stone. Capsules and stones
// share one counter over the whole battle, so each waits for the ones before it: the n-th
// capsule opens after (n - 1) x 1.5 s, and a stone falls 0.2 s for each one counted before
// it. A soldier that stayed from an earlier wave makes no entrance.
//
// The completion runs once, when every soldier of the call has come in; the timings are
// actions of the soldiers, so a battle that leaves the stage takes them along.
#include <functional>
#include <map>
#include <memory>

class Soldier;

namespace demo {

class EntranceForDemo : public std::enable_shared_from_this<EntranceForDemo> {
public:
    static constexpr float kRunFrom = 350;
    static constexpr float kRun = 2;
    static constexpr float kCapsuleStep = 1.5f;
    static constexpr float kCapsuleOpen = 1.3f;
    static constexpr float kStoneStep = 0.2f;
    static constexpr float kStoneShake = 0.3f;
    static constexpr float kStoneRest = 1;
    static constexpr float kFadeIn = 0.5f;
    static constexpr int kShakeCount = 2;

    static std::shared_ptr<EntranceForDemo> create();

    void entrance(const std::map<int, std::shared_ptr<Soldier>>& soldiers, std::function<void()> complete);
    bool isEntranceComplete() const { return _entranceNumber == _soldierNumber; }
    // Capsules and stones counted so far.
    int counter() const { return _count; }

private:
    void run(const std::shared_ptr<Soldier>& soldier);
    void capsule(const std::shared_ptr<Soldier>& soldier);
    void stone(const std::shared_ptr<Soldier>& soldier);
    void entered();

    int _entranceNumber = 0;
    int _soldierNumber = 0;
    int _count = 0;
    std::function<void()> _complete;
};

}  // namespace demo
