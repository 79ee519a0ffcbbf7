// The common icon: what each kind of record shows, where each display mode puts the
// name and the count, the empty slot, and which touches on the plate are taps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ToolkitFixture.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "data/BaseData.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Vec2;
using platform::ui::ImageView;
using platform::ui::Text;

// The shipped sample tables: pet 10001 "Emberfox" (quality 3), equipment 30001 "Bronze
// Blade" (quality 4), relic fragment 70011 "Ember Idol piece 1", outfit 100001, battle
// pet 110001.
constexpr int64_t kPet = 10001;
// Stands for a part of equipment 30001: the record test expects the blade's name and quality 4 for
// it.
constexpr int64_t kEquipFragment = 50001;
constexpr int64_t kRelicFragment = 70011;
constexpr int64_t kOutfit = 100001;
constexpr int64_t kItem = 43001;

// Sets up the tables, the model binding, the outfit manager and the picture sheets that a filled
// icon draws on, then puts one icon in the scene. The icon pointer does not own its view; root
// does.
class IconTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // The tables come first, as every record, name and text in these tests is read from them.
        g_clientDB->loadAll();
        ModelBinding::install();
        _singletons->create({&g_mechaManager});
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        root = c_Base::createNode_ccs("c_Icon");
        ASSERT_TRUE(root);
        root->setPosition(320, 480);
        _scene->addChild(root);
        icon = c_Base::viewOf<c_Icon>(root.get());
        ASSERT_TRUE(icon);
    }
    void TearDown() override {
        root.reset();
        // Undoes the install of SetUp, after the icon has gone and before the toolkit goes, so the
        // binding does not reach into the next test.
        ModelBinding::uninstall();
        // The sheets' frames would keep their pictures for the tests that follow.
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        ToolkitFixture::TearDown();
    }

    // Gives null both when the child is missing and when it is of another type, so the type asked
    // for has to match the layout's widget.
    template <class T = platform::Node>
    std::shared_ptr<T> part(const char* name) const {
        return std::dynamic_pointer_cast<T>(icon->getUI(name));
    }
    std::shared_ptr<Text> name() const { return part<Text>("tName"); }
    std::shared_ptr<Text> count() const { return part<Text>("tCount"); }
    std::shared_ptr<Text> desc() const { return part<Text>("tDesc"); }
    std::string text(int id) const { return g_clientDB->getTextByID(id); }

    platform::EventDispatcher& input() { return platform::Director::getInstance().getEventDispatcher(); }
    Vec2 plateCentre() const { return platform::test::Harness::worldCentre(*part("bg")); }
    // A press at the plate's centre, moves by the offsets in turn, a release at the last.
    void touch(std::vector<Vec2> moves) {
        const Vec2 start = plateCentre();
        input().touchBegan(start);
        harness().step();
        Vec2 at = start;
        for (Vec2 m : moves) {
            at = start + m;
            input().touchMoved(at);
            harness().step();
        }
        input().touchEnded(at);
        harness().step();
    }

    platform::ui::WidgetPtr root;
    c_Icon* icon = nullptr;
};

