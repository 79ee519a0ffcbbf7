// The shared dialogs on the tips layer: how they lay out their texts, how their buttons
// answer and close them, and the dialog base's opening and closing.
#include <gtest/gtest.h>

#include "app/common/ToolkitFixture.h"
#include "app/common/c_Border/Tiny.h"
#include "app/components/RichLabel.h"
#include "app/tips/BaseMessageTip.h"
#include "app/tips/NetworkErrorTips.h"
#include "app/tips/SmallTipConfirm.h"
#include "app/tips/SysTip.h"
#include "app/tips/SystemConfrimTip.h"
#include "app/tips/TipConfirm.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

using platform::Vec2;
using platform::ui::LayoutReader;

// The tests drive real dialogs through simulated touches and simulated time. Nothing moves on
// unless the harness steps or advances, so the order of taps, advances and checks is part of what
// is tested.
class DialogsTest : public ToolkitFixture {
protected:
    // Returns the tip with its own class, so that callers can reach members such as lineLabs() or
    // buttonLabel(). On return the pop-in has ended and the buttons stand at their final size and
    // place, ready for taps.
    template <class T>
    std::shared_ptr<T> open(std::shared_ptr<T> tip) {
        tips()->addChild(tip);
        tip->show();
        harness().advance(0.3);
        return tip;
    }
    // Gives null both when the name is missing and when the node is of another class than T. Most
    // callers use the result unchecked, so a node renamed in a layout makes the test crash rather
    // than fail.
    template <class T = platform::Node>
    std::shared_ptr<T> in(const std::shared_ptr<platform::Node>& root, const std::string& name) {
        return std::dynamic_pointer_cast<T>(LayoutReader::find(root, name));
    }
    // Asking moves time on by 0.2 seconds, enough for the closing animation, so this is no plain
    // getter. A closed dialog is recognised by having left its parent; the caller must still hold
    // a pointer to it, as the layer no longer does.
    bool closed(const platform::Node& tip) {
        harness().advance(0.2);
        return tip.getParent() == nullptr;
    }
    // Gives the separate touch phases, for gestures that the harness's tap and hold don't cover.
    platform::EventDispatcher& input() { return platform::Director::getInstance().getEventDispatcher(); }
};

TEST_F(DialogsTest, AConfirmationAnswersWhenItsButtonIsReleasedOnIt) {
    std::vector<int> answers;
    auto tip = open(std::make_shared<TipConfirm>([&](int b) { answers.push_back(b); }, "Spend 100 diamonds?",
                                                 TipConfirm::Description{"They are gone for good."}, "No", "Yes"));
    auto root = tip->contentNode();
    auto title = in<platform::ui::Text>(root, "lblTitle");
    EXPECT_EQ(title->getString(), "Spend 100 diamonds?");
    EXPECT_EQ(title->getOutlineSize(), 2);
    EXPECT_EQ(in<platform::ui::Text>(root, "lblDescription")->getString(), "They are gone for good.");
    // The plain description and the pieces use different nodes of one layout. With a plain text
    // the pieces' ProjectNode_1 stays hidden; the pieces tests check the reverse.
    EXPECT_FALSE(in(root, "ProjectNode_1")->isVisible());
    EXPECT_EQ(in<platform::ui::Button>(root, "btn1")->getTitleText(), "No");
    auto yes = in<platform::ui::Button>(root, "btn2");
    EXPECT_EQ(yes->getTitleText(), "Yes");

    // Pressed and slid off: nothing is spent.
    const Vec2 on = platform::test::Harness::worldCentre(*yes);
    ASSERT_TRUE(input().touchBegan(on));
    harness().step();
    EXPECT_TRUE(answers.empty());
    // The finger goes 200 points up, clear of the button, and is lifted there. Both the move and
    // the end carry the new position, so the release counts as outside.
    input().touchMoved(on + Vec2(0, 200));
    harness().step();
    input().touchEnded(on + Vec2(0, 200));
    harness().step();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(tip->getParent());

    // Released on it: one answer, and the dialog closes.
    ASSERT_TRUE(harness().hold(*yes, 0.2, [&] { EXPECT_TRUE(answers.empty()); }));
    EXPECT_EQ(answers, std::vector<int>{2});
    // The dialog is still closing at this point. A second tap must neither add an answer nor start
    // another close, which is why the close sound is counted once below.
    harness().tap(*yes);
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_TRUE(closed(*tip));
    EXPECT_EQ(timesPlayed("CLOSE_SOUND"), 1);
}

