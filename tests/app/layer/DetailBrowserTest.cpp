// The detail browser: which tabs and pages each object gets, where it starts, how tabs,
// title and arrows follow the page, and what it does with an object it cannot show.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_Border/Big.h"
#include "app/common/c_SelectBox.h"
#include "app/layer/LayerFixture.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_FragmentInfo.h"
#include "app/layer/l_ItemDetailed.h"
#include "data/BaseData.h"
#include "data/Holy.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;
using platform::Program;

// Sample pets: 10005 needs no soul stones and leads a union, 10006 needs none and has no
// union of its own, 10001 has both pages, 10007 is an experience pet.
constexpr int64_t kSoullessUnion = 10005, kSoullessAlone = 10006, kFullPet = 10001, kExpPet = 10007;
// The two ids belong together: the relic's page must lead to this fragment, and the fragment's
// page back to this relic.
constexpr int64_t kRelic = 60001, kRelicFragment = 70011;

// Opens browsers in the tips layer and reads tabs, pages and title back from their nodes. Tab and
// page numbers count from 1, while the vectors of boxes count from 0. A tab without a page is grey
// and shifts the page numbers after it, so tab 3 can stand for page 2.
class DetailBrowserTest : public LayerFixture {
protected:
    l_DetailedInfo* open(int64_t typeID, std::optional<int> page) {
        harness().advance(0.3);  // past the guard of the browser opened before
        auto node = g_sceneManager->showCCSView("l_DetailedInfo", tips());
        if (!node) return nullptr;
        // Stored before the browser is filled, so the node is held even when initWithID refuses
        // the object.
        _browser = node;
        auto* browser = c_Base::viewOf<l_DetailedInfo>(node.get());
        // A refused object gives null just as a refused view does, so one ASSERT_TRUE in the
        // caller covers both.
        if (!browser->initWithID(typeID, page)) return nullptr;
        return browser;
    }
    // A tab counts as grey by the program that draws its background. Entry 0 is tab 1.
    static std::vector<bool> greyTabs(const l_DetailedInfo& browser) {
        std::vector<bool> grey;
        for (auto* box : browser.tabs()) grey.push_back(box->getUI("imgBoxBg")->getProgram() == Program::Grey);
        return grey;
    }
    static std::string pageClass(const l_DetailedInfo& browser, int page) {
        auto node = browser.pageAt(page);
        // A page that does not exist gives an empty name, so a comparison fails instead of reading
        // a null node.
        return node ? c_Base::classNameOf(*node) : "";
    }
    // Returns the number of the first selected tab, counted from 1, or 0 when none is selected. If
    // only boxes[1] is selected, the result is 2.
    static int selectedTab(const l_DetailedInfo& browser) {
        const auto boxes = browser.tabs();
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->isSelected()) return static_cast<int>(i) + 1;
        return 0;
    }
    // Reads the label inside the border's own view. A missing frame or label gives an empty
    // string, which fails the comparison without a crash.
    static std::string title(const l_DetailedInfo& browser) {
        auto* frame = c_Base::viewOf<c_Border::Big>(browser.getUI("settingBorder").get());
        auto label = frame ? frame->titleLabel() : nullptr;
        return label ? label->getString() : "";
    }
    std::shared_ptr<platform::Node> _browser;
};

TEST_F(DetailBrowserTest, APetWithoutSoulStonesButWithAUnionStartsOnItsDetails) {
    // Both requests must end on page 1, which stands under tab 2 because tab 1 is grey and has no
    // page.
    for (int asked : {1, 2}) {
        l_DetailedInfo* browser = open(kSoullessUnion, asked);
        ASSERT_TRUE(browser) << asked;
        EXPECT_EQ(greyTabs(*browser), (std::vector<bool>{true, false, false, false}));
        ASSERT_EQ(browser->getPageCount(), 3);
        EXPECT_EQ(pageClass(*browser, 1), "l_ItemDetailed");
        EXPECT_EQ(browser->getCurIndex(), 1) << "asked for page " << asked;
        EXPECT_EQ(selectedTab(*browser), 2);
        EXPECT_EQ(title(*browser), text(101050));
    }
    // The loop's variable is gone, but the fixture still holds the node of the last browser
    // opened.
    l_DetailedInfo* browser = c_Base::viewOf<l_DetailedInfo>(_browser.get());
    // The touch takes a tab number, not a page number: tab 3 is page 2 here, as tab 1 has no page.
    browser->onSelectBoxTouch(3);
    EXPECT_EQ(browser->getCurIndex(), 2);
    EXPECT_EQ(selectedTab(*browser), 3);
    EXPECT_EQ(title(*browser), text(101052));
}

