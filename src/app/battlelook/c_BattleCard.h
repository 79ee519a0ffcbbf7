#pragma once
// "c_BattleCard": the card a pet soldier is drawn as on the battle field: its art in a
// quality frame over an HP strip. The strip is cut by a stencil behind an inverted clip,
// so moving the stencil left shortens the strip: 51 units at full life, none at 0.
#include <memory>

#include "app/common/c_Base.h"

class FightVo;

namespace platform {
class ClippingNode;
class Sprite;
}  // namespace platform

class c_BattleCard : public c_Base {
public:
    static constexpr float kStripLength = 51;
    static constexpr float kStripHeight = 8;
    // The card art when the pet's own icon is not there, by side.
    static constexpr const char* kOwnPlaceholderArt = "pet/battleHead/pet10002_ad1_c.png";
    static constexpr const char* kEnemyPlaceholderArt = "pet/battleHead/pet10001_ad1_c.png";

    void init() override;
    // Builds the card of a fighter: its art and the strip of its side.
    void setData(const FightVo& record);
    // 0 to 100.
    void setHpPercent(double percent);

    const std::shared_ptr<platform::Sprite>& getHpStrip() const { return Img_Hp; }
    const std::shared_ptr<platform::Sprite>& getHpStencil() const { return Img_HpStencil; }

private:
    std::shared_ptr<platform::Sprite> Img_Hp, Img_HpStencil;
    std::shared_ptr<platform::ClippingNode> _clip;
};