TEST_F(DialogsTest, PiecesThatFitMakeOneCentredLineWithItsTopAt520) {
    TipConfirm::Pieces pieces;
    pieces.text = {"ab", "cd", "ef", "gh", "ij"};
    // Both lists are shorter than the texts on purpose. A missing entry and a nullopt size both
    // fall back to the defaults, so the first piece is red at default size and the second is 30
    // points high in the default colour.
    pieces.color = {platform::Color3B(255, 0, 0)};
    pieces.size = {std::nullopt, 30.f};
    auto tip = open(std::make_shared<TipConfirm>(nullptr, "T", pieces, "1", "2"));
    ASSERT_EQ(tip->lineLabs().size(), 1u);
    const auto& line = tip->lineLabs()[0];
    ASSERT_EQ(line.size(), 5u);
    // Narrow headless characters are half the font size wide: 22 + 30 + 22 + 22 + 22.
    const float used = 22 + 30 + 22 + 22 + 22;
    // The pieces take 118 of the 452 points, so 167 are left free on either side. The labels then
    // start at 167, 189, 219, 241 and 263.
    const float shift = (TipConfirm::kMaxLineWidth - used) / 2;
    float x = shift;
    for (const auto& label : line) {
        EXPECT_FLOAT_EQ(label->getPositionX(), x);
        EXPECT_FLOAT_EQ(label->getPositionY(), 0);
        x += label->getContentSize().width;
    }
    EXPECT_EQ(line[0]->getTextColor().rgb(), platform::Color3B(255, 0, 0));
    EXPECT_EQ(line[1]->getTextColor().rgb(), TipConfirm::kDefaultPieceColor);
    EXPECT_EQ(line[1]->getFontSize(), 30);
    EXPECT_EQ(line[0]->getFontSize(), TipConfirm::kDefaultPieceSize);
    // With a single line the node stands exactly at the last line's top; further lines would raise
    // it.
    EXPECT_EQ(tip->desNode()->getPosition(), Vec2(TipConfirm::kDesNodeX, TipConfirm::kLastLineTop));
    EXPECT_FALSE(in(tip->contentNode(), "lblDescription")->isVisible());
    EXPECT_TRUE(in(tip->contentNode(), "ProjectNode_1")->isVisible());

    // A blank that ends a piece keeps the next piece apart from it.
    TipConfirm::Pieces spaced;
    spaced.text = {"Spend ", "300"};
    auto second = open(std::make_shared<TipConfirm>(nullptr, "T", spaced, "1", "2"));
    const auto& words = second->lineLabs().at(0);
    ASSERT_EQ(words.size(), 2u);
    // Five letters of 11 points and the blank's 5.5 make 60.5. If the blank were trimmed from the
    // label's width, the distance would be 55.
    EXPECT_FLOAT_EQ(words[1]->getPositionX() - words[0]->getPositionX(), 5 * 11 + 5.5f);  // a blank is a quarter
}

