// The pet's picture card: a record or a bare row, the card of the actor pictures, its
// name and type icon, and its click.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/layer/LayerFixture.h"
#include "data/Pet.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Type id of the pet row these tests look up. The row must have a code1 and a name, since the
// tests read both from it.
constexpr int64_t kPet = 10001;

// Puts real cards into the running scene and reads them back through part(), which finds a control
// by its name. The helpers cast what they get without a check, so nameLabel has to be a Text and
// the picture parts have to be ImageViews.
class PetCardTest : public LayerFixture {
protected:
    std::shared_ptr<PetCard> card() {
        auto made = platform::ui::create<PetCard>();
        made->setPosition(170, 270);
        _scene->addChild(made);
        return made;
    }
    static std::string name(const PetCard& c) {
        return std::dynamic_pointer_cast<platform::ui::Text>(c.part("nameLabel"))->getString();
    }
    static std::string picture(const PetCard& c, const char* part) {
        return std::dynamic_pointer_cast<platform::ui::ImageView>(c.part(part))->getRenderFile();
    }
    // Distance from the type icon's x to the left edge of the name, both in the coordinates of
    // their parent. The edge is x minus width times anchor: a label at x 100, 80 wide and anchored
    // at 0.5, starts at 60, and an icon at 10 gives a gap of 50. The label's scale is not counted,
    // so use it only while that is 1.
    static float typeGap(const PetCard& c) {
        auto label = c.part("nameLabel");
        const float left = label->getPositionX() - label->getContentSize().width * label->getAnchorPoint().x;
        return left - c.part("imgType")->getPositionX();
    }
};

TEST_F(PetCardTest, ARowShowsTheSameCardAsTheRecordWithoutTheGrade) {
    auto pet = g_petManager->createPetByTypeID(kPet);
    // A grade above zero, so that a card which added the grade to the name would differ from the
    // plain name expected below.
    pet->setGrade(3);
    auto fromRecord = card();
    fromRecord->setData(pet);
    auto fromRow = card();
    fromRow->setData(*pet->getBase());
    for (const char* part : {"imgPet", "imgType"}) EXPECT_EQ(picture(*fromRecord, part), picture(*fromRow, part)) << part;
    EXPECT_EQ(picture(*fromRow, "imgPet"), "pet/comCard/" + (*pet->getBase())["code1"].get<std::string>() + "_c.png");
    EXPECT_EQ(name(*fromRecord), (*pet->getBase())["name"].get<std::string>()) << "no advance grade";
    EXPECT_EQ(name(*fromRow), name(*fromRecord));
    EXPECT_FLOAT_EQ(typeGap(*fromRow), 50);
}

// A row without code1 is refused as a whole: neither the picture nor the name may change, although
// the row does bring a new name.
TEST_F(PetCardTest, ARowWithoutArtLeavesTheCardAsItWas) {
    auto shown = card();
    shown->setData(g_clientDB->getDataByID(kPet));
    const std::string before = name(*shown), art = picture(*shown, "imgPet");
    // A copy, so that erasing code1 and renaming do not touch the row in the table that other
    // lookups share.
    Json bare = *g_clientDB->getDataByID(kPet)->getBase();
    bare.erase("code1");
    bare["name"] = "Nobody";
    shown->setData(bare);
    EXPECT_EQ(name(*shown), before);
    EXPECT_EQ(picture(*shown, "imgPet"), art);
}

