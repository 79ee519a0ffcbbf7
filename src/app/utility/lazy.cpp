#include "app/utility/lazy.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "engine/DebugLog.h"
#include "managers/SvrManager.h"
#include "platform/core/Clock.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"

namespace {

lazy::ServerTimeSource& serverTimeSource() {
    static lazy::ServerTimeSource source;
    return source;
}

// A duration as whole seconds: a fraction dropped, a negative or NaN duration as 0.
int64_t wholeSeconds(double seconds) {
    if (!(seconds > 0)) return 0;
    if (seconds >= 9.2e18) return INT64_MAX;
    return static_cast<int64_t>(std::floor(seconds));
}

std::string twoDigits(int64_t value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(value));
    return buf;
}

int64_t secondsOfDay(int64_t t) {
    const platform::LocalDate d = platform::LocalTime::fromEpoch(t);
    return d.hour * 3600 + d.minute * 60 + d.second;
}

}  // namespace

// ---------------------------------------------------------------- delays

platform::ScheduleId lazy::delayCall(double delay, std::function<void()> fn) {
    if (!(delay > 0)) {
        if (fn) fn();
        return 0;
    }
    if (!fn) return 0;
    auto& scheduler = platform::Director::getInstance().getScheduler();
    return scheduler.performWithDelayGlobalEntry(std::move(fn), static_cast<float>(delay));
}

void lazy::unDelayCall(platform::ScheduleId handle) {
    if (handle == 0) return;
    if (auto* director = platform::Director::current()) director->getScheduler().unschedule(handle);
}

void lazy::delayTime(const std::shared_ptr<platform::Node>& node, double delay, std::function<void()> fn) {
    if (!node || !fn) return;
    const float seconds = delay > 0 ? static_cast<float>(delay) : 0.0f;
    node->runAction(platform::Sequence::create(
        {platform::DelayTime::create(seconds), platform::CallFunc::create(std::move(fn))}));
}

// ---------------------------------------------------------------- durations

std::optional<std::string> lazy::formatclock(double seconds, int form, int style) {
    const int64_t s = wholeSeconds(seconds);
    if (form == 1) return twoDigits(s);
    if (form < 1 || form > 4 || (style != 0 && style != 1)) return std::nullopt;

    std::vector<int64_t> fields;
    if (form == 2) {
        fields = {s / 60, s % 60};
    } else if (form == 3) {
        fields = {s / 3600, s % 3600 / 60, s % 60};
    } else {
        fields = {s / 86400, s % 86400 / 3600, s % 86400 % 3600 / 60, s % 60};
    }
    if (style == 1) {
        std::vector<TextArg> args(fields.begin(), fields.end());
        return text(200079 + (form - 2), args);
    }
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ':';
        out += twoDigits(fields[i]);
    }
    return out;
}

std::optional<std::string> lazy::getOfflineFormatString(double seconds) {
    struct Unit {
        int64_t seconds;
        int64_t textId;
    };
    static constexpr std::array<Unit, 6> kUnits = {{{31536000, 200189},
                                                   {2592000, 200190},
                                                   {604800, 200191},
                                                   {86400, 200192},
                                                   {3600, 200193},
                                                   {60, 200194}}};
    const int64_t s = wholeSeconds(seconds);
    for (const Unit& unit : kUnits)
        if (s >= unit.seconds) return text(unit.textId, {TextArg(s / unit.seconds)});
    return std::nullopt;
}

bool lazy::isPlayerOffline(double seconds) { return seconds >= 300; }

// ---------------------------------------------------------------- points in time

std::string lazy::stamp(double milliseconds) {
    // Beyond the years a calendar can show, the epoch stands in.
    double seconds = std::floor(milliseconds / 1000);
    if (!(std::fabs(seconds) < 1e15)) seconds = 0;
    return platform::LocalTime::strftime("%Y/%m/%d  %H:%M:%S", static_cast<int64_t>(seconds));
}