TEST_F(IconTest, EachDisplayModePlacesTheNameAndCountFromTheLayout) {
    // The first fill gives the reference: the modes that leave the name alone must match these
    // values, and the shifted ones are measured from them.
    icon->setItemId(kPet);
    const Vec2 namePos = name()->getPosition();
    const Vec2 countPos = count()->getPosition();
    const Vec2 nameAnchor = name()->getAnchorPoint();

    struct Case {
        int mode;
        bool name, count, desc;
    };
    for (const Case& c : std::vector<Case>{{c_Icon::ShowAll, true, true, true},
                                           {c_Icon::ShowNameAndCount, true, true, false},
                                           {c_Icon::ShowOnlyNameBottom, true, false, false},
                                           {c_Icon::ShowOnlyNameRight, true, false, false},
                                           {c_Icon::ShowNoName, false, false, false}}) {
        SCOPED_TRACE(c.mode);
        // Filled twice, and after the mode that moves the name most: each fill starts
        // from the layout, so nothing drifts.
        icon->setItemId(kPet, c_Icon::ShowOnlyNameBottom);
        icon->setItemId(kPet, c.mode);
        icon->setItemId(kPet, c.mode);
        EXPECT_EQ(name()->isVisible(), c.name);
        EXPECT_EQ(count()->isVisible(), c.count);
        EXPECT_EQ(desc()->isVisible(), c.desc);
        EXPECT_TRUE(part("img")->isVisible());
        EXPECT_TRUE(part("iconBox")->isVisible());
        switch (c.mode) {
            case c_Icon::ShowNameAndCount:
                // The name drops by 10, and the count takes the name's x with a lower-left anchor
                // and rises by 20, so both begin on one left edge.
                EXPECT_EQ(name()->getPosition(), Vec2(namePos.x, namePos.y - 10));
                EXPECT_EQ(count()->getAnchorPoint(), Vec2(0, 0));
                EXPECT_EQ(count()->getPosition(), Vec2(namePos.x, countPos.y + 20));
                break;
            case c_Icon::ShowOnlyNameBottom:
                EXPECT_EQ(name()->getAnchorPoint(), Vec2(0.5f, 1));
                // Anchored at its top middle, the name hangs centred below the plate, wrapped at
                // 150 and drawn at 0.8.
                EXPECT_EQ(name()->getPosition(), Vec2(0, -55));
                EXPECT_FLOAT_EQ(name()->getScale(), 0.8f);
                EXPECT_FLOAT_EQ(name()->getVirtualRenderer()->getMaxLineWidth(), 150);
                break;
            default:
                // ShowAll, ShowOnlyNameRight and ShowNoName share this branch; scale 1 and line
                // width 0 show that the wrapping of the bottom mode has been undone.
                EXPECT_EQ(name()->getPosition(), namePos);
                EXPECT_EQ(name()->getAnchorPoint(), nameAnchor);
                EXPECT_FLOAT_EQ(name()->getScale(), 1);
                EXPECT_FLOAT_EQ(name()->getVirtualRenderer()->getMaxLineWidth(), 0);
        }
    }
}

// Fills one icon with records of different kinds in turn, so anything a fill forgets to reset,
// such as the fragment marks, shows up in the next case.
TEST_F(IconTest, ARecordShowsItsArtNameColourCountAndMarks) {
    // Only the first outfit is owned; kOutfit + 1 has a row in the table but none here, which
    // gives the counts 1 and 0.
    g_mechaManager->setMechaDB(platform::Json::array({{{"mechaID", kOutfit}, {"level", 1}}}));
    const platform::Json pet = *g_clientDB->getDataByID(kPet)->getBase();
    const std::string blade = g_clientDB->getBaseVoById("equip", 30001)->at("name");
    const std::string piece = g_clientDB->getBaseVoById("holyFragment", kRelicFragment)->at("name");
    const std::string walker = g_clientDB->getBaseVoById("mecha", kOutfit)->at("name");
    const std::string walker2 = g_clientDB->getBaseVoById("mecha", kOutfit + 1)->at("name");
    const std::string hoof = g_clientDB->getBaseVoById("animal", 110001)->at("name");
    struct Case {
        int64_t id;
        std::string art, name;
        int quality;
        std::string count;
        bool fragment;
    };
    const std::string owned = text(c_Icon::kCountText) + ": ";
    for (const Case& c : std::vector<Case>{
             {kPet, "#pet/pet10001_b.png", pet.at("name"), 3, owned + "1", false},
             // A fragment shows the whole object's art and name, marked as a part of it.
             {kEquipFragment, "#equip/equip001_b.png", blade + text(c_Icon::kFragmentNameText), 4, owned + "0", true},
             // A relic fragment is an object of its own: no suffix; it shows its relic's art.
             {kRelicFragment, "#holy/holy001_b.png", piece, 3, owned + "0", true},
             // An outfit counts as owned or not.
             {kOutfit, "#mecha/mecha01_b.png", walker, 3, owned + "1", false},
             {kOutfit + 1, "#mecha/mecha02_b.png", walker2, 2, owned + "0", false},
             // A battle pet shows its own art, by its first art code.
             {110001, "#animal/animal_110001_b.png", hoof, 3, owned + "0", false},
         }) {
        SCOPED_TRACE(c.id);
        auto data = icon->setItemId(c.id);
        ASSERT_TRUE(data);
        // The returned record and the kept one are the same object, so a caller may use either.
        EXPECT_EQ(icon->getData(), data);
        EXPECT_EQ(name()->getString(), c.name);
        // Text colour, box and bottom plate all follow the same quality, so they are checked
        // against the helper and not against fixed values.
        const platform::Color3B colour = UIHelper::getLabelColorByQuality(c.quality);
        EXPECT_EQ(name()->getTextColor(), platform::Color4B(colour.r, colour.g, colour.b, 255));
        EXPECT_EQ(name()->getOutlineSize(), 2);
        EXPECT_EQ(count()->getString(), c.count);
        EXPECT_EQ(count()->getOutlineSize(), 1);
        // A row without art shows none, rather than the last object's.
        EXPECT_EQ(part("img")->isVisible(), !c.art.empty());
        if (!c.art.empty()) EXPECT_EQ(part<ImageView>("img")->getRenderFile(), c.art);
        EXPECT_EQ(part<ImageView>("iconBox")->getRenderFile(), UIHelper::getIconBgResByQuality(c.quality));
        EXPECT_EQ(part<ImageView>("bg")->getRenderFile(), UIHelper::getIconBottomRes(c.quality));
        EXPECT_EQ(part("fragment")->isVisible(), c.fragment);
        EXPECT_EQ(part("frgbg")->isVisible(), c.fragment);
        EXPECT_EQ(icon->isFragement(), c.fragment);
        EXPECT_FALSE(part("imgDrak")->isVisible());
    }
    // The owner may leave the count plain.
    icon->setItemId(kItem, c_Icon::ShowAll, false);
    EXPECT_FALSE(count()->isOutlined());
}

