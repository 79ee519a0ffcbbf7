// The formation strip: folded at first, unfolding and folding head by head, the heads'
// three looks, and taps that act only on an open and still strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/FormatView.h"
#include "app/views/GoBattleBg.h"
#include "data/Pet.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace {

using platform::Json;

// Builds the strip over a small pet roster and steps the clock to catch it folded, moving and
// open. Pets come from pet(), which also refreshes the team; strip() makes a folded strip, and
// actionOut, onToggle or setState changes its state. Results are read from the heads themselves,
// from the view changes collected in views, and from the lines shown in the tips layer.
class FormatViewTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        g_selfModel->setLevel(8);  // slots 1 to 5 open, 6 to 10 locked
    }
    // Makes a pet of type 10000 + id, so id 1 is type 10001. A teamPos of 0 leaves the pet out of
    // the team, as a free candidate. The team is refreshed last, once the pet has its position and
    // is in the manager.
    std::shared_ptr<Pet> pet(int64_t id, int64_t teamPos) {
        auto made = g_petManager->createPetByTypeID(10000 + id);
        made->setID(id);
        made->setData(Json::object());
        if (teamPos > 0) made->setTeamPos(teamPos);
        g_petManager->addPet(made);
        g_petManager->updateTeamPets();
        return made;
    }
    std::shared_ptr<FormatView> strip() {
        auto view = platform::ui::create<FormatView>();
        view->setPosition({320, 600});
        _scene->addChild(view);
        return view;
    }
    void tapHead(FormatView& view, int slot) { harness().tap(*view.head(slot)); }
    // Looks for a label whose whole text equals the line; a part of it does not count.
    bool flies(const std::string& line) {
        auto texts = platform::test::Harness::labelTexts(*tips());
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
};

TEST_F(FormatViewTest, ItStartsFoldedAndUnfoldsHeadByHead) {
    auto view = strip();
    ASSERT_EQ(view->slotCount(), 10);
    EXPECT_FALSE(view->isOpen());
    EXPECT_FLOAT_EQ(view->background()->getScaleY(), 0.1f);
    EXPECT_FLOAT_EQ(view->arrow()->getRotation(), 180);
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(view->head(slot)->getPosition(), view->foldedPosition(slot)) << slot;
        EXPECT_FALSE(view->head(slot)->isVisible()) << slot;
    }
    // Slot i opens 108 below the one before it.
    EXPECT_FLOAT_EQ(view->openPosition(2).y - view->openPosition(3).y, 108);

    view->actionOut();
    EXPECT_TRUE(view->isMoving());
    harness().advance(0.07);  // head 1 takes 0.06 s and turns the strip open
    EXPECT_TRUE(view->isOpen());
    EXPECT_TRUE(view->isMoving());
    // Together with the 0.07 s above this makes 0.62 s, just past the last head's 0.6 s.
    harness().advance(0.55);  // the last takes 0.6 s
    EXPECT_FALSE(view->isMoving());
    EXPECT_FLOAT_EQ(view->background()->getScaleY(), 1);
    EXPECT_FLOAT_EQ(view->arrow()->getRotation(), 0);
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(view->head(slot)->getPosition(), view->openPosition(slot)) << slot;
        EXPECT_TRUE(view->head(slot)->isVisible()) << slot;
    }

    view->onToggle();  // folds: 0.2 / 5 s a head
    // Ten heads at 0.04 s each need 0.4 s, so 0.45 s covers the whole fold.
    harness().advance(0.45);
    EXPECT_FALSE(view->isOpen());
    EXPECT_FALSE(view->isMoving());
    EXPECT_FALSE(view->head(10)->isVisible());
    EXPECT_FLOAT_EQ(view->background()->getScaleY(), 0.1f);
}

