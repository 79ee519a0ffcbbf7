// The team strip's cards and slot icons: which state each slot shows for the player's own
// strip and another player's, the updates and selections they take, the camp badge, and
// how a strip of cards looks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_PetCamp.h"
#include "app/common/c_PetCard.h"
#include "app/common/c_petTypes.h"
#include "app/layer/LayerFixture.h"
#include "app/layer/l_TeamLayerIcon.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
namespace Place = Arrange_PetToType;

// The pet type that pet() builds and whose table row the filled-card test reads. The expected
// picture names and the quality 3 further down belong to this type, so changing the number means
// changing them too.
constexpr int64_t kPet = 10001;

// The base is a parameter so that the same helpers serve both the widget tests on ToolkitFixture
// and the picture test on ScreenFixture. Because the base depends on Base, inherited members such
// as _scene have to be reached through this-> inside the template.
template <class Base>
class TeamSlotsOn : public LayerFixtureOn<Base> {
protected:
    // Builds a card from its layout and hangs it on the scene. The local root pointer ends with
    // the call, so the returned reference relies on the scene holding the node; it must not be
    // used after the node is taken off.
    c_PetCard& card(float x = 320, float y = 480) {
        auto root = c_Base::createNode_ccs("c_PetCard");
        root->setPosition(x, y);
        this->_scene->addChild(root);
        return *c_Base::viewOf<c_PetCard>(root.get());
    }
    l_TeamLayerIcon& icon(float x = 320, float y = 480) {
        auto root = c_Base::createNode_ccs("l_TeamLayerIcon");
        root->setPosition(x, y);
        this->_scene->addChild(root);
        return *c_Base::viewOf<l_TeamLayerIcon>(root.get());
    }
    // A new pet at level 20, which the icon test reads back as "Lv.20". The default grade 0 is the
    // one for which a card shows no + label.
    std::shared_ptr<Pet> pet(int64_t grade = 0) {
        auto made = g_petManager->createPetByTypeID(kPet);
        made->setGrade(grade);
        made->setLevel(20);
        return made;
    }
    // Enters one battle pet in the manager's data. The BattlePet card is never handed a pet and
    // looks this entry up when it draws, so call this before the setData or the update that should
    // show it. The animalID returns in the expected picture name, animal_110001_c.png.
    void fightingBattlePet() {
        g_battlePetManager->setBattlePetDB({{"5", {{"animalID", 110001}, {"formation", 100}}}});
    }
    // Sends through the director's one dispatcher, so all the listening cards and icons hear the
    // event and a test can check which of them ignore it. The payload travels as std::any and must
    // have the type the listener expects: c_PetCard::Update for kUpdateEvent, Json for
    // kClickEvent.
    static void dispatch(const char* name, std::any data) {
        platform::Director::getInstance().getEventDispatcher().dispatchCustomEvent(name, std::move(data));
    }
    static bool isShown(const c_Base& view, const char* name) { return view.getUI(name)->isVisible(); }
    // The cast result is used without a check, so the name must be that of a Text widget. The same
    // holds for pictureOf and ImageView.
    static std::string textOf(const c_Base& view, const char* name) {
        return std::dynamic_pointer_cast<platform::ui::Text>(view.getUI(name))->getString();
    }
    static std::string pictureOf(const c_Base& view, const char* name) {
        return std::dynamic_pointer_cast<platform::ui::ImageView>(view.getUI(name))->getRenderFile();
    }
    // Gathers the text of every label on the tips layer, where the floating messages appear. Tests
    // search the list for a whole line, since other labels may stand there too.
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> texts;
        collect(g_sceneManager->getTipsLayer(), texts);
        return texts;
    }
    // Walks the tree depth first, a parent before its children. The null check lets it start from
    // a tips layer that does not exist, which gives an empty list.
    static void collect(const platform::NodePtr& node, std::vector<std::string>& texts) {
        if (!node) return;
        if (auto label = std::dynamic_pointer_cast<platform::Label>(node)) texts.push_back(label->getString());
        for (const auto& child : node->getChildren()) collect(child, texts);
    }
};

