// The team screen as it stands in the city: nothing of it reaches under the footer, no
// slot covers the caption of the slot above it, the icon row shows whole cards between
// its arrows, and the scrolling hint fits its strip.
#include <cmath>
#include <functional>

#include "TeamViewFixture.h"
#include "app/views/BtmView.h"
#include "platform/ui/ListView.h"
#include "support/ScreenGeometry.h"

namespace {

using platform::test::ScreenGeometry;

class TeamViewLayoutTest : public TeamViewFixture {
protected:
    // A missing part records a failure and yields an empty rectangle, so the test runs on and
    // reports its other parts too. World coordinates make parts with different parents comparable.
    platform::Rect box(const std::string& name) {
        auto node = _view->part(name);
        EXPECT_TRUE(node) << name;
        return node ? ScreenGeometry::worldRect(*node) : platform::Rect();
    }
    // The footer's top edge, from the footer's own layout.
    static float footerTop() {
        // Gives 0 when the layout does not load. The caller asserts a height above 0, since a
        // footer of no height would make the check on the row pointless.
        auto footer = platform::ui::LayoutReader::load(BtmView::kLayout);
        return footer ? footer->getContentSize().height : 0;
    }
};

TEST_F(TeamViewLayoutTest, TheIconRowAndItsFrameStandAboveTheFooterWithWholeCardsBetweenTheArrows) {
    open();
    harness().advance(1.0);  // the row has slid in
    const float top = footerTop();
    ASSERT_GT(top, 0);
    // Half a unit of slack absorbs rounding in the world transforms; the row, its frame and both
    // arrows have to clear the footer.
    for (const char* name : {"frame_1", "lSprites", "btL", "btR"})
        EXPECT_GE(box(name).getMinY(), top - 0.5f) << name << " " << ScreenGeometry::describe(box(name));

    const platform::Rect row = box("lSprites");
    // The width has to be a whole number of cards. A row four and a half cards wide would give
    // 4.5, which rounds to 5 and fails.
    const float cards = row.size.width / TeamView::kCardWidth;
    EXPECT_FLOAT_EQ(cards, std::round(cards)) << "a part of a card would show at the row's end";
    for (const char* arrow : {"btL", "btR"}) {
        EXPECT_FALSE(ScreenGeometry::overlaps(box(arrow), row)) << arrow << " covers the row";
        EXPECT_TRUE(ScreenGeometry::inside(box(arrow), ScreenGeometry::screen())) << arrow;
    }
    // The last card shows whole once the row is scrolled to its end.
    _view->onBtnRClick();
    // Lets the scroll come to rest; an offset read on the way would fall between two cards.
    harness().advance(1.0);
    auto iconRow = std::dynamic_pointer_cast<platform::ui::ListView>(_view->part("lSprites"));
    ASSERT_TRUE(iconRow);
    const float offset = iconRow->getInnerContainer()->getPositionX();
    // The inner container moves left as the row scrolls, so its offset is negated first. Were a
    // card 100 wide, an offset of -300 would leave 0 and pass, while -350 would leave 50 and fail.
    EXPECT_NEAR(std::fmod(-offset, TeamView::kCardWidth), 0, 0.5f) << offset;
}

TEST_F(TeamViewLayoutTest, EachSlotCaptionFitsItsSlotAndNoOtherSlotCoversIt) {
    open();  // every slot empty: each shows its caption (Weapon, Armour, ... Relics)
    // Slot parts are named from 1 to 6, so the loop index is also the suffix of the name.
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string n = std::to_string(slot);
        auto caption = std::dynamic_pointer_cast<platform::ui::Text>(_view->part("equipAddName_" + n));
        ASSERT_TRUE(caption) << slot;
        ASSERT_FALSE(caption->getString().empty()) << slot;
        const platform::Rect text = ScreenGeometry::worldRect(*caption);
        EXPECT_TRUE(ScreenGeometry::inside(text, box("panelEquip_" + n)))
            << caption->getString() << " " << ScreenGeometry::describe(text) << " outside its slot "
            << ScreenGeometry::describe(box("panelEquip_" + n));
        // The quality overlay of a worn piece lies over the slot's own icon.
        EXPECT_FALSE(ScreenGeometry::overlaps(text, box("iconFlagImg_" + n))) << caption->getString();
        EXPECT_TRUE(ScreenGeometry::inside(box("iconFlagImg_" + n), box("panelEquip_" + n)))
            << ScreenGeometry::describe(box("iconFlagImg_" + n));
        // Checks the caption against five parts of each of the other five slots. The inner parts
        // are tested as well as the panel, because a child node can reach beyond its parent's
        // rectangle.
        for (int other = 1; other <= 6; ++other) {
            if (other == slot) continue;
            const std::string m = std::to_string(other);
            for (const std::string& part :
                 {"equipBg_" + m, "equipIcon_" + m, "equipBtn_" + m, "iconFlagImg_" + m, "panelEquip_" + m})
                EXPECT_FALSE(ScreenGeometry::overlaps(text, box(part)))
                    << caption->getString() << " " << ScreenGeometry::describe(text) << " under " << part << " "
                    << ScreenGeometry::describe(box(part));
        }
    }
}

