#pragma once
// The developers' test scene, reached from the own-account login's demo button in a debug
// build: a rich label whose emoji the "Reset" button moves on, and two list buttons. It
// keeps no scene data and is silent: its music starts and pauses at once.
#include <memory>

#include "managers/SceneDataSource.h"
#include "platform/scene/Scene.h"

class RichLabel;

class TestScene : public platform::Scene, public SceneDataSource {
public:
    static constexpr const char* NAME = "TestScene";
    static constexpr int kLastEmoji = 18;
    static constexpr const char* MUSIC = "audio/BGM_ story_sound.mp3";

    static std::shared_ptr<TestScene> create(const platform::Json& data);
    TestScene();
    platform::Json getSceneData() const override;  // null: nothing to pass on

    // Moves the emoji on by one, from the last back to the first, and shows the greeting.
    void reset();
    int emoji() const { return _emoji; }
    const std::shared_ptr<RichLabel>& label() const { return _label; }

private:
    void build();
    // The chat's emoji table is not loaded in this scene; each emoji shows one frame.
    static int emojiFrames(int emoji);

    int _emoji = 16;
    std::shared_ptr<RichLabel> _label;
};
