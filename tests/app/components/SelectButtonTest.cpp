// The tab button's looks and touches, the group that makes a row of them exclusive, and
// the simpler toggle pair.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/common/ToolkitFixture.h"
#include "app/components/ToggleButton.h"
#include "app/components/ToggleGroup.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Color3B;
using platform::Color4B;
using platform::Size;
using platform::Vec2;

constexpr Color3B kNormal{255, 186, 52};
constexpr Color3B kSelect{255, 255, 255};

// Label colours carry an alpha and the button's caption colours do not; full alpha makes the two
// comparable.
Color4B opaque(Color3B c) { return Color4B(c.r, c.g, c.b, 255); }

// Puts tab buttons in a row on the scene and reduces each one's look to two short strings, the
// image name and the caption style, so that a whole state can be compared at once. Clicks are
// logged as text in a vector of the test, which also shows the order of calls.
class SelectButtonTest : public ToolkitFixture {
protected:
    // The tab frames have to be in the cache before a test calls make(), whose images are named
    // after them.
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Frames of 120 by 50; their picture is not there, which keeps their size.
        platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheets/tabs.json");
    }

    // Without clicks the button's callback does nothing. With it, the vector must outlive any tap
    // on the button, since only its pointer is kept.
    std::shared_ptr<UISelectButton> make(std::vector<std::string>* clicks = nullptr, const std::string& caption = "Tab",
                                         Size addSize = Size(20, 0)) {
        UISelectButton::Params p;
        p.normalImg = "#tab/normal.png";
        p.moveImg = "#tab/pressed.png";
        p.downImg = "#tab/selected.png";
        p.disableImg = "#tab/disabled.png";
        p.label = caption;
        p.labelColorNormal = kNormal;
        p.labelColorSelect = kSelect;
        p.labelAddY = -20;
        p.labelAnchorPoint = Vec2(0.5f, 0);
        p.addSize = addSize;
        auto button = UISelectButton::create(std::move(p), [clicks, caption](UISelectButton&) {
            if (clicks) clicks->push_back("clicked " + caption);
        });
        // The buttons stand at x = 100, 250, 400 and so on. With the default added size an image
        // is 140 wide, so neighbours do not overlap and a tap on a centre reaches one button.
        button->setPosition(100 + 150 * static_cast<float>(_made++), 600);
        _scene->addChild(button);
        return button;
    }

    // Asks for the sprite at each call, because a change of look replaces it and a kept pointer
    // would show the old one.
    static std::string image(const UISelectButton& b) { return b.getBtnSprite()->getResourceName(); }
    // The caption's look: "select" (24, select colour), "normal" (20, normal colour).
    static std::string caption(const UISelectButton& b) {
        const auto& l = b.getLabel();
        if (l->getFontSize() == 24 && l->getTextColor() == opaque(b.getLabelColorSelect())) return "select";
        if (l->getFontSize() == 20 && l->getTextColor() == opaque(b.getLabelColorNormal())) return "normal";
        // Size and colour must both fit. A caption with only one of them changed matches no
        // expected value and fails the test.
        return "mixed";
    }
    Vec2 centre(const UISelectButton& b) const { return platform::test::Harness::worldCentre(*b.getBtnSprite()); }
    platform::EventDispatcher& input() { return platform::Director::getInstance().getEventDispatcher(); }

    int _made = 0;
};