TEST_F(DetailBrowserTest, APetWithNeitherHasTwoPagesGreyTabsAndArrowsGreyAtTheEnds) {
    l_DetailedInfo* browser = open(kSoullessAlone, std::nullopt);
    ASSERT_TRUE(browser);
    // Tabs 1 and 3 are grey, which leaves tabs 2 and 4 as pages 1 and 2. That is why page 2 is the
    // fate page further down.
    EXPECT_EQ(greyTabs(*browser), (std::vector<bool>{true, false, true, false}));
    ASSERT_EQ(browser->getPageCount(), 2);
    EXPECT_EQ(browser->getCurIndex(), 1);
    const auto boxes = browser->tabs();
    // These are positions in the vector: 0 and 2 are tabs 1 and 3.
    for (int grey : {0, 2}) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(boxes[grey]->getUI("lblName"));
        EXPECT_EQ(label->getTextColor(), platform::Color4B(l_DetailedInfo::kDisabledLabel, 255)) << grey;
    }
    // Page 1 is the first of two, so only the left arrow is grey. Going to page 2, the last, must
    // swap the two and not just grey the other one.
    EXPECT_EQ(browser->leftSprite()->getProgram(), Program::Grey);
    EXPECT_NE(browser->rightSprite()->getProgram(), Program::Grey);
    browser->gotoPage(2);
    EXPECT_EQ(pageClass(*browser, 2), "l_PetFateInfo");
    EXPECT_NE(browser->leftSprite()->getProgram(), Program::Grey);
    EXPECT_EQ(browser->rightSprite()->getProgram(), Program::Grey);
}

TEST_F(DetailBrowserTest, ThePageAskedForIsClampedAndAnExperiencePetStartsOnPageTwo) {
    struct Case {
        int64_t id;
        std::optional<int> page;
        int shown;
    };
    // Asking for 9 of four pages gives 4, and asking for none gives 1. The experience pet lands on
    // 2 even when page 1 is asked for.
    const Case cases[] = {
        {kFullPet, 9, 4}, {kFullPet, std::nullopt, 1}, {kFullPet, 3, 3}, {kExpPet, 1, 2}, {kExpPet, std::nullopt, 2},
    };
    for (const auto& c : cases) {
        l_DetailedInfo* browser = open(c.id, c.page);
        ASSERT_TRUE(browser);
        // In the message, 0 stands for no page asked.
        EXPECT_EQ(browser->getCurIndex(), c.shown) << c.id << " asked " << c.page.value_or(0);
    }
}

TEST_F(DetailBrowserTest, ARelicShowsItsFirstFragmentAndAFragmentShowsItsRelic) {
    l_DetailedInfo* relic = open(kRelic, 1);
    ASSERT_TRUE(relic);
    auto* fragments = c_Base::viewOf<l_FragmentInfo>(relic->pageAt(1).get());
    ASSERT_TRUE(fragments);
    EXPECT_EQ(fragments->getObjID(), kRelicFragment);
    auto count = std::dynamic_pointer_cast<platform::ui::Text>(fragments->getUI("countLab"));
    EXPECT_EQ(count->getString(), text(105011) + ": 0");

    l_DetailedInfo* piece = open(kRelicFragment, 2);
    ASSERT_TRUE(piece);
    // The type is that of the relic, although the object opened is its fragment.
    EXPECT_EQ(piece->getType(), "holy");
    auto* details = c_Base::viewOf<l_ItemDetailed>(piece->pageAt(2).get());
    ASSERT_TRUE(details);
    // The page must hold a relic record made for display, not the fragment's own: the base id is
    // the relic's and the level is 1.
    auto made = std::dynamic_pointer_cast<Holy>(details->getData());
    ASSERT_TRUE(made);
    EXPECT_EQ(platform::JsonField::wholeOr(made->getBase(), "ID", 0), kRelic);
    EXPECT_EQ(made->getLevel(), 1);
}

