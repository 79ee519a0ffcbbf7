/*
 * Plays the prologue in two steps. Step 1 types a story over a background and then calls cbOne;
 * step 2 darkens the screen, shows three pictures in turn and moves on to the city scene. create
 * passes the step to init through a file variable. The timing rests on delayed calls worked out in
 * advance, so the durations in showText, typeLine and showStepTwo have to agree with one another.
 */
#include "app/views/login/GuideView.h"

#include <nlohmann/json.hpp>

#include "app/views/login/LoginView.h"
#include "config/Texts.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Utf8.h"
#include "platform/ui/Layout.h"

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", GuideView::NAME, [] { return std::make_shared<GuideView>(); });
    return true;
}();

// The byte count of the UTF-8 character that starts with `lead`.
size_t charWidth(unsigned char lead) {
    if (lead < 128) return 1;
    if (lead >= 192 && lead <= 223) return 2;
    if (lead >= 224 && lead <= 239) return 3;
    if (lead >= 240 && lead <= 247) return 4;
    // Stray continuation bytes and invalid leads count as one byte, so the loop in characters()
    // moves on even through broken text.
    return 1;
}

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // A character cut off at the end is clipped: a three-byte lead with two bytes left takes
        // two.
        size_t w = std::min(charWidth(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, w));
        i += w;
    }
    return out;
}

platform::Size screen() { return platform::Director::getInstance().getVisibleSize(); }

int stepOf = 1;  // the step the next made view takes (create hands it over)
}  // namespace

std::shared_ptr<platform::Node> GuideView::create(int step) {
    auto holder = platform::ui::Layout::create();
    holder->setName(NAME);
    holder->setContentSize(screen());
    // The registered factory takes no arguments, so the step waits here until init reads it. It
    // has to be set before runInit and goes back to 1 afterwards.
    stepOf = step;
    if (c_Base* view = c_Base::setBaseClass(holder, "scene", NAME)) view->runInit();
    stepOf = 1;
    return holder;
}

// Empty lines inside the text are kept but one at the end is not: "a||b" gives "a", "" and "b",
// while "a|" gives just "a".
std::vector<std::string> GuideView::cutText(const std::string& text, char separator) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& c : characters(text)) {
        if (c.size() == 1 && c[0] == separator) {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void GuideView::init() {
    _step = stepOf;
    auto holder = std::dynamic_pointer_cast<platform::ui::Widget>(self());
    if (!holder) return;
    if (_step == 2) {
        showStepTwo();
    } else {
        auto bg = platform::Sprite::create("bg/public_168.png");
        bg->setPosition({screen().width / 2, screen().height / 2});
        holder->addChild(bg);
        // Set before showText, which types the first character at once and picks the label's
        // colour then.
        _needSetWhite = true;
        showText(texts::get(TEXT_STORY), 200, whileAlive([this] { cbOne(); }), true, 0);
        if (g_sdkManager) g_sdkManager->track("guide1", platform::Json::object());
    }
    // Every touch is claimed: nothing under the prologue is reached.
    holder->setTouchEnabled(true);
    holder->setSwallowTouches(true);
    holder->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
        if (type == platform::ui::Widget::TouchEventType::BEGAN && !isSkip) isSkip = true;
    }));
}

// Schedules each line to start when the lines before it are typed, and the callback after the
// last. With lines of 10 and 5 characters, the second starts after 10 intervals of kCharSeconds
// and the callback comes after 15.
void GuideView::showText(const std::string& text, float offsetY, std::function<void()> callback, bool moveUp,
                         float spacing) {
    _isAddY = offsetY;
    _offHeight = spacing > 0 ? spacing : 50;
    _moveUp = moveUp;
    _textList = cutText(text, '|');
    size_t before = 0;
    for (size_t i = 0; i < _textList.size(); ++i) {
        const size_t line = i;
        if (before == 0) typeLine(line, 0);
        else delayCall(static_cast<float>(before) * kCharSeconds, [this, line] { typeLine(line, 0); });
        before += characters(_textList[i]).size();
    }
    delayCall(static_cast<float>(before) * kCharSeconds, [callback] {
        if (callback) callback();
    });
}

