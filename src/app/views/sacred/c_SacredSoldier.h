#pragma once
// The fighter of one side on the sacred battle's field: the card picture of the player's
// pet, and its tags (name, VIP level, title in its quality's colour, power and the HP bar
// among their pictures), which hide while the fighters clash. The bar keeps the maximum of
// the last walk-in; a damage label rises from the fighter's centre.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_SacredSoldier : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/sacred/c_SacredSoldier.json";
    static constexpr float kDamageSize = 34, kDamageGrow = 0.3f, kDamageRise = 200, kDamageLife = 1;
    static constexpr float kDeadDelay = 1;
    static constexpr int kDeadDepth = 10;

    c_SacredSoldier();
    ~c_SacredSoldier() override;
    const char* kind() const override { return "c_SacredSoldier"; }

    void setData(const platform::Json& entry);
    void hideTags() { showTags(false); }
    void showTags(bool shown = true);
    void setMaxHp(double hp);
    double maxHp() const { return _maxHp; }
    // The label "-d" and the bar at (maximum - d) / maximum.
    void showDamage(int64_t damage);
    void showDeadEffect();

    float hpPercent() const;

private:
    void init() override;

    std::vector<std::shared_ptr<platform::Node>> _tags;
    double _maxHp = 0;
};
