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

class BattleNormalLayer;
class BattleTalkHost;
class Soldier;
namespace platform {
class Sprite;
}

class BattleGuideLayer : public platform::Node {
public:
    static constexpr double kGameOverDelay = 0.5;
    static constexpr double kStepDelay = 0.1;
    static constexpr const char* SKIP_IMAGE = "ui/public/public_669.png";
    static constexpr const char* ROLE_SCENE = "RoleScene";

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

    const std::shared_ptr<platform::Sprite>& skipButton() const { return skip; }

    BattleGuideLayer();
    ~BattleGuideLayer() override;

private:
    using Group = std::map<int, std::shared_ptr<Soldier>>;
    void getStartGuide1(int wave);
    void getStartGuide2(int wave);
    void getStartDialog(int wave);
    void getStartAtOnce(int wave);
    // A group entering, then `done`; an empty group goes straight on.
    void enter(const Group& group, std::function<void()> done);
    // A talk on the interface, hidden again before `done`.
    void say(const platform::Json& talkId, std::function<void()> done, bool isEnd = false);
    void startLoop();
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
    bool hasShowBigMove = true;
    bool guide3 = false;
    bool _skipPressed = false;
    int _laterCount = 0;
    int _index = 0;  // the battle manager's index at construction
};
