#pragma once
// What a soldier asks of the battle layer it fights on: the comrades on the field (combo
// partners, the cells of grid moves, the standby soldiers that decide the death effect),
// whether a full-screen banner holds the loop, and the dimming of a combo. The battle layer
// implements it; a soldier holds it weakly, so a soldier that outlives its battle asks
// nothing.
#include <memory>
#include <vector>

namespace platform {
class Node;
class Random;
}  // namespace platform

class Soldier;

class BattleField {
public:
    virtual ~BattleField() = default;

    // The fighting soldiers of the wave in ascending battle position, living or not.
    virtual std::vector<std::shared_ptr<Soldier>> fieldSoldiers() const = 0;
    // Standby soldiers of a side (1 or -1) still waiting.
    virtual int standbyCount(int side) const = 0;
    virtual bool isShowingFullScreenEft() const = 0;
    virtual void setShowingFullScreenEft(bool showing) = 0;
    // The dimming of an own combo, and its lifting at the combo's "dark" moment.
    virtual void fadeScreenIn() = 0;
    virtual void fadeScreenOut() = 0;
    // After a big skill's banner: a say layer the battle shows would go here.
    virtual void saySthCallback(Soldier& soldier) = 0;
    // The node the full-screen skill banners play on; none while the battle is not shown,
    // and a banner then ends as it starts.
    virtual std::shared_ptr<platform::Node> getBannerNode() const { return nullptr; }

    // Where hit numbers and tips go, above the field; none on a field that shows nothing.
    virtual std::shared_ptr<platform::Node> getHurtEftNode() const { return nullptr; }
    // The generator of what is only shown (tip offsets); none on a field that shows nothing,
    // and the looks then draw nothing rather than shift the battle's own draws.
    virtual platform::Random* getLookRandom() { return nullptr; }
    // The skip mask goes when the soldiers celebrate.
    virtual void hideSkipMask() {}
    // A hit effect is about to play on `soldier`: its paused effects run again first.
    virtual void resumeEfts(Soldier& soldier) { (void)soldier; }
};
