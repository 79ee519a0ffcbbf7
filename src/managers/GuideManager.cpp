/*
 * Runs the tutorial as a queue of rows from the guide table, played one after another over the
 * game's screens. setUp fills the queue by level, holdings and finished ids, and level-ups and
 * drops later insert rows behind the current step. nextStep closes the current step and checks the
 * level, then processStep shows the pointer or the talk box, or acts on a node and moves on by
 * itself; a step whose target is not on stage waits until register_ brings it. _sequenceArray
 * (target names) and _dataArray (rows) run in parallel and must change together. Step numbers
 * count from 1, so step n lies at index n - 1, and uninstall must come before a second setUp.
 */
#include "managers/GuideManager.h"

#include <algorithm>
#include <cmath>

#include <limits>
#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/Local.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/HolyFragment.h"
#include "launcher/LauncherConfig.h"
#include "managers/ChatManager.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/ViewInfo.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/anim/Armature.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/input/Touch.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<GuideManager> g_guideManager;

namespace {

// The ids of group 9 a player who holds the first relic fragment already has no need of.
const std::set<int64_t> kHolyLeaveOut = {2006, 2007, 2008, 2010, 2030, 2050};
// The entries a type 5 step brings to the middle, by `targetID` from 1.
const char* const kContentKeys[] = {"petList",   "equipList", "holyList", "constellation", "recycle",
                                    "lianmeng",  "friend",    "rank",     "handBook"};

// The installed maker lives in a function static rather than in the manager, so it can be set
// before a manager exists and stays when one is destroyed.
GuideManager::HintMaker& hintMaker() {
    static GuideManager::HintMaker maker;
    return maker;
}

// A field that holds no whole number reads as 0, so an empty flag, type or condition compares as 0
// throughout this code.
int64_t whole(const Json& row, const char* key) { return JsonField::wholeOr(row, key, 0); }

// Without a player model the level is 0, which makes every level row with a positive condParam
// wait.
int64_t teamLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

bool ownsEquipType(int64_t typeID) { return g_equipManager && g_equipManager->ownsEquipType(typeID); }

bool ownsPetType(int64_t typeID) { return g_petManager && g_petManager->getPetByTypeID(typeID) != nullptr; }

}  // namespace

// Hands the server manager a set of callbacks into the tutorial. The server manager must exist by
// now: without it the constructor returns and no link is made.
GuideManager::GuideManager() {
    // The server link reaches the tutorial through the global, so a link that outlives
    // this manager calls nothing.
    if (!g_svrManager) return;
    SvrManager::GuideLink link;
    link.onLevelupHandler = [](const Json& event) {
        if (g_guideManager) g_guideManager->onLevelupHandler(event);
    };
    link.setNewbie = [](bool newbie) {
        if (g_guideManager) g_guideManager->setNewbie(newbie);
    };
    link.isSetUp = [] { return g_guideManager && g_guideManager->isSetUp(); };
    link.setUp = [](const Json& ids) {
        if (g_guideManager) g_guideManager->setUp(ids);
    };
    link.start = [] {
        if (g_guideManager) g_guideManager->start();
    };
    g_svrManager->setGuideLink(std::move(link));
}

// The pending delayed call captures this manager, so it has to be cancelled before the object
// goes.
GuideManager::~GuideManager() { lazy::unDelayCall(_delay); }

void GuideManager::setHintMaker(HintMaker maker) { hintMaker() = std::move(maker); }

std::shared_ptr<platform::Node> GuideManager::makeHint(const std::string& text) {
    return hintMaker() ? hintMaker()(text) : nullptr;
}

namespace {
struct TalkMakers {
    GuideManager::TalkMaker maker;
    GuideManager::TalkShower shower;
    GuideManager::TalkRewardHider hider;
};
// The three talk callbacks are kept together because setTalkMaker replaces them as one; any of
// them may be empty, so each is tested before it is called.
TalkMakers& talkMakers() {
    static TalkMakers makers;
    return makers;
}

// Splits at each semicolon and keeps empty pieces, so that a piece's position still matches the
// line number: "a;;b" gives "a", "" and "b", and an empty text gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Gives a pointer into the row itself, valid as long as the row is. A field that is no array, or
// an index outside it, gives null.
const Json* listAt(const Json& row, const char* key, int index) {
    const Json* list = JsonField::find(row, key);
    if (!list || !list->is_array() || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(index)];
}
}  // namespace

std::shared_ptr<platform::Node> GuideManager::makeTalkBox() {
    auto& makers = talkMakers();
    return makers.maker ? makers.maker() : nullptr;
}

void GuideManager::showTalkLine(platform::Node& box, const TalkLine& line) {
    auto& makers = talkMakers();
    if (makers.shower) makers.shower(box, line);
}

// True means the hider took over and is expected to run `done` when the reward has gone. On false
// the caller has to finish by itself, as showTalk does.
bool GuideManager::hideTalkReward(platform::Node& box, std::function<void()> done) {
    auto& makers = talkMakers();
    return makers.hider && makers.hider(box, std::move(done));
}

void GuideManager::setTalkMaker(TalkMaker maker, TalkShower shower, TalkRewardHider hider) {
    talkMakers() = {std::move(maker), std::move(shower), std::move(hider)};
}

// The number of lines comes from the `station` list, not from the text: three stations with the
// text "a;b" make three lines, the last of them empty.
int GuideManager::talkLineCount(const Json& row) {
    const Json* station = JsonField::find(row, "station");
    return station && station->is_array() ? static_cast<int>(station->size()) : 0;
}