TEST_F(DetailBrowserTest, AnIdWithoutARowOrOfAnotherKindBuildsNoPageAndCloses) {
    harness().advance(0.3);
    // Shown directly and not through open(), because the checks need the view itself after it has
    // refused the object.
    auto node = g_sceneManager->showCCSView("l_DetailedInfo", tips());
    ASSERT_TRUE(node);
    auto* browser = c_Base::viewOf<l_DetailedInfo>(node.get());
    EXPECT_FALSE(browser->initWithID(19999));  // a pet id the table lacks
    EXPECT_EQ(browser->getPageCount(), 0);
    // No time passes between the refusal and this check, so the view must leave its parent at
    // once.
    EXPECT_FALSE(node->getParent());

    harness().advance(0.3);
    node = g_sceneManager->showCCSView("l_DetailedInfo", tips());
    browser = c_Base::viewOf<l_DetailedInfo>(node.get());
    // Unlike the id above, this one has a row, but of a kind that has no detail pages.
    EXPECT_FALSE(browser->initWithData(g_clientDB->getDataByID(43001)));  // an item
    EXPECT_EQ(browser->getPageCount(), 0);
    EXPECT_FALSE(node->getParent());
}

TEST_F(DetailBrowserTest, ASecondCloseWithinTheGuardTimeDoesNothing) {
    l_DetailedInfo* browser = open(kFullPet, 2);
    ASSERT_TRUE(browser);
    harness().advance(0.5);
    // Counted after the wait, so sounds made while opening are left out.
    const size_t before = audio().calls().size();
    browser->onBtn_CloseClick();
    const size_t afterFirst = audio().calls().size();
    EXPECT_GT(afterFirst, before) << "the close sound";
    // The clock has not moved since the first close, so this call falls inside the guard time. An
    // unchanged number of sounds shows that it did nothing.
    browser->onBtn_CloseClick();
    EXPECT_EQ(audio().calls().size(), afterFirst);
    // The view may take a moment to go. The fixture's pointer keeps the node alive, so its parent
    // can still be read.
    harness().advance(0.3);
    EXPECT_FALSE(_browser->getParent());
}

TEST_F(DetailBrowserTest, TheIconOfEachKindOpensItsPanel) {
    struct Case {
        int64_t id;
        const char* kind;
    };
    // Several ids share a panel: the relic and its fragment both open as "holy", and the type
    // names the panel rather than the id's own kind.
    const Case cases[] = {{kFullPet, "pet"}, {20001, "pet"}, {30001, "equip"}, {50001, "equip"},
                          {kRelic, "holy"},  {kRelicFragment, "holy"}, {110001, "battlePet"}};
    for (const auto& c : cases) {
        harness().advance(0.3);
        g_tipManager->showIconClick(g_clientDB->getDataByID(c.id));
        // Searches the tips layer for a browser that has data, so a view without an object does
        // not count. With several, the last child wins.
        l_DetailedInfo* browser = nullptr;
        for (const auto& child : tips()->getChildren())
            if (auto* b = c_Base::viewOf<l_DetailedInfo>(child.get()); b && b->getData()) browser = b;
        ASSERT_TRUE(browser) << c.id;
        EXPECT_EQ(browser->getType(), c.kind) << c.id;
        // Empties the layer, so the next case cannot find this case's browser and pass by mistake.
        TipManager::clearLayer(*tips());
    }
}

}  // namespace
