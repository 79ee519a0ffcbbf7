#pragma once
// Runs timed callbacks on the main loop's clock: global schedules (owned by their
// registration, or named by an id to cancel them), schedules and per-frame updates
// bound to a node, and one-shot delays.
//
// Rules:
// - A schedule with interval i and delay d first fires after d seconds (after i when d
//   is 0), then every i seconds; interval 0 fires every frame. `repeat` counts the extra
//   firings after the first (REPEAT_FOREVER: no end). A negative or NaN interval or delay
//   counts as 0.
// - It fires at most once per frame; a schedule made with catchUp fires as many times as
//   the frame's time covers. A late frame keeps the phase of the schedule.
// - An entry added during an update first runs in the next update; a delay of 0 runs in
//   the first update after it was made.
// - The callback receives the time since its previous firing (the frame's dt for
//   per-frame entries).
// - Node-bound entries stop while their node is paused (off the stage) and are removed
//   when the node is cleaned up or destroyed.
// - Adding, removing or cancelling entries from inside a callback is safe.
// - Per-frame node updates run first (lowest priority first), then the timed entries in
//   the order they were made.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Registration.h"

namespace platform {

class Node;
class Scheduler;

using ScheduleId = uint64_t;  // 0 is no schedule

class Scheduler {
public:
    static constexpr int REPEAT_FOREVER = -1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs one frame of dt seconds (scaled by the time scale).
    void update(float dt);
    // Multiplies every dt; a negative or NaN scale counts as 0.
    void setTimeScale(float scale);
    float getTimeScale() const { return _timeScale; }

    // ---- global ----
    // Global entries live while their registration does (or until they run out).
    Registration schedule(std::function<void(float)> callback, float interval, int repeat = REPEAT_FOREVER,
                          float delay = 0, bool catchUp = false);
    // Runs the callback once after `seconds`; the entry is gone before the callback runs.
    Registration performWithDelayGlobal(std::function<void()> callback, float seconds);
    // The same entries named by their id, for callers that hand the id on and cancel
    // with unschedule(id); they stay until they run out or are cancelled.
    [[nodiscard]] ScheduleId scheduleEntry(std::function<void(float)> callback, float interval,
                                           int repeat = REPEAT_FOREVER, float delay = 0, bool catchUp = false);
    [[nodiscard]] ScheduleId performWithDelayGlobalEntry(std::function<void()> callback, float seconds);
    void unschedule(ScheduleId id);
    bool isScheduled(ScheduleId id) const;

    // ---- bound to a node ----
    // `paused` is the node's state when it has no entries yet; a node that has some keeps
    // the state they share. A non-empty key replaces the target's earlier entry of the
    // same key.
    ScheduleId schedule(Node* target, const std::string& key, std::function<void(float)> callback, float interval,
                        int repeat, float delay, bool paused);
    // Runs the callback once after `delay` unless the node goes first or it is cancelled.
    ScheduleId performWithDelay(Node* target, std::function<void()> callback, float delay, bool paused);
    void unschedule(const std::string& key, const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    // Calls target->update(dt) every frame.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(const Node* target);
    void unscheduleAllForTarget(const Node* target);
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void unscheduleAll();
    // Entries still scheduled (global and bound).
    size_t getScheduleCount() const { return _byId.size(); }

private:
    struct Entry;
    struct Target {
        bool paused = false;
        std::vector<Entry*> entries;
    };

    ScheduleId add(std::unique_ptr<Entry> entry, bool paused);
    void remove(Entry* entry);
    void tick(Entry& entry, float dt);
    bool entryPaused(const Entry& entry) const;
    void purge();
    void mergePending();

    std::vector<std::unique_ptr<Entry>> _updates;  // sorted by priority, then arrival
    std::vector<std::unique_ptr<Entry>> _timers;   // arrival order
    std::vector<std::unique_ptr<Entry>> _pending;  // added during an update
    std::unordered_map<ScheduleId, Entry*> _byId;
    std::unordered_map<const Node*, Target> _targets;
    bool _updating = false;
    bool _needsPurge = false;
    int _batch = 0;  // inside a batch removal: entries are only marked
    float _timeScale = 1;
    std::shared_ptr<Registration::Core> _registrations;
};

}  // namespace platform