using TeamSlotsTest = TeamSlotsOn<ToolkitFixture>;

// Level 25 opens team slots 1 to 7 (slot 8 at 30), ally slot 1 (slot 2 at 30), and no
// battle pet (30).
TEST_F(TeamSlotsTest, AnEmptyCardShowsItsSlotOpenOrWithItsOpeningLevel) {
    g_selfModel->setLevel(25);
    // The field opens is the level at which a closed slot opens. It is 0 for the open slots, where
    // it is not read.
    struct Case {
        int type, index;
        bool open;
        int64_t opens;
    };
    for (const Case& c : {Case{Place::Formation, 3, true, 0}, Case{Place::Formation, 8, false, 30},
                          Case{Place::Ally, 1, true, 0}, Case{Place::Ally, 2, false, 30},
                          Case{Place::BattlePet, 11, false, 30}}) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.index);
        // Each case gets a new card, so nothing drawn for an earlier slot can make a later check
        // pass.
        c_PetCard& shown = card();
        shown.setData(nullptr, c.index, c.type);
        EXPECT_TRUE(shown.getUI("Panel_Lock")->isVisible());
        EXPECT_EQ(shown.getUI("Panel_Card")->isVisible(), c.type == Place::Ally) << "an ally slot keeps its card";
        for (const char* part : {"Img_Card", "Img_Type", "Panel_Name", "Text_GradeLevel", "Img_Tip"})
            EXPECT_FALSE(isShown(shown, part)) << part;
        EXPECT_EQ(pictureOf(shown, "Img_Quality"), c_PetCard::kEmptyQuality);
        EXPECT_EQ(textOf(shown, "Text_Num"), std::to_string(c.index));
        // The plus sign and the level text exclude each other: slot 3 at level 25 shows the
        // blinking plus, slot 8 shows the text instead.
        EXPECT_EQ(isShown(shown, "Img_Add"), c.open);
        EXPECT_EQ(shown.getUI("Img_Add")->getActionByTag(lazy::kFadeEverTag) != nullptr, c.open) << "an open slot blinks";
        EXPECT_EQ(isShown(shown, "Text_UnLockTip"), !c.open);
        // The label is the bare number followed by a text from the table, so slot 8 starts with
        // 30.
        if (!c.open) EXPECT_EQ(textOf(shown, "Text_UnLockTip"), std::to_string(c.opens) + text(c_PetCard::kTextUnlockLevel));
    }
}

TEST_F(TeamSlotsTest, ATapOnAnAllyCardOpensThePickerOrSaysWhenTheSlotOpens) {
    g_selfModel->setLevel(25);
    // Each entry is {kind, index}, in the order the callback receives them after the pet.
    std::vector<std::pair<int, int>> asked;
    int touched = 0;
    c_PetCard& open = card(200, 480);
    open.setData(nullptr, 1, Place::Ally);
    c_PetCard& locked = card(440, 480);
    locked.setData(nullptr, 2, Place::Ally);
    for (c_PetCard* each : {&open, &locked}) {
        // Both cards get the same two callbacks. The base node's callback is the request for the
        // picker and comes only from an open slot, with a null pet because the slot is empty; the
        // touch listener counts taps whatever the state of the slot.
        each->setBaseNode([&](std::shared_ptr<Pet> pet, int kind, int index) {
            EXPECT_FALSE(pet);
            asked.emplace_back(kind, index);
        });
        each->setTouchListener([&](c_PetCard&) { ++touched; });
    }
    harness().tap(platform::test::Harness::worldCentre(*open.getUI("Panel_Card")));
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{Place::Ally, 1}}));
    harness().advance(0.3);
    harness().tap(platform::test::Harness::worldCentre(*locked.getUI("Panel_Card")));
    // Still one request: the tap on the locked card added none and flew a message with level 30
    // instead.
    EXPECT_EQ(asked.size(), 1u);
    const auto texts = floatingTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), g_clientDB->getTextByID(c_PetCard::kTextAllyLocked, 30)), texts.end());
    EXPECT_EQ(touched, 2) << "the screen hears every tap";
}