TEST_F(DialogsTest, APieceThatOverflowsWrapsAtTheCharacterWhereTheLineIsFull) {
    TipConfirm::Pieces pieces;
    pieces.text = {std::string(30, 'a'), std::string(20, 'b'), "c"};  // 330, 220 and 11 points wide
    auto tip = open(std::make_shared<TipConfirm>(nullptr, "T", pieces, "1", "2"));
    const auto& lines = tip->lineLabs();
    // The first piece leaves 452 - 330 = 122 points, room for eleven characters of 11. The nine
    // left over go to the next line, where "c" follows them: 99 + 11 = 110 points.
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0]->getString(), std::string(30, 'a'));
    EXPECT_EQ(lines[0][1]->getString(), std::string(11, 'b'));  // 122 points were left
    EXPECT_FLOAT_EQ(lines[0][1]->getPositionX(), 330);
    ASSERT_EQ(lines[1].size(), 2u);
    EXPECT_EQ(lines[1][0]->getString(), std::string(9, 'b'));
    EXPECT_EQ(lines[1][1]->getString(), "c");
    const float lineHeight = lines[0][0]->getLineHeight();
    // Lines are placed downwards from the first one at y 0, so the second has a negative y within
    // the node.
    EXPECT_FLOAT_EQ(lines[1][0]->getPositionY(), -lineHeight);
    // The last line (110 points) is centred; the earlier one stands above 520.
    EXPECT_FLOAT_EQ(lines[1][0]->getPositionX(), (452 - 110) / 2.f);
    // The node is raised by one line height for the one extra line, which cancels the second
    // line's offset and keeps that line's top at 520.
    EXPECT_FLOAT_EQ(tip->desNode()->getPositionY(), 520 + lineHeight);

    // A line filled to its end goes on below, not over it.
    TipConfirm::Pieces full;
    full.text = {std::string(41, 'x'), "y"};  // 451 points: less room left than a line height
    auto second = open(std::make_shared<TipConfirm>(nullptr, "T", full, "1", "2"));
    // One point is left beside the 41 characters, while "y" needs 11, so it has to open a second
    // line.
    ASSERT_EQ(second->lineLabs().size(), 2u);
    EXPECT_FLOAT_EQ(second->lineLabs()[1][0]->getPositionY(), -second->lineLabs()[0][0]->getLineHeight());
}

TEST_F(DialogsTest, APiecesConfirmationClosesOnATapAnywhereWithoutAnswering) {
    int answers = 0;
    TipConfirm::Pieces pieces;
    pieces.text = {"Reward ", "100 gold"};
    auto tip = open(std::make_shared<TipConfirm>([&](int) { ++answers; }, "T", pieces, "1", "2"));
    // The lookup goes through ProjectNode_1 first, so that the "bg" found is the one belonging to
    // the mark.
    auto bg = in(in(tip->contentNode(), "ProjectNode_1"), "bg");
    // open() has already used 0.3 seconds, which makes 1.0 in total. At another moment of the
    // blink the opacity would differ.
    harness().advance(0.7);  // one second after it came on screen
    EXPECT_EQ(bg->getOpacity(), 0);  // the tap-to-continue mark blinks
    ASSERT_TRUE(harness().tap(Vec2(320, 700)));
    EXPECT_TRUE(closed(*tip));
    // The callback was given but must stay silent: a tap that merely dismisses the dialog is not a
    // choice between its two buttons.
    EXPECT_EQ(answers, 0);
}

TEST_F(DialogsTest, ASystemNoticeWithOneButtonCentresItsConfirmButton) {
    int confirms = 0, cancels = 0;
    SysTip::Options options;
    options.isOneBtn = true;
    auto tip = open(std::make_shared<SysTip>(options, [&] { ++confirms; }, [&] { ++cancels; }));
    tip->setContent("The server will restart at 04:00.");
    tip->setTip("Save your progress.");
    // Centring moves the content text to half the height of item_bg, which is checked below.
    tip->setlblCenterAlign();
    auto root = tip->contentNode();
    EXPECT_EQ(tip->getContentSize(), root->getContentSize());
    auto title = in<platform::ui::Text>(root, "lbl_title");
    EXPECT_EQ(title->getString(), "Notice");
    EXPECT_EQ(title->getOutlineSize(), 1);
    auto content = in<platform::ui::Text>(root, "lb_cn");
    EXPECT_EQ(content->getTextAreaSize(), SysTip::kContentSize);
    EXPECT_EQ(content->getPositionY(), in(root, "item_bg")->getContentSize().height / 2);
    EXPECT_FALSE(in(root, "btn_cancel")->isVisible());
    auto confirm = in<platform::ui::Button>(root, "btn_confirm");
    EXPECT_EQ(confirm->getPositionX(), 0);
    EXPECT_EQ(confirm->getPositionY(), 0);
    // The caption is a label of its own and is looked up by the button's name. The hidden cancel
    // button has one too, with its default text.
    auto label = tip->buttonLabel("btn_confirm");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getFontSize(), SysTip::kButtonFontSize);
    EXPECT_EQ(tip->buttonLabel("btn_cancel")->getString(), "Cancel");

    const float restY = label->getPositionY();
    // The lambda runs while the button is held down. The caption must have dropped by kHeldDrop
    // then and be back at restY after the release, or repeated presses would let it drift.
    harness().hold(*confirm, 0.3, [&] { EXPECT_FLOAT_EQ(label->getPositionY(), restY - SysTip::kHeldDrop); });
    EXPECT_FLOAT_EQ(label->getPositionY(), restY);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(closed(*tip));
}

