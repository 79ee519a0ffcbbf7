#pragma once
// The tutorial, `g_guideManager`. It keeps a queue of steps taken from the guide table
// (the steps still to do for this role: its level rows, and a block for what it just
// obtained), and the widgets the views registered under fixed target names. Views tell
// it of their guided widgets (register) and that the player did the guided action
// (nextStep); both are harmless whatever the tutorial's state. The server keeps the
// finished steps: it hears them through the pending guide id of the next masked request,
// from a won tutorial fight, and through "finishStep" for key steps. The device keeps
// only the failure flag, "isInsertCfg6_" + role id.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace platform {
class Node;
}

class GuideManager {
public:
    // What a step does (`dialogType`).
    enum StepType {
        FINGER = 0,
        FIGHT_TO_KEY = 1,
        FIGHT_TO_KEY2 = 2,
        DIALOGUE = 3,
        FIGHT = 4,
        MENU_TO_MIDDLE = 5,
        WAIT = 6,
        LOCK_SCROLL = 7,
        OPEN_VIEW = 8,
        LOCK_CLICK = 9,
        ITEM_INTO_VIEW = 11,
        DIALOGUE_REWARD = 14,
    };

    GuideManager();
    ~GuideManager();

    // The tutorial's switch, on; tests turn it off.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isSetUp() const { return _isSetUp; }
    // True once the pending step lies past the end of the queue.
    bool isFinished() const { return _nextStep > static_cast<int>(_sequenceArray.size()); }
    // True while the current step is a fight step (type 1, 2 or 4).
    bool isFighting() const;

    // The role information said the account has no role yet.
    void setNewbie(bool newbie) { _isNewbie = newbie; }
    // Builds the queue from the guide table, the role's finished step ids (numbers or
    // digit texts), its level and what it owns; once until uninstall.
    void setUp(const platform::Json& finishedIds);
    void start();
    void start(int step);

    // Records the widget of a target name (held weakly: a node that left the stage
    // counts as not registered) and runs the pending step when it is this one's; before
    // set-up (or without a node) nothing is recorded.
    void register_(const std::string& name, const std::shared_ptr<platform::Node>& node);
    void unregister(const std::string& name);
    // The guided action was done: marks the current step finished and moves to the one
    // after it (or to `step` when it is 1 or more), running it when it can run.
    void nextStep(int step = 0);
    // Forgets the tutorial of an earlier login: not set up, no step done, no targets.
    void uninstall();

    // The queued guide row at `index` (from 1); nothing outside the queue.
    std::optional<platform::Json> getStepData(int index) const;
    // The row of the current step; nothing before the first.
    std::optional<platform::Json> getCurData() const;
    // Queues guide rows in order, each with its target name (`target`), as the set-up
    // queues the steps still to do; the tutorial is not finished while one waits.
    void queueSteps(const platform::Json& rows);

    int getCurrentStep() const { return _currentStep; }
    int getNextStep() const { return _nextStep; }
    // The target names of the queue, in order.
    const std::vector<std::string>& getSequence() const { return _sequenceArray; }
    // The `groupID` of the guide row of that id; 0 when there is none.
    int64_t getGroupID(int64_t id) const;

    // A copy of the row with the camp variant of the role applied.
    platform::Json modifyVo(const platform::Json& row) const;

    // The fight step waiting for the next battle: the battle takes it when it starts and
    // the id is handed over once (reading it clears it).
    void setFightGuideID(int64_t id) { _fightGuideID = id; }
    int64_t getFightGuideID() {
        const int64_t id = _fightGuideID;
        _fightGuideID = 0;
        return id;
    }

    // A reply's `levelEvent`: the rows of the new level (and groups 4 and 9 when it is
    // theirs) go in after the current step.
    void onLevelupHandler(const platform::Json& levelEvent);
    // A box's drops (`id`, `count`): the equipment or pet of groups 5 and 7 brings in
    // their steps.
    void onDropDataHandler(const platform::Json& drops);
    void onLevelFightHandler(const platform::Json& data);
    // After a failure in the eighth map with the failure flag armed: group 6.
    void checkInsertCfg6();
    // The speed reward was confirmed: a key step current is reported with "finishStep".
    void checkSaveKeyStep();

    void pause() { _paused = true; }
    void resume();
    bool isPaused() const { return _paused; }

    // The finger's nodes while one is shown (mask, halo, finger), else empty.
    std::vector<std::shared_ptr<platform::Node>> getFingerNodes() const;

    // Makes the hint bubble beside the finger; the bubble's own file installs it.
    using HintMaker = std::function<std::shared_ptr<platform::Node>(const std::string& text)>;
    static void setHintMaker(HintMaker maker);
    // A bubble of the installed maker with the text, for the other screens that hint (the
    // battle's tutorial layer); null without a maker.
    static std::shared_ptr<platform::Node> makeHint(const std::string& text);

