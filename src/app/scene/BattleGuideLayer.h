#pragma once
// The tutorial layer of a battle: it takes over the start of a wave when the battle
// carries talks (the three scripted tutorial battles, the dialogue lists of a barrier not
// yet won, a plain `talk1`), and holds back the end of the battle until its closing talk
// has been read. It owns the skip button of the first tutorial battle, which leaves for
// the role-creation scene without any result request.
//
// The battle layer's host forwards stepGuideStart and guideGoGameOver here; the talks go
// to the battle interface (BattleTalkHost).
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BattleNormalLayer;
class BattleTalkHost;
class Soldier;
namespace platform {
class Sprite;
}

class BattleGuideLayer : public platform::ui::Screen<platform::Node> {
public:
    static constexpr double kGameOverDelay = 0.5;
    static constexpr double kStepDelay = 0.1;
    static constexpr const char* SKIP_IMAGE = "ui/public/public_669.png";
    static constexpr const char* ROLE_SCENE = "RoleScene";
    // The presentations nothing calls.
    static constexpr int kTipText = 127185;
    static constexpr float kTipHeight = 150;
    static constexpr int kPicCount = 4;
    static constexpr float kMaskFade = 1.5f;
    static constexpr float kPicInterval = 3.5f, kPicFade = 1, kPicStay = 4.5f;
    static constexpr float kCaptionDelay = 0.5f, kCaptionFade = 0.8f;
    static constexpr float kPicsGameOver = 14;
    static constexpr int kFirstCaptionRow = 106;  // the caption of picture i: guide row 105 + i
    static constexpr float kCanPianGrow = 0.6f, kCanPianStay = 1, kCanPianShrink = 1;
    // The fragment picture's item: the constellation fragment the tutorial hands out.
    static constexpr int64_t kCanPianItem = 74111;
    static constexpr int kBoxPets[] = {10015, 10090, 10089, 10009};

    // The skip button is made when the battle manager's index is 1, or when `index` says so.
    static std::shared_ptr<BattleGuideLayer> create();
    static std::shared_ptr<BattleGuideLayer> create(int index);
    const char* kind() const override { return "BattleGuideLayer"; }
    void onEnter() override;

    void setBaseLayer(const std::shared_ptr<BattleNormalLayer>& layer) { base = layer; }
    void setTalkHost(const std::shared_ptr<BattleTalkHost>& host) { _talkHost = host; }

    // Starts the wave through its script. `bringIn` is the layer's own start, unused: the
    // scripts run the interlude and the entrances themselves.
    void stepGuideStart(int wave);
    // After 0.5 s the closing talk, then `processGameOver` of the layer (as won in the
    // first tutorial battle, whatever the outcome).
    void goGameOver(bool win);
    // The same, the end handed to `close` in place of the layer's processing.
    void goGameOver(bool win, std::function<void(bool)> close);
    // The big-move hooks of the first tutorial battle: nothing calls them in a battle of
    // automatic casting.
    void showBigMove(const platform::Json& petData, int battlePos);
    void showBigMoveRun();

    // ---- presentations nothing calls ----
    // Once per layer, the hint bubble of text 127185 above the battle; null without a maker.
    std::shared_ptr<platform::Node> showTip();
    // Four story pictures with their captions over a black mask; 14 s after they start the
    // battle ends as won.
    void showPics();
    // The fragment picture spins in and away into the lower-left corner; then the talk
    // overlay hides and the end is processed with `win`.
    std::shared_ptr<platform::Node> showCanPian(bool win);
    // The box picture group with four pets at the top middle of the battle's scene node.
    std::shared_ptr<platform::Node> showBox();
    const std::shared_ptr<platform::Sprite>& colorLayer() const { return _colorLayer; }

    const std::shared_ptr<platform::Sprite>& skipButton() const { return skip; }

    BattleGuideLayer();
    ~BattleGuideLayer() override;

private:
    using Group = std::map<int, std::shared_ptr<Soldier>>;
    // One step of a wave's opening: it does its part, then calls `next`.
    using Step = std::function<void(BattleGuideLayer&, std::function<void()> next)>;
    // The steps one after another, each once the last is done, then the loop; nothing
    // more runs once the layer has gone.
    void runSteps(std::vector<Step> steps);
    void runSteps(std::shared_ptr<const std::vector<Step>> steps, size_t at);
    static Step entering(Group group);
    static Step talking(const char* key);
    static Step showing(Group group);  // the group's avatars back in full sight
    void getStartGuide1(int wave);
    void getStartGuide2(int wave);
    void getStartDialog(int wave);
    void getStartAtOnce(int wave);
    // A group entering, then `done`; an empty group goes straight on.
    void enter(const Group& group, std::function<void()> done);
    // A talk on the interface, hidden again before `done`.
    void say(const platform::Json& talkId, std::function<void()> done, bool isEnd = false);
    void startLoop();
    void processGameOver(bool win);
    void later(double seconds, std::function<void()> fn);
    void setAvatarOpacity(const Group& group, int opacity);
    Group soldiers() const;
    platform::Json talkOf(const char* key) const;
    // What the battle says, read from the battle the layer plays.
    int index() const;
    bool hasDialogs() const;
    platform::Json dialogsOf(int part) const;

    std::weak_ptr<BattleNormalLayer> base;
    std::weak_ptr<BattleTalkHost> _talkHost;
    std::shared_ptr<platform::Sprite> skip;
    std::shared_ptr<platform::Sprite> _colorLayer;
    std::shared_ptr<platform::Node> tiper;
    int tipIndex = 0;
    bool hasShowBigMove = true;
    bool guide3 = false;
    bool _skipPressed = false;
    int _laterCount = 0;
    int _index = 0;  // the battle manager's index at construction
};
