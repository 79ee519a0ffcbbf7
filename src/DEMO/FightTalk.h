#pragma once
// The demo battle's talk: one line of the tutorial's dialogue line table per step number,
// over a dark layer that takes every touch. A step is set, then `show` starts a tick of
// 0.1 s that shows the step's line once (from the table's `Demo_Talk` part when the talk
// is the demo's) and waits again; step -2 removes the talk. A line shows the board, the
// speaker's card on its side with portrait and name, and a speech bubble that grows in
// 0.3 s; 1.5 s later, or at a tap on the text layer of the board, the click callback runs
// once and the talk removes itself. A new line cancels the pending close; leaving the
// stage stops the tick and the close.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class TyperLayer;

namespace platform {
class Label;
class Sprite;
}  // namespace platform

namespace demo {

class FightTalk : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* FOLDER = "ui/guide/";
    static constexpr const char* BOARD = "ui/guide/Dialogue_bg.png";
    static constexpr const char* CARD = "ui/guide/guide_gtn_ydjs004.png";
    static constexpr const char* NAME_PLATE = "ui/guide/Dialogue_name.png";
    static constexpr const char* CALM_BUBBLE = "ui/guide/Dialogue_x1.png";
    static constexpr const char* ANGRY_BUBBLE = "ui/guide/Dialogue_x2.png";
    static constexpr const char* PORTRAIT_FOLDER = "pet/petCard/";
    static constexpr int64_t kDefaultSpeaker = 10005;
    static constexpr int kNoStep = -1;
    static constexpr int kRemoveStep = -2;
    static constexpr float kTick = 0.1f;
    static constexpr float kClose = 1.5f;
    static constexpr float kBubbleGrow = 0.3f;
    static constexpr float kBubbleStart = 0.1f;
    static constexpr int kMaskAlpha = 150;
    static constexpr float kNameSize = 23;
    static constexpr float kTextSize = 25;
    static constexpr float kTextBox = 200;
    static constexpr float kScreenWidth = 640;
    // The bubble's centre for a speaker on the left; mirrored for one on the right.
    static constexpr float kBubbleX = 400, kBubbleY = 300;

    static std::shared_ptr<FightTalk> create(bool isDemo);
    const char* kind() const override { return "demo::FightTalk"; }
    void onExit() override;

    // The name of a speaker: its text from the demo's table of speakers; empty for another.
    static std::string getName(int64_t speakerId);

    void setStep(int step) { setStep(step, kDefaultSpeaker); }
    void setStep(int step, int64_t speakerId);
    int getStep() const { return _step; }
    int64_t getSpeaker() const { return _speaker; }
    // Starts the tick; a second call keeps the one running.
    void show();
    void setClickCb(std::function<void()> fn) { _clickCb = std::move(fn); }
    // Runs the click callback once and removes the talk.
    void click();

    // ---- what the talk shows ----
    const std::shared_ptr<platform::Sprite>& board() const { return _board; }
    const std::shared_ptr<platform::Sprite>& card(bool left) const { return left ? _leftCard : _rightCard; }
    std::shared_ptr<platform::Label> nameLabel(bool left) const;
    std::shared_ptr<platform::Sprite> portrait(bool left) const;
    const std::shared_ptr<platform::Sprite>& bubble() const { return _bubble; }
    const std::shared_ptr<platform::Label>& text() const { return _text; }
    const std::shared_ptr<TyperLayer>& typer() const { return _typer; }
    bool isClosing() const { return _close.isRegistered(); }

    explicit FightTalk(bool isDemo);
    ~FightTalk() override;

private:
    void build();
    void tick();
    void showLine(const platform::Json& line);
    std::shared_ptr<platform::Sprite> makeCard(bool left);

    bool _isDemo = false;
    int _step = kNoStep;
    int64_t _speaker = kDefaultSpeaker;
    bool _clicked = false;
    std::unique_ptr<platform::Json> _lines;
    std::function<void()> _clickCb;
    std::shared_ptr<platform::Sprite> _board, _leftCard, _rightCard, _bubble;
    std::shared_ptr<platform::Label> _text;
    std::shared_ptr<TyperLayer> _typer;
    platform::Registration _tick, _close, _touch;
};

}  // namespace demo