int64_t lazy::getIntervalDay(int64_t t1, int64_t t2) {
    return std::llabs(platform::LocalTime::civilDaysBetween(t1, t2));
}

int64_t lazy::getInterval(double t1, double t2) {
    const double periods = std::floor(std::fabs(t1 - t2) / 86400);
    if (std::isnan(periods)) return 0;
    return periods >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(periods);
}

std::optional<int64_t> lazy::getInterval(std::string_view t1, std::string_view t2) {
    auto a = TextFormat::readNumber(t1), b = TextFormat::readNumber(t2);
    if (!a || !b) return std::nullopt;
    return getInterval(*a, *b);
}

std::string lazy::awardCenterFormatTime(int64_t t1, int64_t t2) {
    if (t1 > t2) return text(200086);
    if (int64_t days = getIntervalDay(t1, t2); days > 0) return text(200083, {TextArg(days)});
    if (int64_t hours = (t2 - t1) / 3600; hours > 0) return text(200084, {TextArg(hours)});
    if (int64_t minutes = (t2 - t1) / 60; minutes > 0) return text(200085, {TextArg(minutes)});
    return text(200086);
}

std::string lazy::baseInfoFormatTime(int64_t t1, int64_t t2) {
    std::string clock = platform::LocalTime::strftime("%H:%M", t2);
    return getIntervalDay(t1, t2) > 0 ? text(200087) + clock : clock;
}

std::string lazy::getActivityFormatTime(std::string_view value) {
    auto piece = [&](size_t from, size_t count) {
        return TextArg(from < value.size() ? std::string(value.substr(from, count)) : std::string());
    };
    return text(200082, {piece(0, 4), piece(4, 2), piece(6, 2), piece(8, 2)});
}

std::string lazy::getActivityFormatTime(int64_t value) { return getActivityFormatTime(std::to_string(value)); }

std::pair<int64_t, int64_t> lazy::getGuildShowLeftTime() {
    const int64_t passed = secondsOfDay(nowServerTime());
    return {79200 - passed, 86400 - passed};
}

bool lazy::isInTodayTimeSlot(int64_t t, double fromHour, double toHour) {
    if (platform::LocalTime::civilDaysBetween(t, nowServerTime()) != 0) return false;
    const platform::LocalDate d = platform::LocalTime::fromEpoch(t);
    const double hours = d.hour + d.minute / 60.0 + d.second / 3600.0;
    return hours >= fromHour && hours <= toHour;
}

void lazy::setServerTimeSource(ServerTimeSource source) { serverTimeSource() = std::move(source); }

int64_t lazy::nowServerTime() {
    if (const auto& source = serverTimeSource()) return source();
    if (g_svrManager) return g_svrManager->getNowServerTime();
    return static_cast<int64_t>(std::floor(platform::SystemClock::current().epochSeconds()));
}

// ---------------------------------------------------------------- numbers

std::string lazy::intToString(double value, double threshold) {
    if (!std::isfinite(value)) value = 0;
    if (value < threshold) return TextFormat::numberText(value);
    return text(200088, {TextArg(TextFormat::numberText(std::floor(value / 10000)))});
}

std::string lazy::intToString(std::string_view value, double threshold) {
    return intToString(TextFormat::readNumber(value).value_or(0), threshold);
}

std::string lazy::intToChineseNumeral(int64_t n) {
    if (n < 0 || n > 99) {
        DebugLog::log("intToChineseNumeral: no numeral for", n);
        return {};
    }
    const int tens = static_cast<int>(n / 10), units = static_cast<int>(n % 10);
    std::string out;
    if (tens > 1) out += NUM_CHINESE[tens];
    if (tens > 0) out += NUM_CHINESE[10];
    if (units != 0) out += NUM_CHINESE[units];
    return out;
}

std::string lazy::text(int64_t id, const std::vector<TextArg>& args) {
    if (!g_clientDB) {
        DebugLog::log("lazy: no configuration store for text", id);
        return {};
    }
    return g_clientDB->getTextByID(id, args);
}