    // One dialogue line of a step: a short `petID` list gives no speaker, a short
    // `dialogContent` an empty text; the side defaults to the left.
    struct TalkReward {
        int64_t id = 0;
        std::string title, desc;
    };
    struct TalkLine {
        std::optional<int64_t> speaker;
        std::string text;
        int side = 1;
        std::optional<TalkReward> reward;  // the last line of a dialogue with reward
        // A list of rewards ({objectID, objectCount} each) shown with the line instead.
        std::shared_ptr<const platform::Json> rewardList;
    };
    static int talkLineCount(const platform::Json& row);
    static TalkLine talkLine(const platform::Json& row, int index);
    // Makes the dialogue box, shows a line on it and sends its reward away (true when
    // `done` will be called); the box's own file installs them.
    using TalkMaker = std::function<std::shared_ptr<platform::Node>()>;
    using TalkShower = std::function<void(platform::Node& box, const TalkLine& line)>;
    using TalkRewardHider = std::function<bool(platform::Node& box, std::function<void()> done)>;
    static void setTalkMaker(TalkMaker maker, TalkShower shower, TalkRewardHider hider);
    // The installed box's three operations, for the other screens that talk (the battle's
    // talk overlay): null without a maker, nothing shown, false (no `done`) without a hider.
    static std::shared_ptr<platform::Node> makeTalkBox();
    static void showTalkLine(platform::Node& box, const TalkLine& line);
    static bool hideTalkReward(platform::Node& box, std::function<void()> done);
    static constexpr int kRewardTitleText = 200049;
    static constexpr int kRewardDescText = 200050;
    static constexpr double kRewardGuardSeconds = 2;
    // The dialogue layer while a dialogue step shows one, else null.
    std::shared_ptr<platform::Node> getTalkLayer() const { return _talkLayer.lock(); }

    // Kept for the developers' tools: a marker sprite at a point of the tips layer
    // (z 10000), and an invisible full-screen layer there (z 99999) that swallows every
    // touch until hidden. Null without a tips layer.
    std::shared_ptr<platform::Node> mark(float x, float y);
    std::shared_ptr<platform::Node> showTouchSwallowLayer();
    void hideTouchSwallowLayer();
    // The node that hosts the tutorial for its caller, held weakly.
    void setDelegate(const std::shared_ptr<platform::Node>& delegate) { _delegate = delegate; }
    std::shared_ptr<platform::Node> getDelegate() const { return _delegate.lock(); }

    // The local key of the failure flag (absent, 1 armed, 2 spent).
    static std::string insertCfg6Key();

private:
    struct Holdings {
        bool both = false;  // fragments 74112 and 74113
        bool first = false;  // fragment 74111
    };

    const std::vector<platform::Json>& group(int condType) const;
    int64_t groupParam(int condType) const;
    bool isGroupFinished(int condType) const;
    bool levelWaits(const platform::Json& row) const;
    void pushFront(int condType, const std::set<int64_t>& leaveOut = {});
    void processStep();
    void markFinished(int index);
    std::shared_ptr<platform::Node> member(const std::string& name) const;
    void setSceneTouch(bool enabled) const;
    void afterDelay(double delay, std::function<void()> fn);
    void removeFinger();
    // The mask with its hole, the halo and the finger on the tips layer at the node.
    void showFinger(const platform::Node& node, const platform::Json& row);
    void showTalk(const platform::Json& row);
    static Holdings isHolyComposeAvaliable();
    static int64_t failureFlag();

    bool _enabled = true;
    bool _isSetUp = false;
    bool _isNewbie = false;
    bool _paused = false;
    int64_t _newbieCamp = 1;
    int _currentStep = 0;
    int _nextStep = 1;
    int64_t _fightGuideID = 0;
    uint64_t _delay = 0;  // the scheduler entry of a running delay, 0 for none
    std::map<int, std::vector<platform::Json>> _cfg;  // rows by condType, ascending ID
    std::set<int64_t> _finishedGroupID;
    std::set<int> _finishList;
    std::vector<std::string> _sequenceArray;
    std::vector<platform::Json> _dataArray;  // the guide rows, beside their target names
    std::map<std::string, std::weak_ptr<platform::Node>> _memberMap;
    std::vector<std::weak_ptr<platform::Node>> _fingerNodes;
    std::weak_ptr<platform::Node> _talkLayer;
    std::weak_ptr<platform::Node> _swallowLayer;
    std::weak_ptr<platform::Node> _delegate;
};

extern std::unique_ptr<GuideManager> g_guideManager;