// Gathers line `index`, counted from 0, out of three fields that run in parallel: `petID` and
// `station` are arrays, `dialogContent` one text split at semicolons. A part that has no entry at
// the index keeps the default of TalkLine.
GuideManager::TalkLine GuideManager::talkLine(const Json& row, int index) {
    TalkLine line;
    if (const Json* pet = listAt(row, "petID", index); pet && pet->is_number())
        line.speaker = JsonField::wholeRoundedDown(*pet);
    const auto texts = splitLines(JsonField::textOr(row, "dialogContent", ""));
    if (index >= 0 && index < static_cast<int>(texts.size())) line.text = texts[static_cast<size_t>(index)];
    // A side beyond any screen's stays on the default side rather than wrapping into one.
    if (const Json* side = listAt(row, "station", index); side && side->is_number()) {
        auto value = JsonField::wholeRoundedDown(*side);
        if (value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
            line.side = static_cast<int>(*value);
    }
    return line;
}

// The role id is part of the key, so each role on the device has a flag of its own.
std::string GuideManager::insertCfg6Key() {
    return "isInsertCfg6_" + (g_selfModel ? g_selfModel->getRoleIDText() : std::string());
}

// Without a local store, or with a stored value that is no whole number, the flag counts as 0,
// that is, not set.
int64_t GuideManager::failureFlag() {
    if (!g_localShare) return 0;
    return JsonField::whole(g_localShare->get(insertCfg6Key())).value_or(0);
}

// Looks at the step that has started, not at the one waiting to start, so it is false before the
// first step.
bool GuideManager::isFighting() const {
    auto row = getCurData();
    if (!row) return false;
    const int64_t type = whole(*row, "dialogType");
    return type == FIGHT_TO_KEY || type == FIGHT_TO_KEY2 || type == FIGHT;
}

// An unknown type gives a shared empty list, which lets callers loop over the result or take a
// reference to it without a test.
const std::vector<Json>& GuideManager::group(int condType) const {
    static const std::vector<Json> none;
    auto it = _cfg.find(condType);
    return it == _cfg.end() ? none : it->second;
}

// The first row speaks for the whole group: its condParam is a level for groups 4 and 9 and a type
// id for groups 5 and 7. An empty group gives -1, which a caller must not mistake for a match.
int64_t GuideManager::groupParam(int condType) const {
    const auto& rows = group(condType);
    return rows.empty() ? -1 : whole(rows.front(), "condParam");
}

// An empty group counts as finished, so the checks that ask for an unfinished group pass it over.
// Otherwise the groupID of the first row decides for all rows of the type.
bool GuideManager::isGroupFinished(int condType) const {
    const auto& rows = group(condType);
    return rows.empty() || _finishedGroupID.count(whole(rows.front(), "groupID")) > 0;
}

// Rows of condType 1 alone wait for a level: with condParam 12 a level 11 team waits and a level
// 12 team goes on. Rows of the other types are let through at once.
bool GuideManager::levelWaits(const Json& row) const {
    return whole(row, "condType") == 1 && teamLevel() < whole(row, "condParam");
}

// Searches all loaded groups for the row. An id that is not in the table, or a call before setUp,
// gives 0.
int64_t GuideManager::getGroupID(int64_t id) const {
    for (const auto& [type, rows] : _cfg)
        for (const auto& row : rows)
            if (whole(row, "ID") == id) return whole(row, "groupID");
    return 0;
}

// Returns a copy of the row fitted to the player's camp, leaving the table row as it is. Only rows
// with chooseType 2 change, and only for camps 2 and 3: camp 2 takes `targetID1`, `name1` and so
// on, camp 3 takes `targetID2`, `name2`. A field that has no such variant keeps its plain value,
// and camp 1 uses the plain fields.
Json GuideManager::modifyVo(const Json& row) const {
    Json copy = row;
    if (!row.is_object() || whole(row, "chooseType") != 2 || (_newbieCamp != 2 && _newbieCamp != 3)) return copy;
    const std::string suffix = _newbieCamp == 2 ? "1" : "2";
    for (const char* key : {"targetID", "name", "petID", "dialogContent"})
        if (auto it = row.find(key + suffix); it != row.end()) copy[key] = *it;
    return copy;
}

// `both` needs fragments 74112 and 74113 together, while `first` tells of 74111 by itself. setUp
// and onLevelupHandler queue group 9 only when `both` holds, and use `first` to leave out the rows
// of kHolyLeaveOut.
GuideManager::Holdings GuideManager::isHolyComposeAvaliable() {
    Holdings held;
    if (!g_holyManager) return held;
    bool a = false, b = false;
    for (const auto& fragment : g_holyManager->getHolyFragmentList()) {
        if (!fragment) continue;
        a = a || fragment->getID() == 74112;
        b = b || fragment->getID() == 74113;
        held.first = held.first || fragment->getID() == 74111;
    }
    held.both = a && b;
    return held;
}

// Loads the guide table, works out which groups are done and builds the starting queue. A second
// call does nothing until uninstall has cleared the flag. Rows put in earlier by queueSteps are
// dropped here.
void GuideManager::setUp(const Json& finishedIds) {
    if (_isSetUp) return;
    _isSetUp = true;
    _sequenceArray.clear();
    _dataArray.clear();
    _finishList.clear();
    _cfg.clear();
    _finishedGroupID.clear();

    if (g_clientDB)
        g_clientDB->getGuide().forEachRow([this](const Json& row) {
            if (row.is_object()) _cfg[static_cast<int>(whole(row, "condType"))].push_back(row);
        });
    // The table's own order is not relied on: the steps of a type play by ascending ID, and
    // groupParam and isGroupFinished read the row with the lowest one.
    for (auto& [type, rows] : _cfg)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Json& a, const Json& b) { return whole(a, "ID") < whole(b, "ID"); });

    // One finished step closes its whole group: if steps 101 to 105 share a groupID and 103 is
    // reported, none of the five is queued again by the checks on finished groups.
    std::set<int64_t> finished;
    if (finishedIds.is_array())
        for (const Json& id : finishedIds)
            if (auto n = JsonField::whole(id)) finished.insert(*n);
    for (const auto& [type, rows] : _cfg)
        for (const auto& row : rows)
            if (finished.count(whole(row, "ID"))) _finishedGroupID.insert(whole(row, "groupID"));

    // With the tutorial switched off the groups and finished marks are still loaded, so getGroupID
    // keeps working, but the queue stays empty.
    if (!_enabled) return;

    std::vector<Json> queue;
    const auto& levelRows = group(1);
    // A new player gets the level 1 rows alone, without a look at finished groups or holdings.
    if (_isNewbie) {
        for (const auto& row : levelRows)
            if (whole(row, "condParam") == 1) queue.push_back(row);
    } else {
        const int64_t level = teamLevel();
        for (const auto& row : levelRows) {
            // Only the last ten levels are caught up: at level 25 the rows for 16 to 25 are
            // queued, and those for 15 and below are left out.
            const int64_t param = whole(row, "condParam");
            if (!_finishedGroupID.count(whole(row, "groupID")) && param > level - 10 && param <= level)
                queue.push_back(row);
        }
        // At most one of the following cases fills the block, the first that applies, and the
        // block is placed ahead of the level rows.
        std::vector<Json> block;
        auto append = [&block](const std::vector<Json>& rows) { block.insert(block.end(), rows.begin(), rows.end()); };
        const bool equipOwned = ownsEquipType(groupParam(5));
        const bool worn = g_equipManager && g_equipManager->isEquipListOwned();
        const Holdings holy = isHolyComposeAvaliable();
        // An item of the type that group 5 names is owned but isEquipListOwned says no: group 5
        // runs first and group 6 follows it directly.
        if (!isGroupFinished(5) && equipOwned && !worn) {
            append(group(5));
            // Here group 6 comes alone, and only after the stored flag has been set to 1;
            // checkInsertCfg6 tests the same flag while the game runs.
            append(group(6));
        } else if (!isGroupFinished(6) && equipOwned && !(g_equipManager && g_equipManager->isEquipListEnhanced()) &&
                   failureFlag() == 1) {
            append(group(6));
        } else if (!isGroupFinished(7) && ownsPetType(groupParam(7))) {
            append(group(7));
        } else if (level == 15 && holy.both) {
            // Unlike the cases above, this one tests each row's own group, since the rows of
            // condType 9 need not share one groupID.
            for (const auto& row : group(9)) {
                if (_finishedGroupID.count(whole(row, "groupID"))) continue;
                if (holy.first && kHolyLeaveOut.count(whole(row, "ID"))) continue;
                block.push_back(row);
            }
        }
        queue.insert(queue.begin(), block.begin(), block.end());
        // Leading rows with UIID 0 are dropped for these types, so the queue opens with a row that
        // names a UIID. If all rows have 0, the queue ends up empty. A queue that opens with group
        // 9 is left as it is.
        if (!queue.empty()) {
            const Json& first = queue.front();
            const int64_t type = whole(first, "condType");
            if ((type == 1 && whole(first, "condParam") <= level) || type == 5 || type == 6 || type == 7)
                while (!queue.empty() && whole(queue.front(), "UIID") == 0) queue.erase(queue.begin());
        }
    }

    // The camp has to be known before the loop, because modifyVo reads it for each row. Without a
    // model or a value it is 1, which changes nothing.
    _newbieCamp = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "newbieCamp", 1) : 1;
    for (const auto& row : queue) {
        Json copy = modifyVo(row);
        _sequenceArray.push_back(JsonField::textOr(copy, "name", ""));
        _dataArray.push_back(std::move(copy));
    }
}