TEST_F(DialogsTest, ASystemNoticeWithTwoButtonsAnswersEither) {
    struct Case {
        const char* button;
        int confirms, cancels;
    };
    // Both counters are checked for either button, so a press that ran the wrong callback, or
    // both, would be noticed.
    for (const Case& c : {Case{"btn_confirm", 1, 0}, Case{"btn_cancel", 0, 1}}) {
        SCOPED_TRACE(c.button);
        int confirms = 0, cancels = 0;
        SysTip::Options options;
        options.txtOK = "Go";
        options.txtCancel = "Stay";
        auto tip = open(std::make_shared<SysTip>(options, [&] { ++confirms; }, [&] { ++cancels; }));
        EXPECT_EQ(tip->buttonLabel("btn_confirm")->getString(), "Go");
        EXPECT_EQ(tip->buttonLabel("btn_cancel")->getString(), "Stay");
        ASSERT_TRUE(harness().tap(*in(tip->contentNode(), c.button)));
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_TRUE(closed(*tip));
    }
    // Without callbacks the buttons still close it.
    auto bare = open(std::make_shared<SysTip>(SysTip::Options{}));
    ASSERT_TRUE(harness().tap(*in(bare->contentNode(), "btn_cancel")));
    EXPECT_TRUE(closed(*bare));
}

