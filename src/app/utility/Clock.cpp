#include "app/utility/Clock.h"

#include <exception>
#include <vector>

#include "engine/DebugLog.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

std::shared_ptr<Clock> g_clock;

Clock::Table& Clock::table() {
    static Table entries;
    return entries;
}

Clock::Clock() {
    _tick = platform::Director::getInstance().getScheduler().schedule([](float) { tick(); }, 1.0f);
}

Clock::~Clock() = default;

void Clock::addTimeFunc(std::string_view key, TimeFunc fn) {
    auto& entries = table();
    auto it = entries.find(key);
    if (it != entries.end()) {
        DebugLog::log("当前定时器", key, "已更新");
        it->second = std::make_shared<TimeFunc>(std::move(fn));
        return;
    }
    entries.emplace(std::string(key), std::make_shared<TimeFunc>(std::move(fn)));
}

void Clock::removeTimeFunc(std::string_view key) {
    auto& entries = table();
    if (auto it = entries.find(key); it != entries.end()) entries.erase(it);
}

bool Clock::getKeyIsExist(std::string_view key) {
    const auto& entries = table();
    auto it = entries.find(key);
    return it != entries.end() && it->second && *it->second;
}

void Clock::tick() {
    // The entries as the tick begins; each is called only while the table still holds it,
    // so removing or replacing entries from inside a call is safe.
    std::vector<std::pair<std::string, std::shared_ptr<TimeFunc>>> due(table().begin(), table().end());
    for (auto& [key, fn] : due) {
        auto current = table().find(key);
        if (current == table().end() || current->second != fn) continue;
        bool failed = false;
        try {
            if (*fn) (*fn)();
        } catch (...) {
            failed = true;
        }
        if (!failed) continue;
        DebugLog::log("计时器中方法:", key, "捕获到异常,从计时器删除");
        // Removed only if the failing function is still the one under its key.
        current = table().find(key);
        if (current != table().end() && current->second == fn) table().erase(current);
    }
}