void GuideManager::start() { start(1); }
void GuideManager::start(int step) { nextStep(step); }

// Looks up a registered target. The map holds weak references, so a destroyed node gives null just
// like a name that was not registered.
std::shared_ptr<platform::Node> GuideManager::member(const std::string& name) const {
    auto it = _memberMap.find(name);
    if (it == _memberMap.end()) return nullptr;
    auto node = it->second.lock();
    // A node that left the stage without unregistering is as good as gone.
    if (node && !node->isRunning()) return nullptr;
    return node;
}

// Notes a view's node under its name and, if the next step was waiting for exactly this name, runs
// that step. This is how a step goes on that found no target in processStep.
void GuideManager::register_(const std::string& name, const std::shared_ptr<platform::Node>& node) {
    // Registrations before set-up are not kept: the views register again on entering.
    if (!_enabled || !node || !_isSetUp) return;
    _memberMap[name] = node;
    const int size = static_cast<int>(_sequenceArray.size());
    // Past the end of the queue there is nothing to start, and the index below would run beyond
    // the array.
    if (_nextStep > size) return;
    // Fight steps are passed over whether or not a battle took their id yet.
    while (_nextStep < size) {
        const int64_t type = whole(_dataArray[static_cast<size_t>(_nextStep - 1)], "dialogType");
        if (type != FIGHT_TO_KEY && type != FIGHT_TO_KEY2 && type != FIGHT) break;
        ++_nextStep;
    }
    // The node is kept in the map even so; the step can find it there once the level has been
    // reached.
    if (levelWaits(_dataArray[static_cast<size_t>(_nextStep - 1)])) return;
    // The first step from here on with this name decides. If it is a later one, the registration
    // is just remembered and processStep finds the node when its turn comes.
    for (int i = _nextStep; i <= size; ++i) {
        if (_sequenceArray[static_cast<size_t>(i - 1)] != name) continue;
        if (i == _nextStep) nextStep(i);
        return;
    }
}