TEST_F(DialogsTest, TheNetworkErrorDialogShowsAButtonPerTextAndStaysUntilItsCallbackCloses) {
    struct Case {
        std::vector<std::string> texts;
        std::vector<float> xs;
    };
    // A single button stands in the middle at x 0; two stand 100 points to either side of it.
    const Case cases[] = {{{"Retry"}, {0}}, {{"Retry", "Back to login"}, {-100, 100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.size());
        std::vector<int> pressed;
        std::shared_ptr<NetworkErrorTips> tip;
        // The callback just records the number and doesn't hide the dialog, which lets the loop
        // below tap the buttons of one dialog in turn.
        tip = open(std::make_shared<NetworkErrorTips>([&](int b) { pressed.push_back(b); },
                                                      "The connection was lost. Code:28", c.texts));
        auto desc = in<platform::ui::Text>(tip->contentNode(), "lblDesc");
        EXPECT_EQ(desc->getString(), "The connection was lost. Code:28");
        EXPECT_EQ(desc->getOutlineSize(), 2);
        // Goes over both buttons of the layout, whatever the number of texts: with one text, btn2
        // must be hidden and is not tapped.
        for (int n = 1; n <= 2; ++n) {
            auto button = in<platform::ui::Button>(tip->contentNode(), n == 1 ? "btn1" : "btn2");
            const bool shown = static_cast<size_t>(n) <= c.texts.size();
            EXPECT_EQ(button->isVisible(), shown);
            if (!shown) continue;
            EXPECT_EQ(button->getTitleText(), c.texts[n - 1]);
            EXPECT_EQ(button->getTag(), n);
            EXPECT_EQ(button->getPositionX(), c.xs[n - 1]);
            ASSERT_TRUE(harness().tap(*button));
        }
        std::vector<int> expected;
        for (size_t n = 1; n <= c.texts.size(); ++n) expected.push_back(static_cast<int>(n));
        EXPECT_EQ(pressed, expected);
        // Here closed() serves to let 0.2 seconds pass and show that the presses did not start a
        // close. Whoever handles the callback has to call hide().
        EXPECT_FALSE(closed(*tip));
        tip->hide();
        EXPECT_TRUE(closed(*tip));
    }
}

TEST_F(DialogsTest, TheSmallConfirmationTakesItsDefaultTextsAndPlacesItsLines) {
    std::vector<int> answers;
    auto tip = open(std::make_shared<SmallTipConfirm>([&](int b) { answers.push_back(b); }, std::nullopt,
                                                      "Buy the group offer?", "It costs 300 diamonds."));
    auto root = tip->contentNode();
    for (const char* hidden : {"itemNode", "costlbl", "imgSprite", "jinghunCostlbl"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(in(root, hidden)->isVisible());
    }
    // The frame is a view attached to a layout node, so it is fetched from that node. The raw
    // pointer stays valid while the dialog keeps the node in its tree.
    auto* frame = c_Base::viewOf<c_Border::Tiny>(in(root, "nodeFrame").get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->titleLabel()->getString(), "Confirm purchase");
    EXPECT_EQ(in<platform::ui::Button>(root, "btn_cancel")->getTitleText(), "Cancel");
    EXPECT_EQ(in<platform::ui::Button>(root, "btn_confirm")->getTitleText(), "Confirm");
    // line() counts from 1, matching the two text arguments.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        auto line = std::dynamic_pointer_cast<RichLabel>(tip->line(n));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->getDimensions(), SmallTipConfirm::kLineSize);
        ASSERT_FALSE(line->getSpriteArray().empty());
        // The line is built from one label per character, so font, colour and missing outline are
        // checked on the single glyphs.
        for (const auto& node : line->getSpriteArray()) {
            auto glyph = std::dynamic_pointer_cast<platform::Label>(node);
            ASSERT_TRUE(glyph);
            EXPECT_EQ(glyph->getFontSize(), SmallTipConfirm::kLineFontSize);
            EXPECT_EQ(glyph->getTextColor().rgb(), SmallTipConfirm::kLineColor);
            EXPECT_FALSE(glyph->isOutlined());
        }
        EXPECT_GT(line->getLabelSize().width, 0);
        // Centres the text by its measured width, not by the line's dimensions, in a space 570
        // wide: a text of 300 points starts at 135.
        EXPECT_FLOAT_EQ(line->getPositionX(), (570 - line->getLabelSize().width) / 2);
        EXPECT_FLOAT_EQ(line->getPositionY(), n == 1 ? 245 : 180);
    }
    ASSERT_TRUE(harness().tap(*in(root, "btn_confirm")));
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_TRUE(closed(*tip));

    // The frame's close button cancels.
    auto second = open(std::make_shared<SmallTipConfirm>([&](int b) { answers.push_back(b); }, "Buy?", "a", "b",
                                                         "Not now", "Buy"));
    EXPECT_EQ(in<platform::ui::Button>(second->contentNode(), "btn_confirm")->getTitleText(), "Buy");
    auto* secondFrame = c_Base::viewOf<c_Border::Tiny>(in(second->contentNode(), "nodeFrame").get());
    EXPECT_EQ(secondFrame->titleLabel()->getString(), "Buy?");
    ASSERT_TRUE(harness().tap(*secondFrame->closeButton()));
    // The vector still holds the 2 of the first dialog. The close button adds a 1, the number that
    // stands for cancelling.
    EXPECT_EQ(answers, (std::vector<int>{2, 1}));
    EXPECT_TRUE(closed(*second));

    // Without a callback its buttons do nothing.
    auto silent = open(std::make_shared<SmallTipConfirm>(nullptr, "Buy?", "a", "b"));
    // This differs from SysTip, whose buttons close it even without callbacks. Here the dialog
    // stays, so the test has to hide it itself.
    harness().tap(*in(silent->contentNode(), "btn_confirm"));
    EXPECT_FALSE(closed(*silent));
    silent->hide();
    // The result is not needed; the call gives the dialog time to leave the layer before the next
    // one opens.
    closed(*silent);

    // The lines read the markup of the game's texts.
    auto marked = open(std::make_shared<SmallTipConfirm>(
        [&](int b) { answers.push_back(b); }, std::nullopt, "Costs [fontColor=ff0000]300[/fontColor] diamonds", "ok"));
    auto first = std::dynamic_pointer_cast<RichLabel>(marked->line(1));
    ASSERT_TRUE(first);
    const auto& glyphs = first->getSpriteArray();
    // The tags must leave no glyphs behind, while blanks do count: 5 + 1 + 3 + 1 + 8 = 18. Index 6
    // is therefore the "3", the first coloured character, and index 0 keeps the line's own colour.
    ASSERT_EQ(glyphs.size(), std::string("Costs 300 diamonds").size());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(glyphs[6])->getTextColor().rgb(), platform::Color3B(255, 0, 0));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(glyphs[0])->getTextColor().rgb(), SmallTipConfirm::kLineColor);
}

