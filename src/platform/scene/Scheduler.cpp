#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

namespace {

// Frames add up float steps; a firing due within this margin is due now, so that 30
// steps of 1/60 s reach a 0.5 s interval on the 30th frame.
constexpr double kTimeEpsilon = 1e-5;
// A catch-up entry with an absurdly small interval must not stall the frame.
constexpr int kMaxFiringsPerFrame = 1000;

ScheduleId s_nextId = 1;

double seconds(float s) { return s > 0 && std::isfinite(s) ? s : 0.0; }

}  // namespace

struct Scheduler::Entry {
    ScheduleId id = 0;
    Node* target = nullptr;  // null: global
    std::string key;
    std::function<void(float)> callback;
    double interval = 0;
    double delay = 0;
    int repeat = REPEAT_FOREVER;
    bool catchUp = false;
    bool isUpdate = false;
    int priority = 0;
    uint64_t fired = 0;
    double elapsed = 0;
    bool removed = false;
};

// ---------------------------------------------------------------- scheduler

Scheduler::Scheduler()
    : _registrations(Registration::makeCore([this](uint64_t id) { unschedule(id); },
                                            [this](uint64_t id) { return isScheduled(id); })) {}

Scheduler::~Scheduler() {
    _registrations.reset();
    // Callbacks may hold nodes; dropping them may run node destructors that call back in.
    // Settle our own state first, then let the callbacks go.
    unscheduleAll();
}

void Scheduler::setTimeScale(float scale) { _timeScale = scale > 0 && std::isfinite(scale) ? scale : 0.f; }

ScheduleId Scheduler::add(std::unique_ptr<Entry> entry, bool paused) {
    entry->id = s_nextId++;
    Entry* e = entry.get();
    _byId[e->id] = e;
    if (e->target) {
        // A target that already has entries keeps its pause state: it follows the node
        // (pauseTarget, resumeTarget), and one new entry must not wake or stop the others.
        auto [it, fresh] = _targets.try_emplace(e->target);
        if (fresh) it->second.paused = paused;
        it->second.entries.push_back(e);
    }
    if (_updating) {
        _pending.push_back(std::move(entry));
    } else if (e->isUpdate) {
        auto pos = std::upper_bound(_updates.begin(), _updates.end(), e->priority,
                                    [](int p, const std::unique_ptr<Entry>& x) { return p < x->priority; });
        _updates.insert(pos, std::move(entry));
    } else {
        _timers.push_back(std::move(entry));
    }
    return e->id;
}

void Scheduler::remove(Entry* e) {
    if (e->removed) return;
    e->removed = true;
    _needsPurge = true;
    _byId.erase(e->id);
    if (e->target) {
        auto it = _targets.find(e->target);
        if (it != _targets.end()) {
            auto& list = it->second.entries;
            list.erase(std::remove(list.begin(), list.end(), e), list.end());
            if (list.empty()) _targets.erase(it);
        }
    }
    purge();
}

void Scheduler::purge() {
    if (!_needsPurge || _updating || _batch > 0) return;
    _needsPurge = false;
    // Move the dead entries out before destroying them: their callbacks may own nodes
    // whose destructors unschedule more entries.
    std::vector<std::unique_ptr<Entry>> dead;
    auto sweep = [&dead](std::vector<std::unique_ptr<Entry>>& list) {
        auto keep = std::stable_partition(list.begin(), list.end(), [](const auto& e) { return !e->removed; });
        for (auto it = keep; it != list.end(); ++it) dead.push_back(std::move(*it));
        list.erase(keep, list.end());
    };
    sweep(_updates);
    sweep(_timers);
    sweep(_pending);
    dead.clear();
}

void Scheduler::mergePending() {
    std::vector<std::unique_ptr<Entry>> pending;
    pending.swap(_pending);
    for (auto& entry : pending) {
        if (entry->isUpdate) {
            auto pos = std::upper_bound(_updates.begin(), _updates.end(), entry->priority,
                                        [](int p, const std::unique_ptr<Entry>& x) { return p < x->priority; });
            _updates.insert(pos, std::move(entry));
        } else {
            _timers.push_back(std::move(entry));
        }
    }
}

bool Scheduler::entryPaused(const Entry& e) const {
    if (!e.target) return false;
    auto it = _targets.find(e.target);
    return it != _targets.end() && it->second.paused;
}

void Scheduler::update(float dt) {
    if (_updating) return;  // a callback that runs the loop again does nothing
    float scaled = static_cast<float>(seconds(dt)) * _timeScale;
    _updating = true;
    // Entries added from now on wait in _pending, so these lists keep their size and
    // their elements keep their addresses while callbacks run.
    for (size_t i = 0, n = _updates.size(); i < n; ++i) {
        Entry& e = *_updates[i];
        if (e.removed || entryPaused(e)) continue;
        e.callback(scaled);
    }
    for (size_t i = 0, n = _timers.size(); i < n; ++i) {
        Entry& e = *_timers[i];
        if (e.removed || entryPaused(e)) continue;
        tick(e, scaled);
    }
    _updating = false;
    mergePending();
    purge();
}