void GuideManager::unregister(const std::string& name) { _memberMap.erase(name); }

// Runs the step that was waiting when the pause began; the step number is not advanced.
void GuideManager::resume() {
    _paused = false;
    processStep();
}

// Each step is reported once: _finishList keeps the numbers done, and a repeated call returns
// before it touches the id or the pointer. An index outside the queue is ignored, which covers
// step 0 before the start.
void GuideManager::markFinished(int index) {
    if (_finishList.count(index) || index < 1 || index > static_cast<int>(_dataArray.size())) return;
    if (g_http) g_http->setGudieID(Json(whole(_dataArray[static_cast<size_t>(index - 1)], "ID")));
    removeFinger();
    _finishList.insert(index);
}

// Moves the tutorial on. A `step` below 1 means the one after the current step; any other value is
// taken as the step number itself.
void GuideManager::nextStep(int step) {
    if (!_enabled) return;
    // While paused, a call serves only to lift the pause: its `step` is dropped and the stored
    // next step runs.
    if (_paused) {
        resume();
        return;
    }
    _nextStep = step < 1 ? _currentStep + 1 : step;
    // Rows queued without a set-up (the city's own checks) are only read, never run.
    if (!_isSetUp) return;
    // This has to be read before markFinished, which adds the current step to the list. Without it
    // a repeated call at the end of the queue would send the last id again.
    const bool newlyFinished = _nextStep > 1 && _currentStep >= 1 && !_finishList.count(_currentStep);
    if (_nextStep > 1 && _currentStep >= 1) markFinished(_currentStep);
    if (isFinished()) {
        // The last step's id would wait for the next masked request, and a player who
        // stops the game before one would meet the finished tutorial again: it is saved
        // at once. (The reply says nothing the tutorial needs.)
        if (newlyFinished && g_svrManager)
            g_svrManager->s_httpRequest(
                "finishStep", {}, Json{{"guide", whole(_dataArray[static_cast<size_t>(_currentStep - 1)], "ID")}});
        return;
    }
    // The finished step is already closed and _nextStep points at the waiting row, so a later call
    // or registration takes up from there.
    if (levelWaits(_dataArray[static_cast<size_t>(_nextStep - 1)])) return;
    processStep();
}