TEST_F(TeamViewLayoutTest, NoTwoTextsOfTheScreenOverlapAndEachStaysOnTheScreen) {
    // One piece worn by pet 1 puts the texts of a filled slot on the screen beside the captions of
    // empty ones, so both kinds are compared in one pass.
    g_equipManager->setEquipDB({{"201", {{"id", 30001}, {"enhance", 4}, {"owner", 1}}}});
    open();
    harness().advance(1.0);
    std::vector<std::pair<std::string, platform::Rect>> texts;
    // A std::function, because the lambda has to call itself by name. Returning early leaves out
    // the node's whole subtree, not just the node.
    std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& node) {
        // The icon row's cards and the hint strip move and clip on purpose.
        if (node->getName() == "lSprites" || node->getName() == "Panel_Tip") return;
        // A child of a hidden parent can still have its own visible flag set, so the walk stops at
        // the parent.
        if (!node->isVisible()) return;
        if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(node); text && !text->getString().empty())
            texts.emplace_back(text->getName() + " \"" + text->getString() + "\"", ScreenGeometry::worldRect(*text));
        // The rectangle taken is the whole button, not just its title, so a text lying anywhere on
        // a titled button counts as an overlap.
        if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(node); button && !button->getTitleText().empty())
            texts.emplace_back(button->getName() + " \"" + button->getTitleText() + "\"",
                               ScreenGeometry::worldRect(*button));
        for (const auto& child : node->getChildren()) walk(child);
    };
    walk(_view);
    // Without this floor, a walk that found no texts would let the loops below pass with nothing
    // compared.
    ASSERT_GT(texts.size(), 10u);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(ScreenGeometry::inside(texts[i].second, ScreenGeometry::screen()))
            << texts[i].first << " " << ScreenGeometry::describe(texts[i].second);
        // Starting at i + 1 compares each pair once and never a text with itself: 12 texts make 66
        // comparisons.
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(ScreenGeometry::overlaps(texts[i].second, texts[j].second))
                << texts[i].first << " " << ScreenGeometry::describe(texts[i].second) << " and " << texts[j].first
                << " " << ScreenGeometry::describe(texts[j].second);
    }
}

TEST_F(TeamViewLayoutTest, TheHintLineFitsTheHeightOfItsStrip) {
    open();
    // The line is looked up by name only after the screen has run for two seconds, and the
    // assertion below stops the test if it is not there by then.
    harness().advance(2.0);
    auto strip = _view->part("Panel_Tip");
    ASSERT_TRUE(strip);
    auto line = strip->getChildByName("hintLine");
    ASSERT_TRUE(line);
    const platform::Rect band = ScreenGeometry::worldRect(*strip), text = ScreenGeometry::worldRect(*line);
    // Only the lower and upper edges are compared. The line scrolls sideways through the strip, so
    // its left and right ends may lie outside.
    EXPECT_GE(text.getMinY(), band.getMinY() - 0.5f) << ScreenGeometry::describe(text) << " in "
                                                     << ScreenGeometry::describe(band);
    EXPECT_LE(text.getMaxY(), band.getMaxY() + 0.5f) << ScreenGeometry::describe(text) << " in "
                                                     << ScreenGeometry::describe(band);
    EXPECT_TRUE(ScreenGeometry::inside(band, ScreenGeometry::screen())) << ScreenGeometry::describe(band);
    // Nothing of the screen's top stands over the strip.
    for (const char* name : {"Panel_name", "petName", "gradeLabel", "Pet_Type_Icon", "panelEquip_1", "panelEquip_5",
                             "Panel_awake"})
        EXPECT_FALSE(ScreenGeometry::overlaps(band, box(name)))
            << name << " " << ScreenGeometry::describe(box(name)) << " over the hint strip " << ScreenGeometry::describe(band);
}

}  // namespace