// Runs one button through all the steps in turn, so each row starts from the state the row before
// left behind and the order of the rows matters.
TEST_F(SelectButtonTest, EachOperationGivesTheLookOfTheStateTable) {
    auto b = make();
    struct Step {
        const char* what;
        std::function<void()> op;
        const char* image;
        const char* caption;
        bool selected, disabled;
    };
    // Selecting or unselecting a disabled button is dropped, not put off: after "enabled" it is
    // still unselected. Disabling a selected one keeps both its selection and its caption.
    // Enabling that one again brings back the normal image, while the caption and isSelect() still
    // say selected.
    const std::vector<Step> steps{
        {"constructed", [] {}, "#tab/normal.png", "normal", false, false},
        {"selected", [&] { b->selectBtn(); }, "#tab/selected.png", "select", true, false},
        {"unselected", [&] { b->unselectBtn(); }, "#tab/normal.png", "normal", false, false},
        {"disabled", [&] { b->setDisable(true); }, "#tab/disabled.png", "normal", false, true},
        {"disabled again", [&] { b->setDisable(true); }, "#tab/disabled.png", "normal", false, true},
        {"selected while disabled", [&] { b->selectBtn(); }, "#tab/disabled.png", "normal", false, true},
        {"unselected while disabled", [&] { b->unselectBtn(); }, "#tab/disabled.png", "normal", false, true},
        {"enabled", [&] { b->setDisable(); }, "#tab/normal.png", "normal", false, false},
        {"selected", [&] { b->selectBtn(); }, "#tab/selected.png", "select", true, false},
        {"disabled while selected", [&] { b->setDisable(true); }, "#tab/disabled.png", "select", true, true},
        {"enabled while selected", [&] { b->setDisable(false); }, "#tab/normal.png", "select", true, false},
        {"unselected", [&] { b->unselectBtn(); }, "#tab/normal.png", "normal", false, false},
    };
    for (const Step& s : steps) {
        // Names the failing row, since all rows share the same checks.
        SCOPED_TRACE(s.what);
        s.op();
        EXPECT_EQ(image(*b), s.image);
        EXPECT_EQ(caption(*b), s.caption);
        EXPECT_EQ(b->isSelect(), s.selected);
        EXPECT_EQ(b->isDisable(), s.disabled);
        // Every look is built anew: one image, the caption on it.
        EXPECT_EQ(b->getChildrenCount(), 1u);
        // The caption is a child of the image, so it has to be made again with every look; its
        // text is checked to show that it survives.
        EXPECT_EQ(b->getLabel()->getParent(), b->getBtnSprite().get());
        EXPECT_EQ(b->getLabel()->getString(), "Tab");
    }
}

TEST_F(SelectButtonTest, TheImageIsItsNaturalSizePlusTheAddedSizeAndTheCaptionSitsOnIt) {
    auto b = make(nullptr, "Tab", Size(20, 0));
    // The frame is 120 by 50, and 20 by 0 is added once for the image: 140 by 50. getButtonSize()
    // adds it to that again: 160 by 50.
    EXPECT_EQ(b->getBtnSprite()->getContentSize(), Size(140, 50));
    EXPECT_EQ(b->getButtonSize(), Size(160, 50)) << "the added size counts twice";
    const auto& label = b->getLabel();
    // Counted within the image: half of 140 is 70, and half of 50 less the labelAddY of 20 is 5.
    EXPECT_EQ(label->getPosition(), Vec2(70, 25 - 20));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0));

    // The image's anchor survives every rebuild; the node's own does not move.
    b->setAnchorPoint(Vec2(0, 0.5f));
    b->selectBtn();
    EXPECT_EQ(b->getBtnSprite()->getAnchorPoint(), Vec2(0, 0.5f));
    // The qualified call reads the anchor of the node itself; setAnchorPoint on the button went to
    // the image instead.
    EXPECT_EQ(b->Node::getAnchorPoint(), Vec2(0, 0));

    // An outline and colours given later apply at once and to later looks.
    b->enableOutline(Color4B(0, 0, 0, 255), 2);
    EXPECT_EQ(b->getLabel()->getOutlineSize(), 2);
    // The button has been selected since the anchor check, so the select colour shows at once
    // without another change of look.
    b->setLabelColorSelect(Color3B(1, 2, 3));
    EXPECT_EQ(b->getLabel()->getTextColor(), Color4B(1, 2, 3, 255));
    b->unselectBtn();
    EXPECT_EQ(b->getLabel()->getOutlineSize(), 2);
    b->setBtnLabelString("Renamed");
    EXPECT_EQ(b->getLabel()->getString(), "Renamed");
}