// Starts the step _nextStep points at. First it checks that the step can run, then it makes it the
// current one, then it acts by type. Types that only prepare the screen call nextStep themselves,
// so several of them in a row run within one call.
void GuideManager::processStep() {
    if (_nextStep < 1 || _nextStep > static_cast<int>(_dataArray.size())) return;
    // The row and name are copies: opening a view or moving on from inside this call may change
    // the arrays, and references into them would not survive that.
    const Json row = _dataArray[static_cast<size_t>(_nextStep - 1)];
    const int64_t type = whole(row, "dialogType");
    const std::string name = _sequenceArray[static_cast<size_t>(_nextStep - 1)];
    auto node = member(name);
    switch (type) {
        case FINGER:
        case DIALOGUE:
        case MENU_TO_MIDDLE:
        case WAIT:
        case LOCK_SCROLL:
        case LOCK_CLICK:
        case ITEM_INTO_VIEW:
        case DIALOGUE_REWARD:
            if (!node) return;  // waits for its target's registration
            break;
        case FIGHT_TO_KEY:
        case FIGHT_TO_KEY2:
        case FIGHT:
        case OPEN_VIEW:
            break;
        default:
            // A type that is not listed does not start: _currentStep stays on the step before it.
            return;
    }
    // Set only now, so that a step still waiting for its target does not count as current. Until
    // then getCurData and isFighting go on answering for the previous step.
    _currentStep = _nextStep;
    const double delay = JsonField::numberOr(row, "delay", 0);
    switch (type) {
        case FINGER: {
            if (g_chatManager) g_chatManager->setChatButtonVisible(false);
            setSceneTouch(false);
            // The index is captured by value and compared when the delay is over: if the tutorial
            // has moved on by then, or uninstall has put the step back to 0, nothing is shown for
            // the old step.
            const int index = _currentStep;
            afterDelay(delay, [this, index, name] {
                // Touch comes back whatever happened meanwhile; a target that went away
                // leaves the step waiting for its next registration.
                setSceneTouch(true);
                if (_currentStep != index) return;
                if (auto target = member(name)) showFinger(*target, _dataArray[static_cast<size_t>(index - 1)]);
            });
            break;
        }
        case DIALOGUE:
        case DIALOGUE_REWARD: {
            setSceneTouch(false);
            const int index = _currentStep;
            afterDelay(delay, [this, index] {
                setSceneTouch(true);
                if (_currentStep == index) showTalk(_dataArray[static_cast<size_t>(index - 1)]);
            });
            break;
        }
        case FIGHT_TO_KEY:
        case FIGHT_TO_KEY2: {
            // The first key step from here on; with none, this step's own id.
            _fightGuideID = whole(row, "ID");
            // Starts with this step itself. If step 4 is the fight and steps 4 and 5 have no
            // keyStep but step 6 has keyStep 1, the battle gets the ID of step 6.
            for (size_t i = static_cast<size_t>(_currentStep - 1); i < _dataArray.size(); ++i)
                if (whole(_dataArray[i], "keyStep") == 1) {
                    _fightGuideID = whole(_dataArray[i], "ID");
                    break;
                }
            break;
        }
        case FIGHT:
            _fightGuideID = whole(row, "ID");
            break;
        case MENU_TO_MIDDLE: {
            auto* list = dynamic_cast<platform::ui::ListView*>(node.get());
            const int64_t key = whole(row, "targetID");
            // Keys run from 1 to 9, one for each name in kContentKeys. A step that cannot be
            // carried out is logged and passed over, so a wrong row does not hold up the tutorial.
            if (!list || list->getItems().empty() || key < 1 || key > 9) {
                platform::Log::warning("guide: step {} needs a list at {}", whole(row, "ID"), name);
            } else if (auto entry = list->getItems().front()->getChildByName(kContentKeys[key - 1])) {
                // The container moves by the distance between the entry and the middle of the
                // screen: with a middle of 480 and an entry at 700 it goes down by 220. Both
                // heights are world coordinates.
                const float y = entry->convertToWorldSpaceAR({0, 0}).y;
                const float half = platform::Director::current()
                                       ? platform::Director::current()->getVisibleSize().height / 2
                                       : 480.f;
                auto pos = list->getInnerContainerPosition();
                list->setInnerContainerPosition({pos.x, pos.y + half - y});
            }
            nextStep();
            break;
        }
        // Nothing to do: the step lasts until someone calls nextStep, for instance through a later
        // registration.
        case WAIT:
            break;
        // Takes the scroll direction from the target, so it stays where it is while the following
        // steps point at its content. Nothing here gives the direction back.
        case LOCK_SCROLL:
            if (auto* scroll = dynamic_cast<platform::ui::ScrollView*>(node.get()))
                scroll->setDirection(platform::ui::ScrollView::Direction::NONE);
            else
                platform::Log::warning("guide: step {} needs a scroll view at {}", whole(row, "ID"), name);
            nextStep();
            break;
        case LOCK_CLICK:
            if (auto* widget = dynamic_cast<platform::ui::Widget*>(node.get()))
                widget->setTouchEnabled(false);
            else
                platform::Log::warning("guide: step {} needs a widget at {}", whole(row, "ID"), name);
            nextStep();
            break;
        case ITEM_INTO_VIEW: {
            auto* list = dynamic_cast<platform::ui::ListView*>(node.get());
            if (!list) {
                platform::Log::warning("guide: step {} needs a list at {}", whole(row, "ID"), name);
            } else {
                // The entry is found by its tag, which must equal the row's targetID. If no item
                // has it, the list stays as it is and the step ends.
                const int64_t tag = whole(row, "targetID");
                for (const auto& item : list->getItems()) {
                    if (!item || item->getTag() != tag) continue;
                    const float y = item->convertToWorldSpaceAR({0, 0}).y;
                    // The lowest allowed height is 140 plus half the item's height. An item 100
                    // high must reach 190; at 150 the container is moved up by 40. Items already
                    // higher are not moved.
                    const float edge = 140 + item->getContentSize().height / 2;
                    if (y < edge) {
                        auto pos = list->getInnerContainerPosition();
                        list->setInnerContainerPosition({pos.x, pos.y + edge - y});
                    }
                    break;
                }
            }
            nextStep();
            break;
        }
        case OPEN_VIEW: {
            Json params = Json::object();
            const Json keysText = row.value("paramkey", Json(""));
            const Json values = row.value("paramValue", Json::array());
            // Pairs the names in `paramkey` with the entries of `paramValue` by position: "a;b"
            // with [1, 2] gives {"a": 1, "b": 2}. Names beyond the last value are left out, and an
            // empty text opens the view without parameters.
            if (keysText.is_string() && !keysText.get<std::string>().empty()) {
                size_t index = 0, from = 0;
                const std::string keys = keysText.get<std::string>();
                while (from <= keys.size()) {
                    // A search that finds no further semicolon is cut down to the length of the
                    // text, so the last name is taken as well and the next start lies past the
                    // end, which stops the loop.
                    const size_t end = std::min(keys.find(';', from), keys.size());
                    if (values.is_array() && index < values.size()) params[keys.substr(from, end - from)] = values[index];
                    ++index;
                    from = end + 1;
                }
            }
            if (g_viewInfo && g_sceneManager)
                if (auto view = g_viewInfo->getViewInfoByID(static_cast<int>(whole(row, "targetID"))))
                    g_sceneManager->NewChangeView(Json{{"folder", view->folder}, {"view", view->view}}, params);
            nextStep();
            break;
        }
        default:
            break;
    }
}

