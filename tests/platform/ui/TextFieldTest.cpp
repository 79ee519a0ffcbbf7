/*
 * Checks text entry through an edit box and a plain text field: the length limit, password masks,
 * keyboard focus and line feeds. Text arrives by setText(), by insertText() or as custom events
 * from the dispatcher, and those events reach whichever field holds the keyboard. A single
 * attached field is shared by all, so attaching one detaches another. The fixture collects the
 * box's events in order, which lets the tests check the sequence as well as the resulting text.
 */
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Utf8.h"
#include "platform/ui/EditBox.h"
#include "support/Harness.h"

namespace platform::ui {
namespace {

using test::Harness;

// Puts one edit box on a running scene and records what it reports. The listener writes through
// the fixture pointer, so the event list has to outlive the box.
class TextFieldTest : public ::testing::Test {
protected:
    TextFieldTest() {
        scene = harness.runScene();
        box = EditBox::create(Size(300, 50));
        box->setPosition(320, 480);
        scene->addChild(box);
        box->addEventListener([this](EditBox*, EditBox::EventType e) { events.push_back(e); });
    }
    std::vector<EditBox::EventType> events;  // first: the box still reports while the harness goes
    Harness harness;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<EditBox> box;
};

TEST_F(TextFieldTest, TheMaximumLengthCountsCharactersNotBytes) {
    struct Case {
        int max;
        std::string typed;
        std::string kept;
    };
    // A maximum of 0 means no limit. In the emoji case the four kept characters take ten bytes, so
    // a limit counted in bytes would cut far earlier.
    const std::vector<Case> cases = {
        {5, "hello world", "hello"},
        {3, "日本語テキスト", "日本語"},         // three bytes each
        {4, "a😀b😀c", "a😀b😀"},              // four bytes each
        {2, "é\xCC\x81x", "é\xCC\x81"},         // a combining accent is a character of its own
        {0, "no limit at all", "no limit at all"},
        {3, "ab\xFF\xFEz", "ab\xEF\xBF\xBD"},   // a bad byte becomes U+FFFD, one character
    };
    for (const auto& c : cases) {
        // Set before the text, so that the limit applies as the text comes in.
        box->setMaxLength(c.max);
        box->setText(c.typed);
        EXPECT_EQ(box->getText(), c.kept) << c.typed;
        // Typing the same text in two pieces (the first character, then the rest) keeps the same.
        std::string first = Utf8::encode(Utf8::decode(c.typed).substr(0, 1));
        // Empties the box, since the text kept above would already fill the limit.
        box->setText("");
        box->openKeyboard();
        box->insertText(first);
        // The offset is in bytes: for the Japanese case the first character takes three, so the
        // rest starts at byte 3. This works because the first character of each case is valid and
        // encodes back to the same bytes; a bad one would grow into the three bytes of U+FFFD and
        // shift the cut.
        box->insertText(c.typed.substr(first.size()));
        EXPECT_EQ(box->getText(), c.kept) << c.typed;
        box->closeKeyboard();
    }
    box->setMaxLength(3);
    box->setText("日本");
    box->openKeyboard();
    // Two of three characters are taken, so only the first of these two fits.
    box->insertText("語テ");
    EXPECT_EQ(box->getText(), "日本語");
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "日本");  // a whole character goes
}

TEST_F(TextFieldTest, APasswordShowsOneMaskPerCharacterAndKeepsTheText) {
    box->setPlaceHolder("Password");
    EXPECT_TRUE(box->isShowingPlaceholder());
    EXPECT_EQ(box->getDisplayedText(), "Password");
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("pä55");
    // The text has four characters in five bytes, so four masks show that characters are counted.
    EXPECT_EQ(box->getDisplayedText(), "****");
    EXPECT_EQ(box->getText(), "pä55");
    box->setPasswordStyleText("●");
    EXPECT_EQ(box->getDisplayedText(), "●●●●");
    // Turning the password style off brings the text back, as the masks only affect what is
    // displayed.
    box->setPasswordEnabled(false);
    EXPECT_EQ(box->getDisplayedText(), "pä55");
}

TEST_F(TextFieldTest, ATapOpensTheKeyboardAndTypingArrivesFromTheBackend) {
    auto& input = harness.director().getEventDispatcher();
    // No field is attached yet, so the typed text goes nowhere.
    input.dispatchCustomEvent(TextField::kTextInputEvent, std::string("ignored"));
    EXPECT_EQ(box->getText(), "");

    harness.tap(*box);
    EXPECT_TRUE(box->getAttachWithIME());
    EXPECT_EQ(TextField::getAttached(), box.get());
    // The text goes from "hi" to "h" to "hey". That makes three CHANGED events, one for each
    // dispatched event and not one for each character.
    input.dispatchCustomEvent(TextField::kTextInputEvent, std::string("hi"));
    input.dispatchCustomEvent(TextField::kTextDeleteEvent);
    input.dispatchCustomEvent(TextField::kTextInputEvent, std::string("ey"));
    EXPECT_EQ(box->getText(), "hey");
    EXPECT_EQ(events, (std::vector<EditBox::EventType>{EditBox::EventType::BEGAN, EditBox::EventType::CHANGED,
                                                       EditBox::EventType::CHANGED, EditBox::EventType::CHANGED}));

    // One field at a time: another one takes the keyboard away.
    auto other = TextField::create();
    scene->addChild(other);
    // Attaching from code takes the keyboard just as a tap does: the box reports ENDED, and the
    // next typed text lands in the other field.
    other->attachWithIME();
    EXPECT_FALSE(box->getAttachWithIME());
    EXPECT_EQ(events.back(), EditBox::EventType::ENDED);
    input.dispatchCustomEvent(TextField::kTextInputEvent, std::string("!"));
    EXPECT_EQ(box->getText(), "hey");
    EXPECT_EQ(other->getString(), "!");

    // Leaving the stage lets the keyboard go.
    other->removeFromParent();
    EXPECT_EQ(TextField::getAttached(), nullptr);
}

TEST_F(TextFieldTest, OneLineTakesALineFeedAsTheReturnKey) {
    box->setReturnType(EditBox::returnTypeFromName("send"));
    EXPECT_EQ(box->getReturnType(), EditBox::KeyboardReturnType::SEND);
    EXPECT_EQ(EditBox::returnTypeFromName("done"), EditBox::KeyboardReturnType::DONE);
    box->openKeyboard();
    // The part before the line feed is inserted, the feed acts as return and closes the keyboard,
    // and "world" is dropped. Hence CHANGED, RETURN and ENDED in that order.
    box->insertText("hello\nworld");
    EXPECT_EQ(box->getText(), "hello");
    EXPECT_FALSE(box->getAttachWithIME());
    EXPECT_EQ(events, (std::vector<EditBox::EventType>{EditBox::EventType::BEGAN, EditBox::EventType::CHANGED,
                                                       EditBox::EventType::RETURN, EditBox::EventType::ENDED}));
    // Text set from code is treated differently from typed text: the feed is removed, but what
    // follows it stays.
    box->setText("a\nb");
    EXPECT_EQ(box->getText(), "ab");

    // This mode allows several lines, so the same text keeps its feed.
    box->setInputMode(EditBox::InputMode::ANY);
    box->setText("a\nb");
    EXPECT_EQ(box->getText(), "a\nb");
}

}  // namespace
}  // namespace platform::ui