// Sends began, moved and ended by hand where the held look matters, as a whole tap would be over
// before it could be seen.
TEST_F(SelectButtonTest, ATouchEndedOnTheTabClicksItAndOneEndedOffItDoesNot) {
    std::vector<std::string> calls;
    auto b = make(&calls);
    b->setTouchEndEvent([&](UISelectButton&) { calls.push_back("handler"); });

    // Pressed: the pressed look, while held and moving.
    const Vec2 on = centre(*b);
    ASSERT_TRUE(input().touchBegan(on));
    harness().step();
    EXPECT_EQ(image(*b), "#tab/pressed.png");
    EXPECT_EQ(caption(*b), "select");
    // 300 up is far off an image 50 high, yet the touch stays with the tab and the pressed look
    // holds.
    input().touchMoved(on + Vec2(0, 300));
    harness().step();
    EXPECT_EQ(image(*b), "#tab/pressed.png");
    // Ended off it: the click sound, nothing called, the normal look again.
    input().touchEnded(on + Vec2(0, 300));
    harness().step();
    EXPECT_TRUE(calls.empty());
    // The sound belongs to the end of the touch and not to the click, so it plays even here. The
    // count runs on, which is why it is 2 after the tap below.
    EXPECT_EQ(timesPlayed("BTN_SOUND"), 1);
    EXPECT_EQ(image(*b), "#tab/normal.png");
    EXPECT_EQ(caption(*b), "normal");

    // Ended on it: the owner's callback, then the group's handler.
    EXPECT_TRUE(harness().tap(on));
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked Tab", "handler"}));
    EXPECT_EQ(timesPlayed("BTN_SOUND"), 2);

    // Off the tab the touch is not its at all.
    EXPECT_FALSE(harness().tap(on + Vec2(0, 200)));
}