TEST_F(DialogsTest, TheOneButtonNoticeClosesThroughItsFrame) {
    int closes = 0;
    auto tip = open(std::make_shared<SystemConfrimTip>("Maintenance", "Back in ten minutes.", [&] { ++closes; }));
    auto root = tip->contentNode();
    EXPECT_EQ(root->getPosition(), Vec2(0, 0));
    EXPECT_EQ(tip->getContentSize(), root->getContentSize());
    EXPECT_EQ(in<platform::ui::Text>(root, "Text_Msg")->getString(), "Back in ten minutes.");
    auto* frame = c_Base::viewOf<c_Border::Tiny>(in(root, "ProjectNode_1").get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->titleLabel()->getString(), "Maintenance");
    // Compares the complete list, so a leftover placeholder text from the layout would fail here,
    // as would a changed order.
    EXPECT_EQ(platform::test::Harness::labelTexts(*tip),
              (std::vector<std::string>{"Maintenance", "Back in ten minutes."}));
    ASSERT_TRUE(harness().tap(*frame->closeButton()));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(closed(*tip));
}

TEST_F(DialogsTest, TheMaskTakesTouchesBesideTheContent) {
    auto below = platform::ui::Button::create();
    below->setContentSize(platform::Size(640, 960));
    below->setAnchorPoint(Vec2(0, 0));
    int belowClicks = 0;
    below->addClickEventListener([&](platform::ui::Widget*) { ++belowClicks; });
    // The button fills the screen beneath the dialog, so a touch that got past the mask would be
    // counted as a click.
    harness().scene()->addChild(below, -5);
    auto tip = open(std::make_shared<NetworkErrorTips>(nullptr, "x", std::vector<std::string>{"OK"}));
    auto mask = tip->touchNode();
    EXPECT_EQ(mask->getContentSize(), platform::Size(640, 960));
    EXPECT_EQ(mask->getOpacity(), 200);
    // The mask is the first child, which puts it behind the content: it covers the screen without
    // hiding the dialog or taking its buttons' touches.
    EXPECT_EQ(tip->getChildren().front(), mask);
    // The point lies in the corner, beside the content. The tap is taken, yet it neither reaches
    // the button below nor closes the dialog.
    EXPECT_TRUE(harness().tap(Vec2(20, 20)));
    EXPECT_EQ(belowClicks, 0);
    EXPECT_TRUE(tip->getParent());
    // Without an opacity argument the mask keeps its 200. This has to be checked before the next
    // call sets 90.
    tip->setBGColor(platform::Color3B(10, 20, 30));
    EXPECT_EQ(mask->getOpacity(), 200);
    tip->setBGColor(platform::Color3B(10, 20, 30), 90);
    EXPECT_EQ(mask->getColor(), platform::Color3B(10, 20, 30));
    EXPECT_EQ(mask->getOpacity(), 90);
}