TEST_F(PetCardTest, AnActorCardShowsItsNameOnlyWhenAsked) {
    auto actor = PetCard::createActorCard(g_clientDB->getDataByID(kPet));
    _scene->addChild(actor);
    EXPECT_FALSE(actor->part("nameLabel")->isVisible());
    EXPECT_FALSE(actor->part("imgNameBox")->isVisible());
    EXPECT_FLOAT_EQ(actor->part("btn")->getScale(), PetCard::kActorCardScale);
    EXPECT_EQ(actor->getAnchorPoint(), platform::Vec2(0.5f, 0));

    // Setting a name makes the label visible but not the box behind it; showName() is the call
    // that brings the box up too.
    actor->setName("Emberfox +2");
    EXPECT_TRUE(actor->part("nameLabel")->isVisible());
    EXPECT_FALSE(actor->part("imgNameBox")->isVisible()) << "the box keeps its visibility";
    EXPECT_EQ(name(*actor), "Emberfox +2");
    EXPECT_FLOAT_EQ(typeGap(*actor), 50) << "the type icon follows the longer name";
    actor->showName();
    EXPECT_TRUE(actor->part("imgNameBox")->isVisible());

    // The overload for a bare row has to give the same picture and start with the name hidden as
    // well.
    auto fromRow = PetCard::createActorCard(*g_clientDB->getDataByID(kPet)->getBase());
    EXPECT_EQ(picture(*fromRow, "imgPet"), picture(*actor, "imgPet"));
    EXPECT_FALSE(fromRow->part("nameLabel")->isVisible());
}

TEST_F(PetCardTest, NameAndTypeIconGoWhereTheScreenPutsThem) {
    auto shown = card();
    shown->setData(g_clientDB->getDataByID(kPet));
    // Hides the parts first, so that the visibility checks below prove that the setters themselves
    // show what they place.
    shown->hideAllInfo();
    shown->setNamePosAndScale(10, 20, 1.5f, 7);
    for (const char* part : {"imgQuality", "nameLabel"}) {
        auto node = shown->part(part);
        EXPECT_TRUE(node->isVisible()) << part;
        EXPECT_EQ(node->getPosition(), platform::Vec2(10, 20)) << part;
        EXPECT_FLOAT_EQ(node->getScale(), 1.5f) << part;
        EXPECT_EQ(node->getLocalZOrder(), 7) << part;
    }
    // Called without arguments it puts the icon at the origin with scale 1, and shows it again
    // after hideAllInfo().
    shown->setImgTypePosAndScale();
    EXPECT_TRUE(shown->part("imgType")->isVisible());
    EXPECT_EQ(shown->part("imgType")->getPosition(), platform::Vec2(0, 0));
    EXPECT_FLOAT_EQ(shown->part("imgType")->getScale(), 1);
    // The reported width is the label's unscaled content width: at the scale of 1.5 set above, a
    // label 80 wide still reports 80, not 120.
    const PetCard::NameBox box = shown->getNameLengthAndPosition();
    EXPECT_FLOAT_EQ(box.width, shown->part("nameLabel")->getContentSize().width);
    EXPECT_EQ(platform::Vec2(box.x, box.y), platform::Vec2(10, 20));
    shown->hideImgType();
    EXPECT_FALSE(shown->part("imgType")->isVisible());

    // Position goes to the inner btn rather than to the card's node, and scaling the card leaves
    // the node's scale at 1, so a screen can still place and scale the node independently.
    shown->setCardPos(100, 5);
    shown->setCardScale(0.9f);
    EXPECT_EQ(shown->part("btn")->getPosition(), platform::Vec2(100, 5));
    EXPECT_FLOAT_EQ(shown->getScale(), 1) << "the node keeps its own scale";
}

TEST_F(PetCardTest, ATapWithoutAClickFunctionReachesWhatLiesUnder) {
    auto under = platform::ui::Button::create();
    // Covers 0 to 640 by 0 to 960 around its centre, so the card at (170, 270) lies wholly over
    // the button's area and a tap that passes through the card must hit it.
    under->setContentSize(platform::Size(640, 960));
    under->setPosition(320, 480);
    int underClicks = 0;
    under->addClickEventListener([&](platform::ui::Widget*) { ++underClicks; });
    _scene->addChild(under);
    auto shown = card();
    shown->setLocalZOrder(5);
    shown->setData(g_clientDB->getDataByID(kPet));
    const platform::Vec2 centre = platform::test::Harness::worldCentre(*shown->part("btn"));
    harness().tap(centre);
    EXPECT_EQ(underClicks, 1);

    int cardClicks = 0;
    // From here on the card takes the tap itself; the same point that reached the button before
    // now has to run this function.
    shown->setClickFunc([&] { ++cardClicks; });
    harness().tap(centre);
    EXPECT_EQ(cardClicks, 1);
}

}  // namespace