TEST_F(TeamSlotsTest, AFilledCardShowsThePetWithItsGradeAndUpdateMarker) {
    c_PetCard& bare = card(200, 480);
    // The kind of place is left out here. A card set this way answers to updates for
    // Place::Formation, as the update test shows.
    bare.setData(pet(0), 1);
    EXPECT_FALSE(isShown(bare, "Panel_Lock"));
    for (const char* part : {"Panel_Card", "Img_Card", "Img_Type", "Panel_Name"}) EXPECT_TRUE(isShown(bare, part)) << part;
    EXPECT_EQ(pictureOf(bare, "Img_Card"), "pet/banshenxiang/pet10001_c.png");
    EXPECT_EQ(pictureOf(bare, "Img_Quality"), "pet/petRelated/cardBgQuality_3.png");
    EXPECT_EQ(pictureOf(bare, "Img_Type"), "pet/petRelated/petType_1.png");
    EXPECT_FALSE(isShown(bare, "Text_GradeLevel")) << "grade 0 has no + label";
    // Kept as the baseline for the graded card below, whose name must stand higher than this one.
    const float nameY = bare.getUI("Panel_Name")->getPositionY();
    EXPECT_FALSE(bare.getUI("Panel_Name")->getChildren().empty()) << "the name, one character a line";
    c_PetCard& fromRow = card(320, 480);
    // Fills the card from the pet's table row instead of a Pet object. A row carries no grade and
    // no state of the player's, so neither the + label nor the marker may appear.
    fromRow.setRowData(*g_petManager->getPetItem(kPet), 4, Place::Formation);
    EXPECT_EQ(pictureOf(fromRow, "Img_Card"), pictureOf(bare, "Img_Card")) << "a bare row shows the same card";
    EXPECT_FALSE(isShown(fromRow, "Text_GradeLevel"));
    EXPECT_FALSE(isShown(fromRow, "Img_Tip")) << "a row has no development to offer";
    // Gold for the next level: the marker of a pet that can level up bobs on the card.
    g_selfModel->setGold(100000000);
    c_PetCard& graded = card(440, 480);
    graded.setData(pet(3), 2);
    EXPECT_TRUE(isShown(graded, "Text_GradeLevel"));
    EXPECT_EQ(textOf(graded, "Text_GradeLevel"), "+3");
    EXPECT_GT(graded.getUI("Panel_Name")->getPositionY(), nameY) << "the name makes room for the grade";
    EXPECT_TRUE(isShown(graded, "Img_Tip"));
    EXPECT_EQ(pictureOf(graded, "Img_Tip"), "ui/team/img_tip.png");
    // Hiding must outlast a redraw. The pet can still level up when updatePetUI runs, so the
    // marker would return if the card only cleared the widget and did not remember the choice.
    graded.hideUpdateTip();
    EXPECT_FALSE(isShown(graded, "Img_Tip"));
    graded.updatePetUI();
    EXPECT_FALSE(isShown(graded, "Img_Tip")) << "the tips stay off";
}

