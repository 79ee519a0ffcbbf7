// The ally and standby slot icons a slot list mixes in: the pet of the slot, an open empty
// slot, a locked one, and what a tap asks of the host.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/PetIcon.h"
#include "app/layer/LayerFixture.h"
#include "data/Pet.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Builds the control tree of a slot by hand, binds the PetIcon behaviour to it and records what
// the icon asks of its host. A test sets the slot with setIconInfo(), taps a control or calls
// onRemove(), then reads the two record lists.
class PetIconTest : public LayerFixture {
protected:
    // An icon of a standby panel: the controls the behaviour finds, side by side so that
    // a tap reaches each.
    PetIcon& icon() {
        // Each icon of a test gets the same place, so a later one lies over an earlier one; tap an
        // icon before making the next.
        auto root = platform::ui::Layout::create();
        root->setContentSize(platform::Size(300, 120));
        root->setPosition(100, 400);
        auto add = [&](platform::ui::WidgetPtr widget, const char* name, float x) {
            widget->setName(name);
            widget->setContentSize(platform::Size(100, 100));
            widget->setPosition(x, 60);
            root->addChild(widget);
        };
        // Kept apart from iconBox: with centred anchors bg covers x 200 to 300 and iconBox 10 to
        // 110, so a tap at the centre of one cannot land on the other.
        add(platform::ui::ImageView::create(), "bg", 250);
        add(platform::ui::ImageView::create(), "iconBox", 60);
        add(platform::ui::ImageView::create(), "img", 60);
        add(platform::ui::ImageView::create(), "imgLock", 60);
        add(platform::ui::ImageView::create(), "imgType", 20);
        add(platform::ui::Text::create(), "tName", 60);
        add(platform::ui::Text::create(), "lv", 60);
        _scene->addChild(root);
        // The cast holds only while the name pair "common" and "AllyIcon" stands for PetIcon.
        auto* made = static_cast<PetIcon*>(c_Base::setBaseClass(root, "common", "AllyIcon"));
        // The first callback is the request for a pet picker, the second the request to take the
        // pet out. Both write into the fixture.
        made->setBaseNode({[this](std::shared_ptr<Pet> pet, int kind, int index) { asked.push_back({pet, kind, index}); },
                           [this](std::shared_ptr<Pet> pet) { removed.push_back(pet); }});
        return *made;
    }
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> texts;
        collect(g_sceneManager->getTipsLayer(), texts);
        return texts;
    }
    // Walks the tree depth first and gathers the string of each Label, parents before children. A
    // null node ends the walk, so a tips layer that does not exist gives an empty list.
    static void collect(const platform::NodePtr& node, std::vector<std::string>& texts) {
        if (!node) return;
        if (auto label = std::dynamic_pointer_cast<platform::Label>(node)) texts.push_back(label->getString());
        for (const auto& child : node->getChildren()) collect(child, texts);
    }
    struct Asked {
        std::shared_ptr<Pet> pet;
        int kind, index;
    };
    // Shared by all icons of a test and not cleared between them, so counts add up over several
    // icons.
    std::vector<Asked> asked;
    std::vector<std::shared_ptr<Pet>> removed;
};

TEST_F(PetIconTest, AnOpenSlotShowsItsPetAndATapOnTheFrameAsksForAReplacement) {
    // One pet whose ally field is 1: that number is what ties it to ally slot 1 below.
    g_petManager->setPetDB({{"7", {{"id", 10002}, {"ally", 1}}}});
    PetIcon& slot = icon();
    slot.setIconInfo(1, 25, Arrange_PetToType::Ally);  // ally slot 1 opens at 20
    ASSERT_TRUE(slot.pet());
    EXPECT_FALSE(slot.isLocked());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ImageView>(slot.getUI("img"))->getRenderFile(), "#pet/pet10002_b.png");
    EXPECT_TRUE(slot.getUI("tName")->isVisible());
    EXPECT_FALSE(slot.getUI("imgLock")->isVisible());
    EXPECT_FALSE(slot.getUI("lv")->isVisible());
    harness().tap(platform::test::Harness::worldCentre(*slot.getUI("iconBox")));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].pet, slot.pet());
    EXPECT_EQ(asked[0].kind, Arrange_PetToType::Ally);
    EXPECT_EQ(asked[0].index, 1);
    slot.onRemove();
    // The slot's pet is read after onRemove(), so the call only tells the host; the slot goes on
    // holding its pet.
    EXPECT_EQ(removed, std::vector<std::shared_ptr<Pet>>{slot.pet()});

    PetIcon& empty = icon();
    // Same index and level, but the only pet is an ally, so the standby slot finds none and stays
    // empty though it is open.
    empty.setIconInfo(1, 25, Arrange_PetToType::Standby);
    EXPECT_FALSE(empty.pet());
    EXPECT_FALSE(empty.getUI("tName")->isVisible());
    EXPECT_TRUE(empty.getUI("img")->getActionByTag(lazy::kFadeEverTag)) << "an open empty slot fades";
}

TEST_F(PetIconTest, ALockedSlotShowsItsLevelAndATapOnItsBackgroundSaysWhenItOpens) {
    for (auto [kind, message] : {std::pair{Arrange_PetToType::Ally, PetIcon::kTextAllyLocked},
                                 std::pair{Arrange_PetToType::Standby, PetIcon::kTextStandbyLocked}}) {
        // Both kinds run through the same lines, so a failure needs the kind to tell the passes
        // apart.
        SCOPED_TRACE(kind);
        PetIcon& slot = icon();
        slot.setIconInfo(2, 10, kind);
        // Slot numbers start at 1 and the list of opening levels at 0, so slot 2 reads element 1.
        // The levels are strings, hence the conversion. Level 10 has to be below this value for
        // the slot to be locked.
        const int64_t opens = std::stoll((kind == Arrange_PetToType::Ally ? g_petManager->getAllyEnable()
                                                                           : g_petManager->getStandbyEnable())[1]);
        EXPECT_TRUE(slot.isLocked());
        EXPECT_TRUE(slot.getUI("imgLock")->isVisible());
        EXPECT_FALSE(slot.getUI("img")->isVisible());
        EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(slot.getUI("lv"))->getString(),
                  g_clientDB->getTextByID(PetIcon::kTextLocked, opens));
        harness().tap(platform::test::Harness::worldCentre(*slot.getUI("bg")));
        const auto texts = floatingTexts();
        // Looks for this pass's message anywhere among the texts, since the tips layer may hold
        // other labels too.
        EXPECT_NE(std::find(texts.begin(), texts.end(), g_clientDB->getTextByID(message, opens)), texts.end());
        EXPECT_TRUE(asked.empty()) << "a locked slot opens no picker";
        harness().advance(2);
    }
}

}  // namespace
