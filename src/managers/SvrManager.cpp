#include "managers/SvrManager.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/WholeNumber.h"

std::unique_ptr<SvrManager> g_svrManager;

SvrManager::SvrManager() = default;
SvrManager::~SvrManager() = default;

void SvrManager::setServerTime(int64_t serverTime) {
    _lastServerTime = platform::WholeNumber::saturate(serverTime);
    _localTimestamp = platform::SystemClock::current().epochSeconds();
}

int64_t SvrManager::getLastServerTime() const {
    if (_lastServerTime) return *_lastServerTime;
    return static_cast<int64_t>(std::floor(platform::SystemClock::current().epochSeconds()));
}

int64_t SvrManager::getNowServerTime() const {
    double now = platform::SystemClock::current().epochSeconds();
    if (!_lastServerTime) return static_cast<int64_t>(std::floor(now));
    // The sum with the local seconds stops at the range's edge too.
    return platform::WholeNumber::add(*_lastServerTime, static_cast<int64_t>(std::floor(now - _localTimestamp)));
}