TEST_F(TeamSlotsTest, UpdatesReachOnlyTheirSlotAndKindAndTheBattlePetCardTakesOneWithoutAPet) {
    c_PetCard& team = card(200, 480);
    team.setData(nullptr, 2);
    c_PetCard& battle = card(440, 480);
    battle.setData(nullptr, 11, Place::BattlePet);
    EXPECT_TRUE(isShown(battle, "Panel_Lock"));

    auto newcomer = pet();
    // Each of the first three updates misses in one way: no kind, another slot, then the right
    // slot and kind but no pet. The fourth has slot 2, a pet and Formation together and is the
    // only one taken.
    dispatch(c_PetCard::kUpdateEvent, c_PetCard::Update{2, newcomer, std::nullopt});
    EXPECT_FALSE(team.getPetData()) << "no kind of place, no change";
    dispatch(c_PetCard::kUpdateEvent, c_PetCard::Update{3, newcomer, Place::Formation});
    EXPECT_FALSE(team.getPetData()) << "another slot";
    dispatch(c_PetCard::kUpdateEvent, c_PetCard::Update{2, nullptr, Place::Formation});
    EXPECT_FALSE(team.getPetData());
    dispatch(c_PetCard::kUpdateEvent, c_PetCard::Update{2, newcomer, Place::Formation});
    // Comparing the shared pointers checks that the card holds the very same pet object, not an
    // equal one.
    EXPECT_EQ(team.getPetData(), newcomer);
    EXPECT_TRUE(isShown(team, "Panel_Card"));

    // The battle pet went into the formation: the update names no pet, the card finds it.
    fightingBattlePet();
    // The card was set before the battle pet was entered and so began locked. A null pet leaves a
    // formation card unchanged, but here it makes the card look again in the manager.
    dispatch(c_PetCard::kUpdateEvent, c_PetCard::Update{11, nullptr, Place::BattlePet});
    EXPECT_TRUE(isShown(battle, "Panel_Card"));
    EXPECT_FALSE(isShown(battle, "Panel_Lock"));
    for (const char* part : {"Img_Tip", "Img_Type", "Text_GradeLevel"}) EXPECT_FALSE(isShown(battle, part)) << part;
    EXPECT_EQ(pictureOf(battle, "Img_Card"), "pet/banshenxiang/animal_110001_c.png");
    EXPECT_FLOAT_EQ(battle.getUI("Panel_Name")->getPositionY(), 0);

    // Both cards hear each click. The one whose slot matches takes the selection and the other
    // drops it, so id 11 followed by id 2 moves the effect from the battle card to the team card.
    dispatch(c_PetCard::kClickEvent, Json{{"id", 11}});
    EXPECT_TRUE(battle.hasSelectEffect());
    EXPECT_FALSE(team.hasSelectEffect());
    dispatch(c_PetCard::kClickEvent, Json{{"id", 2}});
    EXPECT_FALSE(battle.hasSelectEffect());
    EXPECT_TRUE(team.hasSelectEffect());
}

TEST_F(TeamSlotsTest, ASlotIconForAnotherPlayersEmptySlotALockedSlotAndTheBattlePet) {
    g_selfModel->setLevel(25);
    l_TeamLayerIcon& others = icon();
    // The return value tells whether the slot is locked: false here and for the open slot 4, true
    // for slot 8 at level 25. The last argument marks another player's strip, on which an empty
    // slot shows neither lock nor plus.
    EXPECT_FALSE(others.setPetInfo(3, l_TeamLayerIcon::Empty{}, true));
    for (const char* part : {"img", "lv", "imgType"}) EXPECT_FALSE(isShown(others, part)) << part;

    l_TeamLayerIcon& locked = icon();
    EXPECT_TRUE(locked.setPetInfo(8, {}, false));
    EXPECT_EQ(pictureOf(locked, "img"), l_TeamLayerIcon::kLockImage);
    EXPECT_EQ(textOf(locked, "lv"), g_clientDB->getTextByID(l_TeamLayerIcon::kTextLockedSlot, 30));
    l_TeamLayerIcon& open = icon();
    EXPECT_FALSE(open.setPetInfo(4, {}, false));
    EXPECT_TRUE(open.getUI("img")->getActionByTag(lazy::kFadeEverTag)) << "an open empty slot fades";
    EXPECT_FALSE(isShown(open, "lv"));

    l_TeamLayerIcon& mine = icon();
    // At level 25 the player's own battle pet slot is closed until 30. It has a message of its
    // own, apart from that of the numbered slots.
    mine.setPetInfo(l_TeamLayerIcon::kBattlePetSlot, {}, false);
    EXPECT_EQ(pictureOf(mine, "img"), l_TeamLayerIcon::kLockImage);
    EXPECT_EQ(textOf(mine, "lv"), g_clientDB->getTextByID(l_TeamLayerIcon::kTextBattlePetLocked, 30));
    l_TeamLayerIcon& theirs = icon();
    theirs.setPetInfo(l_TeamLayerIcon::kBattlePetSlot, {}, true);
    EXPECT_NE(pictureOf(theirs, "img"), l_TeamLayerIcon::kLockImage) << "another player's battle pet never shows the lock";
    EXPECT_FALSE(isShown(theirs, "img"));

    l_TeamLayerIcon& filled = icon();
    auto shownPet = pet();
    // The pet goes in as a pointer to its base type, BaseData, yet getPetData must hand back the
    // same object.
    filled.setPetInfo(2, std::shared_ptr<BaseData>(shownPet), true);
    EXPECT_EQ(filled.getPetData(), shownPet);
    EXPECT_EQ(textOf(filled, "lv"), "Lv.20");
    EXPECT_EQ(pictureOf(filled, "imgType"), "ui/team/tc1.png");
    EXPECT_EQ(pictureOf(filled, "iconBox"), UIHelper::getIconBgResByQuality(UIHelper::Quality::fromJson(Json(3))));

    // Icons listen to the card's click event as well. The filled icon stands in slot 2 and is
    // selected; the locked one stands in slot 8 and stays as it was.
    dispatch(c_PetCard::kClickEvent, Json{{"id", 2}});
    EXPECT_TRUE(filled.hasSelectEffect());
    EXPECT_FALSE(locked.hasSelectEffect());
}

