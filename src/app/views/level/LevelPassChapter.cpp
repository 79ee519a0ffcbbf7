/*
 * Shows a full-screen page for one chapter: its picture, number and title, then its closing words
 * step by step, a stamp, a shake and a blinking prompt. The tip manager opens it from a mapID
 * argument. The constructor switches touches off and onEnter switches them back on after
 * kBlockSeconds, then calls build, which sets up the parts and hands over to play. That queues the
 * whole show as one action sequence. Its last step sets _answering, and only from then on does a
 * touch lead to the hub and remove the page.
 */
#include "app/views/level/LevelPassChapter.h"

#include <nlohmann/json.hpp>

#include "app/views/level/PassChapterTyping.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenShake.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// The initializer runs during static initialization, so setOpener has to work before main starts.
// The bool exists only to make it run.
const bool registered = [] {
    TipManager::setOpener(LevelPassChapter::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const auto chapter = JsonField::whole(args.arg("mapID"));
        if (!chapter) return nullptr;
        return platform::ui::create<LevelPassChapter>(*chapter);
    });
    return true;
}();

}  // namespace

LevelPassChapter::LevelPassChapter(int64_t chapterID) : _chapter(chapterID) {
    setName(NAME);
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    // The page swallows every touch once it takes them; until then the scene takes none.
    _cover = platform::ui::Layout::create();
    // Order 10 keeps the cover above the layout root (1) and the picture (default 0), so touches
    // reach it first.
    _cover->setContentSize(screen);
    _cover->setTouchEnabled(false);
    addChild(_cover, 10);
    _touches.off(kBlockSeconds);
}

LevelPassChapter::~LevelPassChapter() = default;

void LevelPassChapter::onEnter() {
    Node::onEnter();
    // Touches return and build enables the cover within the same callback, so no touch can slip
    // through to the screen behind in between.
    delayCall(kBlockSeconds, [this] {
        _touches.on();
        build();
    });
}

// After a normal run this is the second on(), following the one in onEnter, so a repeated call
// must be harmless.
void LevelPassChapter::onExit() {
    // Removed early (a view change in the first second) the page still gives the touches back.
    _touches.on();
    Screen::onExit();
}

void LevelPassChapter::build() {
    const platform::Size screen = getContentSize();
    _cover->setTouchEnabled(true);
    _cover->setSwallowTouches(true);
    // Until _answering is set the cover takes touches without reacting, so the typing cannot be
    // skipped.
    _cover->addTouchEventListener(whileAlive([this](Widget*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::BEGAN && _answering) onTouched();
    }));
    const Json* dialog = g_clientDB ? g_clientDB->getPassChapterDialog(_chapter) : nullptr;
    std::string picture;
    // A non-null dialog implies that g_clientDB is set, hence no second check here.
    if (dialog)
        if (auto background = g_clientDB->getBaseVoById("background", JsonField::wholeOr(*dialog, "backGround", 0)))
            picture = "bg/" + JsonField::textOr(*background, "code", "") + ".jpg";
    if (!picture.empty()) {
        auto sprite = platform::Sprite::create(picture);
        sprite->setPosition(platform::Vec2(screen.width / 2, screen.height / 2));
        const platform::Size size = sprite->getContentSize();
        // The larger ratio fills the screen and lets the picture overhang. For example, a 640x960
        // picture on a 640x1136 screen gives 1 and 1.183; at 1.183 it is about 757 wide and loses
        // its sides.
        if (size.width > 0 && size.height > 0) sprite->setScale(std::max(screen.width / size.width, screen.height / size.height));
        addChild(sprite);
    }
    if (!loadLayout(kPageLayout, false)) return;
    root()->setPosition(platform::Vec2((screen.width - root()->getContentSize().width) / 2,
                                       (screen.height - root()->getContentSize().height) / 2));
    root()->setLocalZOrder(1);
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    const platform::Color4B black(0, 0, 0, 255);
    if (auto label = text("lblChapterID")) {
        label->setString(texts::get(kTextChapter, _chapter));
        label->enableOutline(black, 2);
    }
    if (auto label = text("lblChapterTitle")) {
        const auto row = g_clientDB ? g_clientDB->getBaseVoById("map", _chapter) : std::nullopt;
        label->setString(row ? JsonField::textOr(*row, "name", "") : std::string());
        label->enableOutline(black, 2);
    }
    if (auto label = text("lblChapterDesc")) {
        label->setString("");
        label->setTextAreaSize({kDescWidth, kDescHeight});
        label->enableOutline(black, 2);
    }
    setText("nextChapter", texts::get(kTextGoOn));
    for (const char* hidden : {"imgPass", "nextChapter"}) show(hidden, false);
    _built = true;
    if (!dialog) platform::Log::info("chapter-passed page: chapter {} has no closing words", _chapter);
    play();
}

