// Pictures of the battle's looks, drawn offscreen: a card at half its life (25.5 of its 51
// units of strip) and a critical hit's number under its label. The sample has no art, so
// pictures are the renderer's named placeholders.
#include <gtest/gtest.h>

#include "app/battlelook/BattleLookFixture.h"
#include "app/battlelook/c_BattleCard.h"
#include "config/GlobalConstants.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "support/ScreenshotCheck.h"

namespace {

class BattleLookScreensTest : public BattleLookFixture {
protected:
    // A field-coloured ground under everything, so the placeholders read as on the field.
    void ground() {
        harness().scene()->addChild(platform::LayerColor::create({40, 70, 50, 255}), -1);
    }
};

TEST_F(BattleLookScreensTest, ACardAtHalfItsLife) {
    platform::test::ScreenshotCheck shots;
    ground();
    auto pet = soldier(10025, 3);
    auto enemy = soldier(10025, 103);
    pet->setHpBar_(500, 1000);
    enemy->setHpBar_(1000, 1000);
    // Three times the size, side by side in the middle of the screen.
    field->stage->setScale(3);
    field->stage->setPosition(320 - 3 * (pet->getPositionX() + enemy->getPositionX()) / 2, 480 - 3 * pet->getPositionY());
    enemy->setPositionY(pet->getPositionY());
    const float gap = enemy->getPositionX() - pet->getPositionX();
    pet->setPositionX(pet->getPositionX() + gap / 2 - 50);
    enemy->setPositionX(enemy->getPositionX() - gap / 2 + 50);
    EXPECT_FLOAT_EQ(looks[3]->getCard()->getBattleCard()->getHpStencil()->getPositionX(), 25.5f);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/BattleCardHalfLife.png"));
}

TEST_F(BattleLookScreensTest, ACriticalHitNumber) {
    platform::test::ScreenshotCheck shots;
    ground();
    auto pet = soldier(10025, 103);
    field->stage->setScale(2);
    field->stage->setPosition(320 - 2 * pet->getPositionX(), 400 - 2 * pet->getPositionY());
    ASSERT_NE(looks[103]->dropBlood_(1234, T_CRIT), nullptr);
    harness().advance(0.35);  // grown, settled, and the label faded in
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/BattleCriticalHit.png"));
}

}  // namespace