TEST_F(TeamSlotsTest, TheCampBadgeShowsCampOneForAnyOtherCamp) {
    auto host = platform::ui::ImageView::create();
    host->setName("imgCamp");
    _scene->addChild(host);
    // Attaches the view class to a plain node made in code, with no layout file. The result is
    // cast statically, so the class named in the string must be the one in the cast.
    auto* badge = static_cast<c_PetCamp*>(c_Base::setBaseClass(host, "common", "c_PetCamp"));
    ASSERT_TRUE(badge);
    // Camps 0 and 4 lie outside 1 to 3 and get the picture of camp 1; camps 2 and 3 have their
    // own.
    for (auto [camp, picture] : std::vector<std::pair<int64_t, std::string>>{
             {0, "ui/public/public_240.png"}, {4, "ui/public/public_240.png"}, {2, "ui/public/public_241.png"},
             {3, "ui/public/public_242.png"}}) {
        badge->setCamp(camp, 0.6f);
        EXPECT_EQ(host->getRenderFile(), picture) << camp;
    }
    // The visible size is the host's width times the scale given to setCamp, here 0.6.
    EXPECT_FLOAT_EQ(badge->getVisibleSize(), 0.6f * host->getContentSize().width);

    auto label = platform::ui::Text::create();
    label->setName("petTypeLabel");
    _scene->addChild(label);
    auto* types = static_cast<c_petTypes*>(c_Base::setBaseClass(label, "common", "c_petTypes"));
    types->setType(2);
    EXPECT_EQ(label->getString(), text(101008));
}

using TeamSlotsScreenTest = TeamSlotsOn<ScreenFixture>;

// The upper row holds cards: filled with grade 3, open, locked, open ally, battle pet. The lower
// row holds icons: filled, open, locked, then another player's empty slot and empty battle pet
// slot. Level, gold and battle pet are set first because the cards draw from them in setData.
TEST_F(TeamSlotsScreenTest, ARowOfCardsInEachState) {
    g_selfModel->setLevel(25);
    g_selfModel->setGold(100000000);
    fightingBattlePet();
    card(80, 700).setData(pet(3), 1);
    card(200, 700).setData(nullptr, 3);
    card(320, 700).setData(nullptr, 8);
    card(440, 700).setData(nullptr, 1, Place::Ally);
    card(560, 700).setData(nullptr, 11, Place::BattlePet);
    icon(80, 300).setPetInfo(1, std::shared_ptr<BaseData>(pet(2)), false);
    icon(200, 300).setPetInfo(4, {}, false);
    icon(320, 300).setPetInfo(8, {}, false);
    icon(440, 300).setPetInfo(3, l_TeamLayerIcon::Empty{}, true);
    icon(560, 300).setPetInfo(l_TeamLayerIcon::kBattlePetSlot, {}, true);
    // Open slots blink and the update marker bobs, so the picture depends on the time passed.
    // Another step here would compare another moment of those animations.
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("team_slots"));
}

}  // namespace