// setCount turns only the count visible again and moves it to the lower right of the art; the name
// and description stay hidden as the mode left them.
TEST_F(IconTest, ACountOnTheArtShowsWhateverTheModeHid) {
    icon->setItemId(kPet, c_Icon::ShowNoName);
    icon->setCount(3);
    EXPECT_TRUE(count()->isVisible());
    EXPECT_EQ(count()->getString(), "x3");
    EXPECT_EQ(count()->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(count()->getPosition(), Vec2(45, -50));
    EXPECT_FALSE(name()->isVisible());
    EXPECT_FALSE(desc()->isVisible());

    icon->setCount(2500000);
    // Large counts are shortened in units of ten thousand: 2500000 / 10000 gives the 250 that goes
    // into the text.
    EXPECT_EQ(count()->getString(), "x" + g_clientDB->getTextByID(200088, "250"));
}

TEST_F(IconTest, AnEmptySlotBlinksUntilTheIconIsFilled) {
    icon->setItemId(kPet);
    // Greyed first, so that showAdd has a dark cover to take away.
    icon->gray();
    icon->showAdd(true);
    auto art = part<ImageView>("img");
    EXPECT_EQ(art->getRenderFile(), c_Icon::kAddImage);
    EXPECT_FLOAT_EQ(art->getScale(), 0.8f);
    EXPECT_FALSE(name()->isVisible());
    EXPECT_FALSE(count()->isVisible());
    EXPECT_FALSE(part("imgDrak")->isVisible());
    EXPECT_EQ(part<ImageView>("iconBox")->getRenderFile(), UIHelper::getIconBgResByQuality(6));
    harness().advance(0.5);
    // Half a second in, the art is partly faded, which shows that the blink is running.
    EXPECT_LT(art->getOpacity(), 255);

    icon->setItemId(kPet);
    // A blink left running would have lowered the opacity again by now; the fill has to stop it as
    // well as set 255, and undo the 0.8 scale.
    harness().advance(0.5);
    EXPECT_EQ(art->getOpacity(), 255);
    EXPECT_FLOAT_EQ(art->getScale(), 1);
    EXPECT_EQ(art->getRenderFile(), "#pet/pet10001_b.png");

    // Without the blink the slot shows no art at all.
    icon->showAdd(false);
    // The art is hidden by opacity and not by visibility, so the next fill must restore the
    // opacity.
    EXPECT_EQ(art->getOpacity(), 0);
}

TEST_F(IconTest, AnIdWithoutARecordIsAnEmptySlotNotTheLastObject) {
    // Filled with a real pet first, so that leftovers of it would be seen. After the failed fill
    // getData is empty too, and a caller has to check it.
    icon->setItemId(kPet);
    EXPECT_FALSE(icon->setItemId(999999));
    EXPECT_FALSE(icon->getData());
    EXPECT_FALSE(name()->isVisible());
    EXPECT_EQ(part<ImageView>("img")->getOpacity(), 0);
}

// A move along one axis is allowed: 10 across and 2 up is still a tap. A move along both, such as
// 5 and 5, is a slide, and coming back does not undo it. The slide of 200 straight up fails
// because it ends off the plate.
TEST_F(IconTest, OnlyAShortPressReleasedOnThePlateIsATap) {
    std::vector<std::shared_ptr<BaseData>> taps;
    icon->setItemId(kPet);
    icon->enableIconClick([&](const std::shared_ptr<BaseData>& d) { taps.push_back(d); });
    struct Case {
        const char* what;
        std::vector<Vec2> moves;
        bool tap;
    };
    for (const Case& c : std::vector<Case>{
             {"still", {}, true},
             {"10 across, 2 up", {{10, 2}}, true},
             {"5 across and 5 up", {{5, 5}}, false},
             {"back after a slide in both", {{5, 5}, {0, 0}}, false},
             {"out of the plate", {{0, 200}}, false},
         }) {
        SCOPED_TRACE(c.what);
        taps.clear();
        const int sounds = timesPlayed("BTN_SOUND");
        touch(c.moves);
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u);
        // The button sound goes with the tap itself, so a refused press must be silent as well.
        EXPECT_EQ(timesPlayed("BTN_SOUND") - sounds, c.tap ? 1 : 0);
        EXPECT_FLOAT_EQ(part("bg")->getScale(), 1);
        // Lets the pause after a tap run out, or the next case would be refused whatever its
        // moves.
        harness().advance(0.2);
        EXPECT_FALSE(icon->isClicking());
    }
    // A tap hands on the record shown.
    taps.clear();
    touch({});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], icon->getData());
}