TEST_F(SelectButtonTest, ASelectedOrDisabledTabTakesNoTouch) {
    std::vector<std::string> calls;
    for (auto op : std::vector<std::function<void(UISelectButton&)>>{[](UISelectButton& b) { b.selectBtn(); },
                                                                     [](UISelectButton& b) { b.setDisable(true); }}) {
        // A fresh button for each case, so that the selected one cannot affect the disabled one.
        auto b = make(&calls);
        op(*b);
        // Taken after the operation: the tap must leave the selected or disabled look as it was.
        const std::string look = image(*b);
        EXPECT_FALSE(harness().tap(centre(*b)));
        EXPECT_EQ(image(*b), look);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(timesPlayed("BTN_SOUND"), 0);
}

TEST_F(SelectButtonTest, AGroupNumbersItsButtonsInOrderAndAgainAfterARemoval) {
    auto group = UIGroup::create();
    auto a = make(), b = make(), c = make();
    for (auto& x : {a, b, c}) group->addBtn(x);
    // Adding a button a second time changes nothing: the count stays 3 and b keeps index 2.
    group->addBtn(b);
    EXPECT_EQ(group->getBtnCount(), 3);
    EXPECT_EQ((std::vector<int>{a->getIndex(), b->getIndex(), c->getIndex()}), (std::vector<int>{1, 2, 3}));
    group->removeBtn(b);
    // Indices have no gaps. With b gone, c moves from 3 to 2 and the next button added gets 3, so
    // an index must not be kept across a removal.
    EXPECT_EQ(c->getIndex(), 2);
    auto d = make();
    group->addBtn(d);
    EXPECT_EQ(d->getIndex(), 3);
    EXPECT_EQ(group->getButtonByIndex(3), d);
    EXPECT_EQ(group->getButtonByIndex(4), nullptr);
}

TEST_F(SelectButtonTest, AGroupSelectsOneButtonAndGreysTheDisabledOnes) {
    std::vector<std::string> calls;
    auto group = UIGroup::create();
    // A braced list is evaluated from left to right, so A, B and C get the places and the group
    // indices 1, 2 and 3 in that order.
    std::vector<std::shared_ptr<UISelectButton>> tabs{make(&calls, "A"), make(&calls, "B"), make(&calls, "C")};
    for (auto& t : tabs) group->addBtn(t);
    auto looks = [&] {
        std::vector<std::string> out;
        for (auto& t : tabs) out.push_back(image(*t));
        return out;
    };

    group->setSelectBtnByIndex(2);
    EXPECT_EQ(looks(), (std::vector<std::string>{"#tab/normal.png", "#tab/selected.png", "#tab/normal.png"}));
    EXPECT_TRUE(calls.empty()) << "selecting by index calls no owner";
    // No button has index 7, so B stays selected and is not cleared.
    group->setSelectBtnByIndex(7);
    EXPECT_TRUE(tabs[1]->isSelect());

    // A tap on another tab: the owner hears of it, then the group moves the selection.
    harness().tap(centre(*tabs[2]));
    EXPECT_EQ(calls, std::vector<std::string>{"clicked C"});
    EXPECT_EQ(looks(), (std::vector<std::string>{"#tab/normal.png", "#tab/normal.png", "#tab/selected.png"}));

    // Disabled: its look, a grey caption; it cannot be selected, the others still are.
    group->setBtnDisable(1, true);
    EXPECT_EQ(tabs[0]->getLabel()->getTextColor(), opaque(UIGroup::kDisabledLabelColor));
    calls.clear();
    harness().tap(centre(*tabs[0]));
    EXPECT_TRUE(calls.empty());
    // The selection still leaves C although A cannot take it, so afterwards no button is selected.
    group->setSelectBtnByIndex(1);
    EXPECT_EQ(looks(), (std::vector<std::string>{"#tab/disabled.png", "#tab/normal.png", "#tab/normal.png"}));

    // Enabled again it takes back its own caption colour.
    group->setBtnDisable(1, false);
    EXPECT_EQ(image(*tabs[0]), "#tab/normal.png");
    EXPECT_EQ(tabs[0]->getLabel()->getTextColor(), opaque(kNormal));
    // The third argument gives an enabled button's caption the highlight colour.
    group->setBtnDisable(2, false, true);
    EXPECT_EQ(tabs[1]->getLabel()->getTextColor(), opaque(UIGroup::kHighlightLabelColor));

    // An index beyond the buttons changes nothing.
    group->setBtnDisable(4, true);
    for (auto& t : tabs) EXPECT_FALSE(t->isDisable());
}

TEST_F(SelectButtonTest, AToggleGroupSelectsTheTappedEnabledButton) {
    auto group = ToggleGroup::create();
    std::vector<int> chosen;
    group->setHandler([&](int i) { chosen.push_back(i); });
    std::vector<std::shared_ptr<ToggleButton>> buttons;
    for (int i = 0; i < 3; ++i) {
        // The button asks this factory for its view by state name, and the state becomes part of
        // the picture's file name.
        auto b = ToggleButton::create([](const std::string& state) {
            auto view = platform::Sprite::create("ui/toggle_" + state + ".png");
            view->setAnchorPoint(Vec2(0, 0));
            return view;
        });
        b->setPosition(100 + 100 * static_cast<float>(i), 300);
        _scene->addChild(b);
        group->_addButton(b);
        buttons.push_back(b);
    }
    EXPECT_EQ(buttons[0]->getState(), "normal");
    auto centreOf = [](const ToggleButton& b) { return platform::test::Harness::worldCentre(*b.getView()); };

    // Held: pressed; released: down, and the group selects it.
    harness().hold(centreOf(*buttons[1]), 0.1, [&] { EXPECT_EQ(buttons[1]->getState(), "pressed"); });
    EXPECT_EQ(buttons[1]->getState(), "down");
    // The handler is given indices from 1, so buttons[1] is reported as 2.
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(group->getCurrent(), buttons[1]);

    // A disabled one takes no touch; selecting it by index only unselects the current.
    buttons[2]->setMyEnabled(false);
    // Against its name, "enable" is the state of a button that has been switched off.
    EXPECT_EQ(buttons[2]->getState(), "enable");
    EXPECT_FALSE(harness().tap(centreOf(*buttons[2])));
    group->selectBtn(3);
    EXPECT_EQ(buttons[1]->getState(), "normal");
    // No button was selected, so the handler is not called and the log still holds only the tap.
    EXPECT_EQ(chosen, std::vector<int>{2});

    group->selectBtn(1);
    EXPECT_EQ(buttons[0]->getState(), "down");
    // Selecting by index does call this group's handler, unlike UIGroup, where it calls no owner.
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

}  // namespace
