#pragma once
// The tutorial, `g_guideManager`. Views tell it of their guided widgets (register) and
// that the player did the guided action (nextStep); both are harmless whatever the
// tutorial's state. This is the part the views call so far, over a manager that has no
// tutorial loaded: nothing is set up, so registrations are not recorded and the queue of
// steps is empty. Loading the guide table, the steps themselves and the reports to the
// server come with the tutorial subsystem.
#include <optional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace platform {
class Node;
}

class GuideManager {
public:
    GuideManager();
    ~GuideManager();

    // The tutorial's build switch: on.
    bool isEnabled() const { return true; }
    bool isSetUp() const { return _isSetUp; }
    // True once the pending step lies past the end of the queue.
    bool isFinished() const { return _nextStep > static_cast<int>(_sequenceArray.size()); }

    // Records the widget of a target name; before set-up (or without a node) nothing is
    // recorded.
    void register_(const std::string& name, const std::shared_ptr<platform::Node>& node);
    void unregister(const std::string& name);
    // True while the current step is a battle step (dialogue type 1, 2 or 4); no step is
    // loaded yet, so none is.
    bool isFighting() const { return false; }
    // After a defeat on map 8 (the local key "isInsertCfg6_" + role id at 1) the group
    // of the idle battle's speed reward is put first while it is not finished. With no
    // tutorial groups loaded there is no group to insert: it reports false.
    bool checkInsertCfg6() { return false; }

    // The guided action was done: moves to the step after the current one (or to `step`
    // when it is 1 or more). With an empty queue it stops at once: the tutorial is finished.
    void nextStep(int step = 0);
    // Forgets the tutorial of an earlier login: not set up, no step done, no targets.
    void uninstall();

    // The queued guide row at `index` (from 1); nothing outside the queue.
    std::optional<platform::Json> getStepData(int index) const;
    // Queues guide rows in order, each with its target name (`target`), as the set-up
    // queues the steps still to do; the tutorial is not finished while one waits.
    void queueSteps(const platform::Json& rows);

    int getCurrentStep() const { return _currentStep; }
    int getNextStep() const { return _nextStep; }

    // The fight step waiting for the next battle: the battle takes it when it starts and
    // the id is handed over once (reading it clears it).
    void setFightGuideID(int64_t id) { _fightGuideID = id; }
    int64_t getFightGuideID() {
        const int64_t id = _fightGuideID;
        _fightGuideID = 0;
        return id;
    }

private:
    bool _isSetUp = false;
    int _currentStep = 0;
    int _nextStep = 1;
    int64_t _fightGuideID = 0;
    std::vector<std::string> _sequenceArray;
    std::vector<platform::Json> _dataArray;  // the guide rows, beside their target names
    std::map<std::string, std::weak_ptr<platform::Node>> _memberMap;
};

extern std::unique_ptr<GuideManager> g_guideManager;
