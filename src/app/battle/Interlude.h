#pragma once
// The battle map and the change of waves. At wave 1 the map is laid (an idle battle keeps
// the one it has for all its fights); at waves 2 and 3 the own soldiers still in the
// battle run off to the right in 2 s, the map changes to the new wave's when the last has
// gone, and each comes back from 350 to the left of its home point in 1.5 s, revived.
//
// A battle that is not shown, and a skip, change waves at once: the survivors are revived
// and the map laid before the completion is called. The moves are actions of the soldiers,
// so a battle that leaves the stage takes them with it.
#include <functional>
#include <map>
#include <memory>

namespace platform {
class Node;
class Sprite;
}  // namespace platform

class BattleBaseLayer;
class Soldier;

class Interlude : public std::enable_shared_from_this<Interlude> {
public:
    explicit Interlude(std::weak_ptr<BattleBaseLayer> layer);

    static constexpr float kRunOff = 2;
    static constexpr float kRunHome = 1.5f;
    static constexpr float kRunInFrom = 350;

    // `animated` plays the change of waves on the clock; otherwise it happens before this
    // returns.
    void startMove(const std::map<int, std::shared_ptr<Soldier>>& soldiers, int wave, std::function<void()> done,
                   bool animated);
    bool isInterludeComplete() const { return _isInterludeComplete; }
    // The own soldiers of the table given to startMove that are still in the battle.
    int getFriendNumber() const;
    // The upper three layers of the map; the background stays.
    void showMap(bool visible);
    const std::shared_ptr<platform::Node>& getMapNode() const { return _mapNd; }

private:
    void createMap_(int wave, bool withMusic);
    void runOff(const std::shared_ptr<Soldier>& soldier);

    std::weak_ptr<BattleBaseLayer> _scene;
    std::map<int, std::shared_ptr<Soldier>> _soldiers;
    int _round = 0;
    std::function<void()> _done;
    bool _isInterludeComplete = true;
    int _freindNumber = 0;
    std::shared_ptr<platform::Node> _mapNd;
    std::shared_ptr<platform::Sprite> _bg, _qiPanBg, _shanHeBg, _zhenWeiBg;
};