// Acts on whatever scene is running at the moment of the call, so after a scene change during a
// delay it is the new scene that gets its touch back.
void GuideManager::setSceneTouch(bool enabled) const {
    if (auto* director = platform::Director::current())
        if (auto scene = director->getRunningScene()) scene->setTouchEnabled(enabled);
}

// Keeps at most one call pending: a new one replaces the old. Without a positive delay `fn` runs
// at once, inside this call.
void GuideManager::afterDelay(double delay, std::function<void()> fn) {
    lazy::unDelayCall(_delay);
    _delay = 0;
    if (delay > 0) {
        _delay = lazy::delayCall(delay, [this, fn = std::move(fn)] {
            // Cleared before `fn` runs, because `fn` may lead to a new delayed call; clearing it
            // afterwards would lose that call's handle.
            _delay = 0;
            fn();
        });
    } else {
        fn();
    }
}

// Builds the pointer of a finger step on the tips layer: a dark mask, the touch filter, the hint
// and the animations. Everything added goes into _fingerNodes, which is how removeFinger finds it
// again when the step is finished.
void GuideManager::showFinger(const platform::Node& node, const Json& row) {
    auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    if (!tips) return;
    // Running the same step again would otherwise put a second mask over the first.
    removeFinger();
    platform::Vec2 point = node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition())
                                            : node.getPosition();
    // A button is pointed at in its horizontal middle, whatever its anchor.
    if (dynamic_cast<const platform::ui::Button*>(&node))
        point.x += (0.5f - node.getAnchorPoint().x) * node.getContentSize().width;
    const platform::Size screen =
        platform::Director::current() ? platform::Director::current()->getVisibleSize() : platform::Size{640, 960};

    // Style 0 leaves a clear circle around the target; any other style darkens it all.
    auto stencil = platform::DrawNode::create();
    // The mask is inverted, so whatever the stencil draws stays clear and the rest is darkened.
    if (whole(row, "Special_effects") == 0) stencil->drawSolidCircle(point, 100, 48, platform::Color4F(1, 1, 1, 1));
    auto mask = platform::ClippingNode::create(stencil);
    mask->setInverted(true);
    mask->addChild(platform::LayerColor::create(platform::Color4B(0, 0, 0, 136), screen.width, screen.height));
    tips->addChild(mask, 100);
    // A touch that begins within 50 of the target on both axes goes to the widget
    // beneath; the mask takes every other one.
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and the listener swallows what it claims. For a target at x
    // 300, a touch at 340 passes through and one at 360 is stopped.
    listener->onTouchBegan = [point](const platform::Touch& touch, platform::Event&) {
        const platform::Vec2 at = touch.getLocation();
        return std::abs(at.x - point.x) > 50 || std::abs(at.y - point.y) > 50;
    };
    // The same test as above for a bare position; the two limits have to be changed together.
    listener->claimsAt = [point](platform::Vec2 at) {
        return std::abs(at.x - point.x) > 50 || std::abs(at.y - point.y) > 50;
    };
    if (auto* director = platform::Director::current())
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, mask.get());
    _fingerNodes.push_back(mask);

    // The hint sits at the screen's middle, 60 beyond the target on the side away from
    // the screen's edge.
    const std::string hint = JsonField::textOr(row, "instruction", "");
    if (!hint.empty() && hintMaker())
        if (auto bubble = hintMaker()(hint)) {
            // On a screen 960 high, a target at 200 gets the hint's lower edge at 260, and a
            // target at 700 gets its upper edge at 640.
            const bool low = point.y < screen.height / 2;
            bubble->setAnchorPoint({0.5f, low ? 0.f : 1.f});
            bubble->setPosition({screen.width / 2, low ? point.y + 60 : point.y - 60});
            tips->addChild(bubble, 100);
            _fingerNodes.push_back(bubble);
        }

    for (const char* movement : {"guangquan", "shou"}) {
        if (auto anim = getAnim("scene", "eft_ui_56", movement)) {
            anim->setPosition(point);
            tips->addChild(anim, 100);
            _fingerNodes.push_back(anim);
        }
    }
}

// Lists the pointer nodes that still exist; those destroyed together with their layer are skipped.
std::vector<std::shared_ptr<platform::Node>> GuideManager::getFingerNodes() const {
    std::vector<std::shared_ptr<platform::Node>> nodes;
    for (const auto& weak : _fingerNodes)
        if (auto node = weak.lock()) nodes.push_back(node);
    return nodes;
}