// Shows the line up to character `shown`, then schedules itself for the next one. The call with 0
// also creates the line's label, so it must come first.
void GuideView::typeLine(size_t line, size_t shown) {
    auto holder = self();
    if (!holder || line >= _textList.size()) return;
    const std::vector<std::string> chars = characters(_textList[line]);
    if (shown == 0) {
        auto measure = platform::Label::createWithSystemFont(_textList[line], "Arial", kFontSize);
        const float width = measure->getContentSize().width;
        auto label = platform::Label::createWithSystemFont("", "Arial", kFontSize);
        label->setTextColor(_needSetWhite ? platform::Color4B(255, 255, 255, 255) : platform::Color4B(0, 0, 0, 255));
        label->setAnchorPoint({0, 1});
        label->setPosition({(screen().width - width) / 2,
                            screen().height / 2 - static_cast<float>(line) * kLineHeight + _isAddY});
        holder->addChild(label);
        _textLabel.push_back(label);
    }
    // The newest label belongs to the line being typed, because a line starts only after the one
    // before it has finished.
    auto label = _textLabel.back();
    std::string typed;
    for (size_t i = 0; i <= shown && i < chars.size(); ++i) typed += chars[i];
    label->setString(typed);
    // Adding 1 on the left keeps an empty line harmless; size() - 1 would wrap around at zero.
    if (shown + 1 < chars.size()) {
        delayCall(kCharSeconds, [this, line, shown] { typeLine(line, shown + 1); });
    } else if (line + 1 == _textList.size() && _moveUp) {
        // After the last character the whole text, not just this line, slides up by 100.
        for (const auto& l : _textLabel) l->runAction(platform::MoveBy::create(0.5f, {0, 100}));
    }
}

void GuideView::showFourPics() {
    auto holder = self();
    if (!holder) return;
    auto spinner = platform::Sprite::create("#pb_loading.png");
    spinner->setName("spinner");
    spinner->setPosition({screen().width / 2, screen().height / 2 - 100});
    holder->addChild(spinner);
    // Two half turns of 0.5 seconds each make one turn a second, without end.
    spinner->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::RotateTo::create(0.5f, 180), platform::RotateTo::create(0.5f, 360)})));
}

void GuideView::showStepTwo() {
    auto holder = self();
    if (!holder) return;
    const platform::Size size = screen();
    auto shade = platform::LayerColor::create(platform::Color4B(28, 28, 28, 0), 640 + size.width / 2 - 320, 1136);
    holder->addChild(shade);
    shade->runAction(platform::FadeTo::create(1.5f, 255));
    // The wait equals the shade's fade, so the pictures start on a fully dark screen.
    delayCall(1.5f, [this, size] {
        auto h = self();
        if (!h) return;
        std::vector<std::shared_ptr<platform::Sprite>> pictures;
        for (int i = 1; i <= 3; ++i) {
            auto picture = platform::Sprite::create("ui/login/log_des" + std::to_string(i) + ".png");
            // The pictures stand 100, 50 and 0 above the centre.
            picture->setPosition({size.width / 2, size.height / 2 + 150 - 50.0f * i});
            picture->setOpacity(0);
            h->addChild(picture, 2);
            // Picture i starts 0.8 seconds after the one before, and its hold is shorter by the
            // same amount, so all three fade out together. The holds are 3.6, 2.8 and 2.0 seconds;
            // each fade-out begins at 4.1 and ends at 4.6.
            picture->runAction(platform::Sequence::create(
                {platform::DelayTime::create(0.8f * (i - 1)), platform::FadeIn::create(0.5f),
                 platform::DelayTime::create(4.1f - 0.8f * (i - 1) - 0.5f), platform::FadeOut::create(0.5f)}));
        }
        // Comes 0.1 seconds before the fade-out ends, so the scene change starts on nearly
        // vanished pictures.
        delayCall(4.5f, [this] { cbTwo(); });
    });
}

void GuideView::cbTwo() {
    // Holds the node through the scene change, which may drop other references to it, so that it
    // can still be removed afterwards.
    auto hold = self();
    if (g_sceneManager) g_sceneManager->changeScene(SceneManager::CITY_SCENE);
    if (hold) hold->removeFromParent();
}