TEST_F(FormatViewTest, HeadsShowTheTeamPetTheWaitingSlotOrTheLevelThatOpensIt) {
    // With the only pet in slot 2 at level 8, one strip shows all three looks: slot 2 is filled,
    // slot 1 is open but empty, and slot 6 is locked.
    auto member = pet(1, 2);
    auto view = strip();
    auto withPet = view->head(2);
    EXPECT_FALSE(withPet->levelLabel()->isVisible());
    EXPECT_EQ(withPet->quality()->getResourceName(), UIHelper::getIconBgResByQuality(member->getQuality()));

    auto waiting = view->head(1);
    EXPECT_EQ(waiting->quality()->getResourceName(), GoBattleBg::kEmptyQuality);
    EXPECT_EQ(waiting->icon()->getResourceName(), GoBattleBg::kEmptyIcon);
    EXPECT_FLOAT_EQ(waiting->icon()->getScale(), 0.8f);
    // The action is looked up by its tag, so this holds only while the waiting icon's fade is
    // still running.
    EXPECT_TRUE(waiting->icon()->getActionByTag(lazy::kFadeEverTag));
    EXPECT_FALSE(waiting->levelLabel()->isVisible());

    auto locked = view->head(6);
    EXPECT_EQ(locked->icon()->getResourceName(), GoBattleBg::kLockedIcon);
    EXPECT_TRUE(locked->levelLabel()->isVisible());
    EXPECT_EQ(locked->levelLabel()->getString(), "Lv10");
}

TEST_F(FormatViewTest, TapsActOnlyOnAnOpenStillStrip) {
    pet(1, 1);
    auto view = strip();
    view->setPosition({320, 300});
    tapHead(*view, 1);  // folded: the heads are hidden and nothing answers
    // Calling the handler directly gets past the hidden head, so the strip's own check has to
    // refuse the tap as well.
    view->onSlotTapped(1);
    EXPECT_TRUE(views.empty());

    view->actionOut();
    // At 0.07 s the strip already counts as open but is still moving, so only the movement can be
    // the reason the next tap is refused.
    harness().advance(0.07);
    view->onSlotTapped(1);  // open, still moving
    EXPECT_TRUE(views.empty());

    harness().advance(0.6);
    tapHead(*view, 1);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("view", Json()), "TeamView");
    // The index handed to the team view is the tapped slot, counted from 1.
    EXPECT_EQ(views[0].value("data", Json()), (Json{{"from", "city"}, {"selViewIndex", 1}}));
}

TEST_F(FormatViewTest, AnEmptySlotWantsAFreePetAndALockedOneSaysItsLevel) {
    pet(1, 1);
    auto view = strip();
    // Opens the strip without playing the unfolding, so the slots answer at once with no time
    // stepped.
    view->setState(true);
    view->onSlotTapped(2);  // every pet is in the team
    EXPECT_TRUE(flies(text(FormatView::kTextNoCandidate)));
    EXPECT_TRUE(views.empty());

    // The free pet arrives after the strip was built, and the same slot now opens the team view:
    // candidates are looked up at the tap, not kept from creation.
    pet(2, 0);
    view->onSlotTapped(2);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("data", Json()).value("selViewIndex", 0), 2);

    view->head(7)->onTap();
    EXPECT_TRUE(flies(g_clientDB->getTextByID(GoBattleBg::kTextLocked, 20)));
    // Still the one view from slot 2, so the locked slot gave its message and opened nothing.
    EXPECT_EQ(views.size(), 1u);
}

TEST_F(FormatViewTest, TheHeaderPlacesItByNameUnfolding) {
    auto made = std::dynamic_pointer_cast<FormatView>(CityScene::makeFrame("FormatView"));
    ASSERT_TRUE(made);
    // The unfolding is already under way before the strip joins a scene. It is then added and
    // given 0.7 s, more than the 0.6 s the last head needs.
    EXPECT_TRUE(made->isMoving());
    _scene->addChild(made);
    harness().advance(0.7);
    EXPECT_TRUE(made->isOpen());
    EXPECT_FALSE(made->isMoving());
}

}  // namespace