// Shows the step's dialogue in a box from the installed maker and lets touches lead through it.
// Without a tips layer, a maker or a shower nothing appears and the step stays current.
void GuideManager::showTalk(const Json& row) {
    auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    const auto& makers = talkMakers();
    if (!tips || !makers.maker || !makers.shower) return;
    const platform::Size screen =
        platform::Director::current() ? platform::Director::current()->getVisibleSize() : platform::Size{640, 960};
    auto layer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 63), screen.width, screen.height);
    // The dimming is the layer's own colour: the box on it is drawn whole, above the
    // footer and the dimmed screen, not faded with the mask.
    layer->setCascadeOpacityEnabled(false);
    layer->setCascadeColorEnabled(false);
    auto box = makers.maker();
    // Checked before the layer is added, so a maker that gives no box leaves no touch-blocking
    // layer behind.
    if (!box) return;
    box->setPosition({static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), 0});
    layer->addChild(box);
    tips->addChild(layer, 100);
    _talkLayer = layer;
    // At least one line is shown, even for a row without stations; with one line the first is also
    // the last and carries the reward.
    const int lines = std::max(1, talkLineCount(row));
    const bool withReward = whole(row, "dialogType") == DIALOGUE_REWARD;
    // The last line of a dialogue with reward comes with the step's reward; for two
    // seconds an invisible layer stands over it.
    auto lineAt = [row, lines, withReward, tips](int index) {
        TalkLine line = talkLine(row, index);
        // This function does more than read: for the last line it also puts up the guard, so it
        // must be called once for each line shown. With three lines the guard comes at index 2.
        if (withReward && index + 1 >= lines) {
            line.reward = TalkReward{whole(row, "targetID"), texts::get(kRewardTitleText),
                                     texts::get(kRewardDescText)};
            auto screen = platform::Director::current() ? platform::Director::current()->getVisibleSize()
                                                         : platform::Size{640, 960};
            // Added at order 101, one above the talk layer's 100, so it stands in front of the
            // dialogue until it removes itself.
            auto guard = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), screen.width, screen.height);
            guard->setName("guideRewardGuard");
            tips->addChild(guard, 101);
            guard->runAction(platform::Sequence::create(
                {platform::DelayTime::create(static_cast<float>(kRewardGuardSeconds)), platform::RemoveSelf::create()}));
        }
        return line;
    };
    // Both values are shared through pointers, because the listener keeps its own copy of the
    // lambda and has to change them from one touch to the next.
    auto shown = std::make_shared<int>(0);
    auto hiding = std::make_shared<bool>(false);
    makers.shower(*box, lineAt(0));
    // The layer takes every touch; each one moves a line on, the one after the last ends
    // the step (once the reward has gone, when there is one). The layer holds the
    // listener, so a layer emptied by a view change stops it.
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    // The listener belongs to the layer, so strong references here would tie the two in a circle
    // and keep both alive.
    std::weak_ptr<platform::Node> weakLayer = layer;
    std::weak_ptr<platform::Node> weakBox = box;
    listener->onTouchBegan = [this, lineAt, lines, withReward, shown, hiding, weakLayer, weakBox](
                                 const platform::Touch&, platform::Event&) {
        auto self = weakLayer.lock();
        auto talk = weakBox.lock();
        if (!self || !talk || *hiding) return true;
        // `shown` is the index of the visible line: with three lines, the first two touches bring
        // up indices 1 and 2, and the third goes on to the end of the step.
        if (*shown + 1 < lines) {
            ++*shown;
            talkMakers().shower(*talk, lineAt(*shown));
            return true;
        }
        // If a view change has already taken the layer off the screen, the tutorial does not move
        // on from here. The layer is removed before nextStep, which may show the next dialogue
        // straight away.
        auto finish = [this, weakLayer] {
            auto layer = weakLayer.lock();
            if (!layer || !layer->getParent()) return;
            layer->removeFromParent();
            nextStep();
        };
        // While the reward goes away further touches do nothing: the step ends once.
        *hiding = true;
        // The step ends at once when there is no reward, no hider, or a hider that answers false;
        // otherwise the hider runs `finish` later.
        if (!withReward || !talkMakers().hider || !talkMakers().hider(*talk, finish)) finish();
        return true;
    };
    listener->claimsAt = [](platform::Vec2) { return true; };
    if (auto* director = platform::Director::current())
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer.get());
}

std::shared_ptr<platform::Node> GuideManager::mark(float x, float y) {
    auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    if (!tips) return nullptr;
    auto sprite = platform::Sprite::create("ui/public/public_546.png");
    sprite->setPosition({x, y});
    tips->addChild(sprite, 10000);
    return sprite;
}

// Puts an invisible layer over the tips layer to catch touches. A layer that is still on the
// present tips layer is used again, so repeated calls do not stack up and one hide is enough;
// after a change of tips layer a new one is made.
std::shared_ptr<platform::Node> GuideManager::showTouchSwallowLayer() {
    auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    if (!tips) return nullptr;
    if (auto shown = _swallowLayer.lock(); shown && shown->getParent() == tips.get()) return shown;
    const platform::Size screen =
        platform::Director::current() ? platform::Director::current()->getVisibleSize() : platform::Size{640, 960};
    auto layer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), screen.width, screen.height);
    layer->setTouchable(true);
    tips->addChild(layer, 99999);
    _swallowLayer = layer;
    return layer;
}

void GuideManager::hideTouchSwallowLayer() {
    if (auto layer = _swallowLayer.lock()) layer->removeFromParent();
    _swallowLayer.reset();
}

// The nodes are held weakly, since the tips layer owns them; those already gone are skipped.
void GuideManager::removeFinger() {
    for (auto& weak : _fingerNodes)
        if (auto node = weak.lock()) node->removeFromParent();
    _fingerNodes.clear();
}

// Puts the tutorial back to the state before setUp, so that it can be set up again. The pending
// delay is cancelled first because its callback works on the queue cleared here.
void GuideManager::uninstall() {
    removeFinger();
    lazy::unDelayCall(_delay);
    _delay = 0;
    _isSetUp = false;
    _paused = false;
    _isNewbie = false;
    _currentStep = 0;
    _nextStep = 1;
    _fightGuideID = 0;
    _cfg.clear();
    _finishedGroupID.clear();
    _finishList.clear();
    _sequenceArray.clear();
    _dataArray.clear();
    _memberMap.clear();
}