// With n typing steps the stamp comes at START_DELAY + n * CHAR_DELAY, the shake kPause later, and
// the prompt kShakeSeconds + kPause after that.
void LevelPassChapter::play() {
    const Json* dialog = g_clientDB ? g_clientDB->getPassChapterDialog(_chapter) : nullptr;
    const std::string words = dialog ? JsonField::textOr(*dialog, "dialogContent", "") : std::string();
    std::vector<platform::FiniteTimeActionPtr> steps;
    steps.push_back(platform::DelayTime::create(static_cast<float>(PassChapterTyping::START_DELAY)));
    for (const std::string& shown : PassChapterTyping::steps(words)) {
        // Each step replaces the whole label, so it must carry all the text visible at that
        // moment. It is captured by value because the list is gone when the callback fires.
        steps.push_back(platform::CallFunc::create(whileAlive([this, shown] {
            setText("lblChapterDesc", shown);
        })));
        steps.push_back(platform::DelayTime::create(static_cast<float>(PassChapterTyping::CHAR_DELAY)));
    }
    steps.push_back(platform::CallFunc::create(whileAlive([this] {
        if (auto stamp = part("imgPass")) {
            stamp->setVisible(true);
            stamp->setScale(kStampScale);
            // The scaling runs on the stamp itself, so the following kPause counts from its start,
            // not its end.
            stamp->runAction(platform::ScaleTo::create(kStampSeconds, 1.f));
        }
        if (g_audioManager) g_audioManager->playEffectByConfig("CHAPTER_PASS_SOUND");
    })));
    steps.push_back(platform::DelayTime::create(kPause));
    steps.push_back(platform::CallFunc::create(whileAlive([this] {
        runAction(platform::ScreenShake::create(kShakeSeconds, kShakeStrength));
    })));
    // The shake is a separate action that the sequence does not wait for, so its length is added
    // here.
    steps.push_back(platform::DelayTime::create(kShakeSeconds + kPause));
    steps.push_back(platform::CallFunc::create(whileAlive([this] {
        if (auto prompt = part("nextChapter")) {
            prompt->setVisible(true);
            prompt->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::FadeOut::create(kBlink), platform::FadeIn::create(kBlink)})));
        }
        // Set even when the layout has no prompt, so the page can still be left.
        _answering = true;
    })));
    runAction(platform::Sequence::create(std::move(steps)));
}

std::string LevelPassChapter::shownText() const {
    auto label = part<platform::ui::Text>("lblChapterDesc");
    return label ? label->getString() : std::string();
}

// Turns true as soon as the stamp appears, while it is still shrinking or growing to scale 1.
bool LevelPassChapter::isStamped() const {
    auto stamp = part("imgPass");
    return stamp && stamp->isVisible();
}

void LevelPassChapter::onTouched() {
    if (!_answering) return;
    // Cleared first so that a second touch before the removal cannot change the view again.
    _answering = false;
    if (g_audioManager) g_audioManager->playEffectByConfig("OPEN_MAP_SOUND");
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kHubCampaign);
    // Removed on the next frame, not inside the touch of its own cover.
    setVisible(false);
    runAction(platform::Sequence::create(
        {platform::DelayTime::create(0), platform::CallFunc::create(whileAlive([this] { removeFromParent(); }))}));
}