// A dialog that opens and closes without its pop-in.
class StillTip : public TipBase {
public:
    // The flag is set before show(), which chooses between the pop-in and opening at once. The
    // layout is borrowed from another dialog, as the base needs some content to scale.
    explicit StillTip(bool animated) {
        _bAni = animated;
        loadContent("ccs/tips/NetworkErrorTips.json");
    }
    // Counts the calls, so that a test can tell when the opening ended and that it was reported
    // once.
    void showOver() override { ++overs; }
    int overs = 0;
};

TEST_F(DialogsTest, TheDialogBaseOpensAndClosesWithOrWithoutItsPopIn) {
    auto still = std::make_shared<StillTip>(false);
    tips()->addChild(still);
    still->show();
    // No time has been advanced: without the pop-in, showOver() runs within show() itself, and
    // hide() below likewise removes the dialog at once.
    EXPECT_EQ(still->overs, 1);
    EXPECT_EQ(still->contentNode()->getScale(), 1.0f);
    EXPECT_EQ(timesPlayed("OPEN_SOUND"), 1);
    still->hide();
    EXPECT_FALSE(still->getParent());
    EXPECT_EQ(timesPlayed("CLOSE_SOUND"), 1);

    auto popping = std::make_shared<StillTip>(true);
    tips()->addChild(popping);
    popping->show();
    EXPECT_EQ(popping->contentNode()->getScale(), 0.1f);
    EXPECT_EQ(popping->overs, 0);
    harness().advance(0.2);
    // The pop-in overshoots: the content grows from 0.1 to 1.1 in 0.2 seconds and then settles at
    // 1.0. showOver() comes after the settling, not at the peak.
    EXPECT_NEAR(popping->contentNode()->getScale(), 1.1f, 1e-4);
    harness().advance(0.06);
    EXPECT_EQ(popping->overs, 1);
    EXPECT_FLOAT_EQ(popping->contentNode()->getScale(), 1.0f);
    EXPECT_EQ(popping->touchNode()->getScale(), 1.0f);  // the mask keeps its place
    popping->hide();
    harness().advance(0.05);
    // After 0.05 seconds the closing animation is still running, so the dialog must be on the
    // layer. The 0.2 seconds inside closed() then see it off.
    EXPECT_TRUE(popping->getParent());
    EXPECT_TRUE(closed(*popping));
}

TEST_F(DialogsTest, TheTitleBannerStandsBesideItsEmbeddedNodeOrLoadsItsOwn) {
    auto dialog = platform::ui::LayoutReader::load("ccs/BaseMessageTip.json");  // any layout with a "nodeBg"
    tips()->addChild(dialog);
    auto nodeBg = LayoutReader::find(dialog, "nodeBg");
    // Given a node, the banner takes it as its content and places itself under the same parent, so
    // it needs no addChild(). The one created without a node below has to be added by the caller.
    auto banner = BaseMessageTip::create(nodeBg);
    EXPECT_EQ(banner->getParent(), nodeBg->getParent());
    EXPECT_EQ(banner->contentNode(), nodeBg);

    auto own = BaseMessageTip::create();
    tips()->addChild(own);
    auto mark = LayoutReader::find(own->contentNode(), "bg");
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(own->isContinue());
    // The flag turns on the mark and isContinue() together. Leaving it out in the later call hides
    // the mark again, so a reused banner doesn't keep it from the earlier text.
    own->setContent("Rewards", true);
    EXPECT_EQ(in<platform::ui::Text>(own->contentNode(), "lblTitle")->getString(), "Rewards");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(own->isContinue());
    harness().advance(1.0);
    EXPECT_EQ(mark->getOpacity(), 0);
    own->setContent("Rewards");
    EXPECT_FALSE(mark->isVisible());
}

}  // namespace