void Scheduler::tick(Entry& e, float dt) {
    e.elapsed += dt;
    for (int n = 0; n < kMaxFiringsPerFrame; ++n) {
        const bool first = e.fired == 0;
        const double due = first && e.delay > 0 ? e.delay : e.interval;
        if (e.elapsed + kTimeEpsilon < due) return;
        const double since = e.elapsed;
        e.elapsed = std::max(0.0, e.elapsed - due);
        ++e.fired;
        const bool last = e.repeat >= 0 && e.fired > static_cast<uint64_t>(e.repeat);
        // A finished entry is gone before its callback runs: the callback may schedule
        // anew under the same key, and cancelling it from inside does nothing.
        if (last) remove(&e);
        e.callback(static_cast<float>(first || !e.catchUp ? since : due));
        if (e.removed) return;
        if (e.interval <= 0) {
            e.elapsed = 0;  // every frame, once
            return;
        }
        if (!e.catchUp) {
            // A late frame drops the firings it missed but keeps the phase.
            if (e.elapsed >= e.interval) e.elapsed = std::fmod(e.elapsed, e.interval);
            return;
        }
    }
    if (e.interval > 0) e.elapsed = std::fmod(e.elapsed, e.interval);
}

// ---------------------------------------------------------------- global

Registration Scheduler::schedule(std::function<void(float)> callback, float interval, int repeat, float delay,
                                 bool catchUp) {
    ScheduleId id = scheduleEntry(std::move(callback), interval, repeat, delay, catchUp);
    return id ? Registration(_registrations, id) : Registration();
}

Registration Scheduler::performWithDelayGlobal(std::function<void()> callback, float seconds) {
    ScheduleId id = performWithDelayGlobalEntry(std::move(callback), seconds);
    return id ? Registration(_registrations, id) : Registration();
}

ScheduleId Scheduler::scheduleEntry(std::function<void(float)> callback, float interval, int repeat, float delay,
                                    bool catchUp) {
    if (!callback) return 0;
    auto e = std::make_unique<Entry>();
    e->callback = std::move(callback);
    e->interval = seconds(interval);
    e->delay = seconds(delay);
    e->repeat = repeat < 0 ? REPEAT_FOREVER : repeat;
    e->catchUp = catchUp;
    return add(std::move(e), false);
}

ScheduleId Scheduler::performWithDelayGlobalEntry(std::function<void()> callback, float delay) {
    if (!callback) return 0;
    return scheduleEntry([cb = std::move(callback)](float) { cb(); }, 0, 0, delay);
}

void Scheduler::unschedule(ScheduleId id) {
    auto it = _byId.find(id);
    if (it != _byId.end()) remove(it->second);
}

bool Scheduler::isScheduled(ScheduleId id) const { return _byId.count(id) != 0; }

// ---------------------------------------------------------------- bound to a node

ScheduleId Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> callback,
                               float interval, int repeat, float delay, bool paused) {
    if (!target || !callback) return 0;
    if (!key.empty()) unschedule(key, target);
    auto e = std::make_unique<Entry>();
    e->target = target;
    e->key = key;
    e->callback = std::move(callback);
    e->interval = seconds(interval);
    e->delay = seconds(delay);
    e->repeat = repeat < 0 ? REPEAT_FOREVER : repeat;
    return add(std::move(e), paused);
}

ScheduleId Scheduler::performWithDelay(Node* target, std::function<void()> callback, float delay, bool paused) {
    if (!callback) return 0;
    return schedule(target, "", [cb = std::move(callback)](float) { cb(); }, 0, 0, delay, paused);
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    for (Entry* e : it->second.entries) {
        if (!e->isUpdate && e->key == key) {
            remove(e);  // may erase the target record: stop here
            return;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    auto it = _targets.find(target);
    if (it == _targets.end()) return false;
    for (const Entry* e : it->second.entries)
        if (!e->isUpdate && e->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    unscheduleUpdate(target);
    auto e = std::make_unique<Entry>();
    e->target = target;
    e->isUpdate = true;
    e->priority = priority;
    e->callback = [target](float dt) { target->update(dt); };
    add(std::move(e), paused);
}

void Scheduler::unscheduleUpdate(const Node* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    for (Entry* e : it->second.entries) {
        if (e->isUpdate) {
            remove(e);
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    // Marking does not destroy anything, so the pointers stay good until the purge.
    std::vector<Entry*> entries = it->second.entries;
    ++_batch;
    for (Entry* e : entries) remove(e);
    --_batch;
    purge();
}

void Scheduler::pauseTarget(const Node* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const Node* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Node* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.paused;
}

void Scheduler::unscheduleAll() {
    std::vector<Entry*> all;
    all.reserve(_byId.size());
    for (auto& [id, e] : _byId) all.push_back(e);
    ++_batch;
    for (Entry* e : all) remove(e);
    --_batch;
    purge();
}

}  // namespace platform
