#include "app/scenes/TestScene.h"

#include <fmt/printf.h>
#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "managers/SceneManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/ui/Button.h"

namespace {
// Only a debug build can reach the developers' scene.
#ifndef NDEBUG
const bool registered = [] {
    SceneManager::registerSceneClass(TestScene::NAME, [](const platform::Json& data) -> std::shared_ptr<platform::Scene> {
        return TestScene::create(data);
    });
    return true;
}();
#endif
}  // namespace

// The scene data is not kept: the developers' scene starts the same way every time.
std::shared_ptr<TestScene> TestScene::create(const platform::Json&) {
    auto scene = std::make_shared<TestScene>();
    scene->build();
    return scene;
}

TestScene::TestScene() { setName(NAME); }

platform::Json TestScene::getSceneData() const { return nullptr; }

int TestScene::emojiFrames(int) { return RichLabel::kMinEmojiFrames; }

void TestScene::build() {
    auto& audio = platform::AudioEngine::current();
    audio.playBackgroundMusic(MUSIC, true);
    audio.pauseAll();  // nothing else plays while the scene is built

    RichLabel::Params params;
    params.fontSize = 22;
    params.fontColor = platform::Color3B(255, 255, 0);
    params.text = fmt::sprintf("1[emoji=%d frames=%d scale=0.5][/emoji]2", _emoji, emojiFrames(_emoji));
    _label = RichLabel::create(params);
    _label->setPosition(platform::Vec2(320, 480));
    addChild(_label);

    struct Entry {
        const char* title;
        float x;
    };
    for (const Entry& entry : {Entry{"Reset", 100}, Entry{"Add", 300}, Entry{"Remove", 500}}) {
        auto button = platform::ui::Button::create("ui/public/public_147_up.png", "ui/public/public_148_over.png");
        button->setTitleText(entry.title);
        button->setTitleFontSize(20);
        button->setName(entry.title);
        button->setPosition(platform::Vec2(entry.x, 50));
        addChild(button);
    }
    std::weak_ptr<TestScene> weak = std::static_pointer_cast<TestScene>(shared_from_this());
    if (auto reset = std::dynamic_pointer_cast<platform::ui::Button>(getChildByName("Reset")))
        reset->addClickEventListener([weak](platform::ui::Widget*) {
            if (auto scene = weak.lock()) scene->reset();
        });
}

void TestScene::reset() {
    _emoji = _emoji >= kLastEmoji ? 1 : _emoji + 1;
    _label->setLabelString(fmt::sprintf(
        "[fontColor=f75d85 fontSize=20]hello world[/fontColor][emoji=%d frames=%d scale=0.5][/emoji]", _emoji,
        emojiFrames(_emoji)));
}