// After a tap the icon is closed for 0.1 s, which keeps a double tap from running the handler
// twice.
TEST_F(IconTest, TheIconTakesOneTapInAShortTime) {
    int taps = 0;
    icon->setItemId(kPet);
    icon->enableIconClick([&](const std::shared_ptr<BaseData>&) { ++taps; });

    // The plate grows while pressed.
    harness().hold(plateCentre(), 0.05, [&] { EXPECT_FLOAT_EQ(part("bg")->getScale(), c_Icon::kPressedScale); });
    EXPECT_EQ(taps, 1);
    harness().tap(plateCentre());
    EXPECT_EQ(taps, 1) << "a second tap within 0.1 s";
    harness().advance(0.1);
    harness().tap(plateCentre());
    EXPECT_EQ(taps, 2);

    // Switched off, the plate takes nothing; the touch goes on to what lies behind.
    harness().advance(0.2);
    icon->setIconTouchEnabled(false);
    harness().tap(plateCentre());
    EXPECT_EQ(taps, 2);
}

TEST_F(IconTest, ATapWithoutAHandlerAsksForTheObjectsInformation) {
    // The tap goes to the tip manager when no handler is given, so it has to exist before the
    // touch.
    _singletons->create({&g_tipManager});
    icon->setItemId(kPet);
    icon->enableIconClick();
    // The information dialogs come with later features: the tap is harmless meanwhile.
    EXPECT_TRUE(harness().tap(plateCentre()));
    // No time has passed since the tap, so the flag still stands and shows that the tap was
    // accepted.
    EXPECT_TRUE(icon->isClicking());
}

// An icon nested in another layout starts as a plain node; binding the class to it makes it work
// like one made by createNode_ccs.
TEST_F(IconTest, TheIconCanBeMadeFromANodeOfAnOuterLayout) {
    auto outer = _layouts->load("ccs/common/iconHolder.json");
    ASSERT_TRUE(outer);
    auto* held = c_Base::viewOf<c_Base>(outer.get());
    // Loading through the reader alone attaches no view, so viewOf gives null for the outer node.
    ASSERT_FALSE(held);
    auto node = _layouts->find("icon1");
    ASSERT_TRUE(node);
    auto bound = c_Base::createNodeFromNode_ccs(node, "c_Icon");
    auto* inner = c_Base::viewOf<c_Icon>(bound.get());
    ASSERT_TRUE(inner);
    // Filling comes after the binding, since the bound view is what finds the name, count and art
    // below the node.
    inner->setItemId(kPet, c_Icon::ShowOnlyNameBottom);
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(inner->getUI("tName"))->getString(),
              g_clientDB->getDataByID(kPet)->getBase()->at("name"));
}

}  // namespace