// Hands out a copy, so the caller's row stays valid when steps are inserted. A number outside 1 to
// the queue's length gives nothing.
std::optional<Json> GuideManager::getStepData(int index) const {
    if (index < 1 || index > static_cast<int>(_dataArray.size())) return std::nullopt;
    return _dataArray[static_cast<size_t>(index - 1)];
}

std::optional<Json> GuideManager::getCurData() const { return getStepData(_currentStep); }

// Appends rows as they are, without the camp's variants, and starts nothing. Entries that are no
// objects are skipped.
void GuideManager::queueSteps(const Json& rows) {
    if (!rows.is_array()) return;
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        // Such a row may name its node as `target`; only when that gives no text does the `name`
        // field count.
        _sequenceArray.push_back(JsonField::textOr(row, "target", JsonField::textOr(row, "name", "")));
        _dataArray.push_back(row);
    }
}

// Inserts the rows of a type right behind the current step and ahead of everything still to come,
// in their own order. Steps up to the current one keep their numbers, which _finishList and the
// delayed callbacks rely on.
void GuideManager::pushFront(int condType, const std::set<int64_t>& leaveOut) {
    // The current step's number, counted from 1, is also the index just behind it: with step 3 of
    // 8 current, the new rows become steps 4, 5 and so on. Before the first step it is 0, the
    // front of the queue.
    auto at = static_cast<size_t>(std::clamp(_currentStep, 0, static_cast<int>(_dataArray.size())));
    for (const auto& row : group(condType)) {
        if (leaveOut.count(whole(row, "ID"))) continue;
        Json copy = modifyVo(row);
        _sequenceArray.insert(_sequenceArray.begin() + static_cast<std::ptrdiff_t>(at),
                              JsonField::textOr(copy, "name", ""));
        _dataArray.insert(_dataArray.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
        ++at;
    }
}

// Queues the rows for the new level. It starts nothing itself: the rows run when nextStep or a
// registration reaches them.
void GuideManager::onLevelupHandler(const Json& levelEvent) {
    // Before set-up the groups are not loaded: nothing to insert.
    if (!_enabled || !_isSetUp || !levelEvent.is_array() || levelEvent.empty()) return;
    // Only the first entry of the event is read. A level that cannot be read becomes -1.
    const int64_t level = JsonField::wholeOr(levelEvent.front(), "level", -1);
    // Each insertion goes right after the current step, so the last made comes first.
    std::vector<Json> rows;
    for (const auto& row : group(1))
        if (whole(row, "condParam") == level) rows.push_back(row);
    auto at = static_cast<size_t>(std::clamp(_currentStep, 0, static_cast<int>(_dataArray.size())));
    for (const auto& row : rows) {
        Json copy = modifyVo(row);
        _sequenceArray.insert(_sequenceArray.begin() + static_cast<std::ptrdiff_t>(at),
                              JsonField::textOr(copy, "name", ""));
        _dataArray.insert(_dataArray.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
        ++at;
    }
    // An empty group's parameter is -1, the same as an unreadable level, so the group is tested
    // for rows before the two are compared.
    if (!group(4).empty() && level == groupParam(4)) pushFront(4);
    if (!group(9).empty() && level == groupParam(9)) {
        const Holdings holy = isHolyComposeAvaliable();
        if (holy.both) pushFront(9, holy.first ? kHolyLeaveOut : std::set<int64_t>{});
    }
}

// Looks through the dropped items for one that begins an equipment or pet tutorial, and starts it
// if its group is not finished.
void GuideManager::onDropDataHandler(const Json& drops) {
    if (!_enabled || !_isSetUp || !drops.is_array()) return;
    for (const auto& drop : drops) {
        const int64_t id = JsonField::wholeOr(drop, "id", -1);
        // Group 6 goes in first and group 5 second, at the same place, so group 5 plays first and
        // group 6 follows it.
        if (!group(5).empty() && id == groupParam(5) && !(g_equipManager && g_equipManager->isEquipListOwned()) &&
            !isGroupFinished(5)) {
            pushFront(6);
            pushFront(5);
            // The number stays the same but the queue has changed, so this runs the row that now
            // stands there. With step 3 finished and step 4 next, that is the first inserted row.
            nextStep(_nextStep);
        }
        if (!group(7).empty() && id == groupParam(7) && !isGroupFinished(7)) {
            pushFront(7);
            nextStep(_nextStep);
        }
    }
}

void GuideManager::onLevelFightHandler(const Json&) {}

// The counterpart of the group 6 case in setUp for a game already running: with the stored flag at
// 1 and the group not finished, its rows go behind the current step and the tutorial moves on to
// them.
void GuideManager::checkInsertCfg6() {
    if (!_enabled || !_isSetUp || group(6).empty()) return;
    if (failureFlag() == 1 && !isGroupFinished(6)) {
        pushFront(6);
        nextStep(_nextStep);
    }
}

// Saves the current step on the server at once if it is a key step, instead of leaving its id to
// markFinished. It neither finishes the step nor moves on.
void GuideManager::checkSaveKeyStep() {
    auto row = getCurData();
    if (!row || whole(*row, "keyStep") != 1 || !g_svrManager) return;
    // The reply says nothing the tutorial needs.
    g_svrManager->s_httpRequest("finishStep", {}, Json{{"guide", whole(*row, "ID")}});
}
