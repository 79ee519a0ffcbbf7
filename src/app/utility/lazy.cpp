/*
 * Gathers small helpers: delayed calls, durations and dates as text, number formatting, floating
 * banners and numbers, endless effects, layout lookups and URL escaping. Texts with an id come
 * from the client database through text, and whatever depends on the current time asks
 * nowServerTime. Three function-local slots hold replaceable hooks for server time, rich text and
 * view binding; they start empty, and the first two have a fallback while the view binder has to
 * be installed before createNodeFromNode_ccs works. Effects are actions run on a node, whereas
 * delayCall and schLabel use the director's scheduler and return its handle.
 */
#include "app/utility/lazy.h"

#include <array>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "engine/DebugLog.h"
#include "managers/GAudioManager.h"
#include "managers/SvrManager.h"
#include "platform/core/Clock.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/crypto/Hex.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace {

// The one slot for the time override, built on first use. It starts empty, which nowServerTime
// reads as no override.
lazy::ServerTimeSource& serverTimeSource() {
    static lazy::ServerTimeSource source;
    return source;
}

// A duration as whole seconds: a fraction dropped, a negative or NaN duration as 0.
int64_t wholeSeconds(double seconds) {
    // Written as a negated comparison because NaN compares false with everything and so lands here
    // too.
    if (!(seconds > 0)) return 0;
    // Casting a double beyond the int64_t range is undefined, so values close to the limit of
    // about 9.22e18 are capped before the cast.
    if (seconds >= 9.2e18) return INT64_MAX;
    return static_cast<int64_t>(std::floor(seconds));
}

// Two digits is the least width, not a limit: 7 gives 07 and 125 gives 125.
std::string twoDigits(int64_t value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(value));
    return buf;
}

// Seconds since midnight by the clock of LocalTime, so 01:02:03 gives 3723.
int64_t secondsOfDay(int64_t t) {
    const platform::LocalDate d = platform::LocalTime::fromEpoch(t);
    return d.hour * 3600 + d.minute * 60 + d.second;
}

}  // namespace

// ---------------------------------------------------------------- delays

platform::ScheduleId lazy::delayCall(double delay, std::function<void()> fn) {
    // A zero, negative or NaN delay runs the function at once, before this call returns. The
    // handle 0 then means that nothing is pending.
    if (!(delay > 0)) {
        if (fn) fn();
        return 0;
    }
    if (!fn) return 0;
    auto& scheduler = platform::Director::getInstance().getScheduler();
    return scheduler.performWithDelayGlobalEntry(std::move(fn), static_cast<float>(delay));
}

void lazy::unDelayCall(platform::ScheduleId handle) {
    // 0 is what delayCall returns when it scheduled nothing, so its result can be passed here
    // unchecked.
    if (handle == 0) return;
    // Goes through current(), which may be null, and not getInstance(): without a director there
    // is no scheduler to cancel on.
    if (auto* director = platform::Director::current()) director->getScheduler().unschedule(handle);
}

void lazy::delayTime(const std::shared_ptr<platform::Node>& node, double delay, std::function<void()> fn) {
    if (!node || !fn) return;
    // Unlike delayCall, a delay of zero or less is not run directly: it becomes a zero-length
    // action on the node, so the function still waits for the node's actions to run. No handle is
    // returned.
    const float seconds = delay > 0 ? static_cast<float>(delay) : 0.0f;
    node->runAction(platform::Sequence::create(
        {platform::DelayTime::create(seconds), platform::CallFunc::create(std::move(fn))}));
}

// ---------------------------------------------------------------- durations

std::optional<std::string> lazy::formatclock(double seconds, int form, int style) {
    const int64_t s = wholeSeconds(seconds);
    // Form 1 is the bare count of seconds and returns before the style is checked, so an unknown
    // style is accepted here and rejected for the other forms.
    if (form == 1) return twoDigits(s);
    if (form < 1 || form > 4 || (style != 0 && style != 1)) return std::nullopt;

    // The leading field is not wrapped, so it takes whatever the smaller ones leave: 3725 seconds
    // is 62:05 in form 2 and 01:02:05 in form 3, and 90061 seconds is 01:01:01:01 in form 4.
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
        // Forms 2, 3 and 4 use the consecutive ids 200079, 200080 and 200081, whose texts receive
        // two, three and four numbers in that order.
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
    // Must stay sorted from the longest unit down, as the loop takes the first one that fits. A
    // year counts as 365 days and a month as 30.
    static constexpr std::array<Unit, 6> kUnits = {{{31536000, 200189},
                                                   {2592000, 200190},
                                                   {604800, 200191},
                                                   {86400, 200192},
                                                   {3600, 200193},
                                                   {60, 200194}}};
    const int64_t s = wholeSeconds(seconds);
    // Only the largest unit is told and the rest is dropped: 100000 seconds fits 86400 once, so
    // text 200192 gets 1. Below 60 seconds no unit fits and there is no text.
    for (const Unit& unit : kUnits)
        if (s >= unit.seconds) return text(unit.textId, {TextArg(s / unit.seconds)});
    return std::nullopt;
}

// Exactly 300 seconds already counts; NaN gives false.
bool lazy::isPlayerOffline(double seconds) { return seconds >= 300; }

// ---------------------------------------------------------------- points in time

std::string lazy::stamp(double milliseconds) {
    // Beyond the years a calendar can show, the epoch stands in.
    double seconds = std::floor(milliseconds / 1000);
    // The negated test catches NaN as well as values that are too large.
    if (!(std::fabs(seconds) < 1e15)) seconds = 0;
    return platform::LocalTime::strftime("%Y/%m/%d  %H:%M:%S", static_cast<int64_t>(seconds));
}

int64_t lazy::getIntervalDay(int64_t t1, int64_t t2) {
    // Counts midnights crossed, not spans of 24 hours: from 23:59 to 00:01 the next day is 1 here
    // but 0 in getInterval. The order of the two times does not matter.
    return std::llabs(platform::LocalTime::civilDaysBetween(t1, t2));
}

int64_t lazy::getInterval(double t1, double t2) {
    const double periods = std::floor(std::fabs(t1 - t2) / 86400);
    // NaN comes from a NaN argument or from two equal infinities; a single infinity passes this
    // test and is capped on the next line.
    if (std::isnan(periods)) return 0;
    return periods >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(periods);
}

std::optional<int64_t> lazy::getInterval(std::string_view t1, std::string_view t2) {
    auto a = TextFormat::readNumber(t1), b = TextFormat::readNumber(t2);
    // One unreadable time is enough to give no result, which keeps it apart from a true interval
    // of 0.
    if (!a || !b) return std::nullopt;
    return getInterval(*a, *b);
}

std::string lazy::awardCenterFormatTime(int64_t t1, int64_t t2) {
    if (t1 > t2) return text(200086);
    // Calendar days are tested first, so ten minutes across midnight reads as one day. Hours and
    // minutes are reached only within the same day and are rounded down: 5400 seconds gives 1
    // hour.
    if (int64_t days = getIntervalDay(t1, t2); days > 0) return text(200083, {TextArg(days)});
    if (int64_t hours = (t2 - t1) / 3600; hours > 0) return text(200084, {TextArg(hours)});
    if (int64_t minutes = (t2 - t1) / 60; minutes > 0) return text(200085, {TextArg(minutes)});
    // Less than a minute shares its text with a start that lies after the end.
    return text(200086);
}

std::string lazy::baseInfoFormatTime(int64_t t1, int64_t t2) {
    std::string clock = platform::LocalTime::strftime("%H:%M", t2);
    // The clock shown is that of t2; the text put before it appears once the two times fall on
    // different calendar days, whichever comes first.
    return getIntervalDay(t1, t2) > 0 ? text(200087) + clock : clock;
}

std::string lazy::getActivityFormatTime(std::string_view value) {
    auto piece = [&](size_t from, size_t count) {
        // substr throws when it starts past the end, so a value that is too short yields empty
        // arguments instead.
        return TextArg(from < value.size() ? std::string(value.substr(from, count)) : std::string());
    };
    // Cuts by fixed positions without checking for digits: 2024010512 gives 2024, 01, 05 and 12.
    return text(200082, {piece(0, 4), piece(4, 2), piece(6, 2), piece(8, 2)});
}

std::string lazy::getActivityFormatTime(int64_t value) { return getActivityFormatTime(std::to_string(value)); }

std::pair<int64_t, int64_t> lazy::getGuildShowLeftTime() {
    const int64_t passed = secondsOfDay(nowServerTime());
    // Seconds left until 22:00 and until midnight. At 21:00, 75600 seconds have passed and the
    // pair is 3600 and 10800; after 22:00 the first number is negative.
    return {79200 - passed, 86400 - passed};
}

bool lazy::isInTodayTimeSlot(int64_t t, double fromHour, double toHour) {
    // The time has to fall on the server's current calendar day, or no slot matches.
    if (platform::LocalTime::civilDaysBetween(t, nowServerTime()) != 0) return false;
    const platform::LocalDate d = platform::LocalTime::fromEpoch(t);
    const double hours = d.hour + d.minute / 60.0 + d.second / 3600.0;
    // Both ends belong to the slot, and hours may be fractions: 12.5 is 12:30. A slot whose start
    // is later than its end matches nothing, so one running over midnight has to be asked in two
    // parts.
    return hours >= fromHour && hours <= toHour;
}

namespace {
// Days since 1970 and seconds into the day of a time read `utcOffset` seconds east of UTC.
std::pair<int64_t, int64_t> dayAndSecond(int64_t t, int64_t utcOffset) {
    const int64_t local = t + utcOffset;
    // Integer division rounds towards zero, so times before 1970 are shifted to round down. For
    // local = -1 this gives day -1, and the second of the day becomes 86399 and not -1.
    const int64_t day = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    return {day, local - day * 86400};
}
}  // namespace

std::pair<int64_t, int64_t> lazy::getGuildShowLeftTime(int64_t utcOffset) {
    // Same countdown as the overload without an offset, but midnight is set by `utcOffset` and not
    // by the calendar of LocalTime.
    const int64_t passed = dayAndSecond(nowServerTime(), utcOffset).second;
    return {79200 - passed, 86400 - passed};
}

bool lazy::isInTodayTimeSlot(int64_t t, double fromHour, double toHour, int64_t utcOffset) {
    const auto [day, second] = dayAndSecond(t, utcOffset);
    // Both times are read with the same offset, so the day changes at the midnight of that offset.
    if (day != dayAndSecond(nowServerTime(), utcOffset).first) return false;
    const double hours = static_cast<double>(second) / 3600.0;
    return hours >= fromHour && hours <= toHour;
}

// Replaces the former source. An empty one switches the override off again.
void lazy::setServerTimeSource(ServerTimeSource source) { serverTimeSource() = std::move(source); }

int64_t lazy::nowServerTime() {
    // The installed source comes first, then the server manager, then the device clock. The choice
    // is made anew on each call, so results may jump when a better source appears.
    if (const auto& source = serverTimeSource()) return source();
    if (g_svrManager) return g_svrManager->getNowServerTime();
    return static_cast<int64_t>(std::floor(platform::SystemClock::current().epochSeconds()));
}

// ---------------------------------------------------------------- numbers

std::string lazy::intToString(double value, double threshold) {
    // NaN and the infinities are shown as 0.
    if (!std::isfinite(value)) value = 0;
    if (value < threshold) return TextFormat::numberText(value);
    // The text gets whole ten thousands, rounded down: 123456 is passed on as 12. Negative values
    // lie below any positive threshold and are then written in full.
    return text(200088, {TextArg(TextFormat::numberText(std::floor(value / 10000)))});
}

std::string lazy::intToString(std::string_view value, double threshold) {
    // Text that is no number counts as 0.
    return intToString(TextFormat::readNumber(value).value_or(0), threshold);
}

std::string lazy::intToChineseNumeral(int64_t n) {
    if (n < 0 || n > 99) {
        DebugLog::log("intToChineseNumeral: no numeral for", n);
        return {};
    }
    // The digit before the ten is written only from 20 on: 15 uses entries 10 and 5, and 23 uses
    // entries 2, 10 and 3. A units digit of 0 is left out, so 20 ends with the ten and 0 gives an
    // empty string.
    const int tens = static_cast<int>(n / 10), units = static_cast<int>(n % 10);
    std::string out;
    if (tens > 1) out += NUM_CHINESE[tens];
    if (tens > 0) out += NUM_CHINESE[10];
    if (units != 0) out += NUM_CHINESE[units];
    return out;
}

std::string lazy::text(int64_t id, const std::vector<TextArg>& args) {
    // Callers get an empty string when there is no database, so formatclock in style 1 then
    // returns an empty text and not nullopt.
    if (!g_clientDB) {
        DebugLog::log("lazy: no configuration store for text", id);
        return {};
    }
    return g_clientDB->getTextByID(id, args);
}

// ---------------------------------------------------------------- labels and buttons

namespace {

// Shared with the banners: the art of the banner background and the red dot.
constexpr const char* kBannerImage = "ui/public/public_176.png";
constexpr const char* kRedPointImage = "ui/public/public_551.png";
// Child order for flyTxt banners and flying numbers, which puts them above siblings of a lower
// order.
constexpr int kFlyOrder = 100;

lazy::RichTextMaker& richTextMaker() {
    static lazy::RichTextMaker maker;
    return maker;
}

// The text of the kinds of node a view rolls or outlines; false for any other node.
bool setNodeText(platform::Node& node, const std::string& text) {
    // The three kinds are tried one after the other by runtime type, so a new kind of text node
    // has to be added here before schLabel can write to it.
    if (auto* label = dynamic_cast<platform::Label*>(&node)) {
        label->setString(text);
        return true;
    }
    if (auto* widget = dynamic_cast<platform::ui::Text*>(&node)) {
        widget->setString(text);
        return true;
    }
    if (auto* atlas = dynamic_cast<platform::LabelAtlas*>(&node)) {
        atlas->setString(text);
        return true;
    }
    return false;
}

// Knows fewer kinds than setNodeText: a LabelAtlas gives false, which lets seekCCSNode log a
// warning.
bool outlineNodeText(platform::Node& node, platform::Color4B color, int width) {
    if (auto* label = dynamic_cast<platform::Label*>(&node)) {
        label->enableOutline(color, width);
        return true;
    }
    if (auto* widget = dynamic_cast<platform::ui::Text*>(&node)) {
        widget->enableOutline(color, width);
        return true;
    }
    return false;
}

std::shared_ptr<platform::Sequence> sequence(std::vector<platform::FiniteTimeActionPtr> steps) {
    return platform::Sequence::create(std::move(steps));
}

std::shared_ptr<platform::Spawn> spawn(std::vector<platform::FiniteTimeActionPtr> steps) {
    return platform::Spawn::create(std::move(steps));
}

// The second step has to undo the first, or the node drifts a little further with each round.
void runForever(const std::shared_ptr<platform::Node>& node, platform::FiniteTimeActionPtr first,
                platform::FiniteTimeActionPtr second) {
    if (!node) return;
    node->runAction(platform::RepeatForever::create(sequence({std::move(first), std::move(second)})));
}

}  // namespace

std::shared_ptr<platform::Label> lazy::newLabel(const std::string& text, float size) {
    return platform::Label::createWithSystemFont(text, "Arial", size);
}

// Returns the label it was given, null included, so that creating and outlining fit in one
// expression as in flyBatTxt.
std::shared_ptr<platform::Label> lazy::lineq(const std::shared_ptr<platform::Label>& label, platform::Color4B color,
                                             int width) {
    if (label) label->enableOutline(color, width);
    return label;
}

// The pressed scale is absolute and turned into a factor: 0.45 pressed with 0.5 normal gives a
// zoom of 0.9.
void lazy::scaleBtn(const std::shared_ptr<platform::ui::Widget>& button, float pressedScale, float normalScale) {
    if (!button) return;
    button->setScale(normalScale);
    button->setPressedActionEnabled(true);
    // The widget zooms by a factor of its normal scale; a normal scale of 0 has none.
    button->setZoomScale(normalScale != 0 ? pressedScale / normalScale : 1);
}

// ---------------------------------------------------------------- floating texts

void lazy::setRichTextMaker(RichTextMaker maker) { richTextMaker() = std::move(maker); }

std::shared_ptr<platform::Sprite> lazy::flyTxt(const std::shared_ptr<platform::Node>& parent, const std::string& text,
                                               float x, float y, std::optional<platform::Size> richSize, bool stay,
                                               double hold) {
    if (!parent) return nullptr;
    auto background = platform::Sprite::create(kBannerImage);
    parent->addChild(background, kFlyOrder);
    background->setPosition(x, y);
    const platform::Size box = background->getContentSize();

    std::shared_ptr<platform::Node> rich;
    // Rich text needs both a size and an installed maker. If either is missing, or the maker
    // returns null, the plain label below is used.
    if (richSize && richTextMaker()) rich = richTextMaker()(text, *richSize);
    if (rich) {
        const platform::Size laid = rich->getContentSize();
        rich->setAnchorPoint({0.5f, 0.5f});
        rich->setPosition(box.width / 2 - laid.width / 2, box.height / 2 + laid.height / 2);
        background->addChild(rich);
    } else {
        auto label = platform::Label::createWithSystemFont(text, "Arial", 24, {500, 80},
                                                           platform::TextHAlignment::Center,
                                                           platform::TextVAlignment::Center);
        label->enableOutline({0, 0, 0, 255}, 2);
        label->setPosition(box.width / 2, box.height / 2);
        background->addChild(label);
    }

    // Starts small and overshoots to 1.1 before settling at 1, which gives the pop.
    background->setScale(0.1f);
    std::vector<platform::FiniteTimeActionPtr> steps = {platform::ScaleTo::create(0.2f, 1.1f),
                                                        platform::ScaleTo::create(0.1f, 1)};
    // A banner that stays gets no removal step, so taking it away is up to the caller, who has the
    // returned sprite for that.
    if (!stay) {
        steps.push_back(platform::DelayTime::create(static_cast<float>(hold)));
        steps.push_back(platform::MoveBy::create(0.1f, {0, 20}));
        steps.push_back(platform::RemoveSelf::create());
    }
    background->runAction(sequence(std::move(steps)));
    return background;
}

std::shared_ptr<platform::Sprite> lazy::flyBatTxt(const std::shared_ptr<platform::Node>& parent,
                                                  const std::string& first, const std::string& second, float x,
                                                  float y) {
    if (!parent) return nullptr;
    auto background = platform::Sprite::create(kBannerImage);
    parent->addChild(background);
    // Starts 640 to the left and transparent; the first move brings it to x, and the last carries
    // it another 640 to the right before it is removed.
    background->setPosition(x - 640, y);
    background->setOpacity(0);

    // The callback belongs to an action that the sprite itself runs, so a strong pointer would
    // make the sprite hold itself.
    std::weak_ptr<platform::Sprite> weak = background;
    auto showParts = platform::CallFunc::create([weak, first, second] {
        auto owner = weak.lock();
        if (!owner) return;
        const platform::Size box = owner->getContentSize();
        const std::vector<std::string> parts = {first, "/", second};
        for (size_t i = 0; i < parts.size(); ++i) {
            auto label = lineq(newLabel(parts[i], 60));
            // The index less 1 gives offsets of -40, 0 and 40, which centres the slash on the
            // banner.
            label->setPosition(box.width / 2 + (static_cast<float>(i) - 1) * 40, box.height / 2);
            label->setScale(0.1f);
            label->setOpacity(0);
            owner->addChild(label);
            // Each part waits 0.1 seconds longer than the one before, so they pop in from left to
            // right.
            label->runAction(sequence({platform::DelayTime::create(0.1f * static_cast<float>(i)),
                                       spawn({platform::ScaleTo::create(0.1f, 1.1f), platform::FadeIn::create(0.1f)}),
                                       platform::ScaleTo::create(0.05f, 1), platform::DelayTime::create(1),
                                       platform::FadeOut::create(0.3f)}));
        }
    });
    // The steps run in order: the parts are created only once the banner has slid in, and removal
    // has to come last.
    background->runAction(sequence({
        spawn({platform::MoveBy::create(0.2f, {640, 0}), platform::FadeIn::create(0.2f)}),
        showParts,
        platform::DelayTime::create(1),
        spawn({platform::MoveBy::create(0.3f, {640, 0}), platform::FadeOut::create(0.3f)}),
        platform::RemoveSelf::create(),
    }));
    return background;
}

namespace {

// Fades in while growing to `endScale`, rises 70 points, waits, fades out and goes.
platform::FiniteTimeActionPtr floatUp(float endScale) {
    // Stretches all the steps together, so timing is tuned in one place; at 1.5 the whole run
    // takes 1.65 seconds.
    constexpr float pace = 1.5f;
    return sequence({spawn({platform::FadeIn::create(0.15f * pace), platform::ScaleTo::create(0.15f * pace, endScale)}),
                     platform::MoveBy::create(0.25f * pace, {0, 70}), platform::DelayTime::create(0.2f * pace),
                     platform::FadeOut::create(0.5f * pace), platform::RemoveSelf::create()});
}

}  // namespace

std::shared_ptr<platform::LabelAtlas> lazy::flyNumberAtlas(const std::shared_ptr<platform::Node>& unit, int side,
                                                           double value, float x, float y, int kind) {
    if (!unit) return nullptr;
    // The sign picks the digit strip, with 0 counted as positive. T_CRIT changes the strip only
    // for positive values, adds a badge for either sign and has no effect on 0.
    std::string digits = value >= 0 ? "ui/numbers/num_r.png" : "ui/numbers/num_g.png";
    std::string badge;
    if (kind == T_CRIT && value > 0) {
        digits = "ui/numbers/num_y.png";
        badge = "pic/battle/buffer/crit.png";
    } else if (kind == T_CRIT && value < 0) {
        badge = "pic/battle/buffer/crit2.png";
    }

    auto& random = platform::Random::current();
    // Scatters numbers so that several in a row do not cover each other exactly. This is done
    // once, before the badge is placed, so badge and number share the same point.
    x += static_cast<float>(random.random(-10, 10));
    y += static_cast<float>(random.random(-10, 10));
    // Side 1 moves left by half the unit's width less 20: a width of 100 shifts x by -30.
    if (side == 1) x += -unit->getContentSize().width / 2 + 20;

    if (!badge.empty()) {
        auto sprite = platform::Sprite::create(badge);
        unit->addChild(sprite, kFlyOrder);
        sprite->setPosition(x, y);
        // Puts the badge's bottom right corner on the shared point, so it extends to the left of
        // it.
        sprite->setAnchorPoint({1, 0});
        sprite->setOpacity(0);
        sprite->setGlobalZOrder(kFlyGlobalZ);
        sprite->runAction(floatUp(0.8f));
    }

    // ':' is the cell after '9' in the digit strip: the sign that leads the digits.
    const std::string text = ":" + TextFormat::numberText(std::fabs(value));
    // The strip is cut into cells of 31 by 40 starting at '0'. A value of -25 is written as :25,
    // since the strip, not a minus sign, shows the direction.
    auto number = platform::LabelAtlas::create(text, digits, 31, 40, '0');
    unit->addChild(number, kFlyOrder);
    number->setPosition(x, y);
    number->setOpacity(0);
    number->setGlobalZOrder(kFlyGlobalZ);
    number->runAction(floatUp(1));
    return number;
}

// Only builds the steps; the caller has to run them in this order on the node. A spawn lasts as
// long as its longest part, so the last one takes 1 second and the whole 3.2 seconds.
std::vector<std::shared_ptr<platform::FiniteTimeAction>> lazy::flyAttrLabel(float x1, float y1, float x2, float y2) {
    return {
        spawn({platform::FadeIn::create(0.2f), platform::ScaleTo::create(0.2f, 1),
               platform::MoveTo::create(0.1f, {x1, y1})}),
        platform::DelayTime::create(2),
        spawn({platform::ScaleTo::create(0.5f, 0.5f), platform::MoveTo::create(0.5f, {x2, y2}),
               platform::FadeOut::create(1)}),
        platform::RemoveSelf::create(true),
    };
}

// ---------------------------------------------------------------- rolling number

namespace {

std::string rollText(double value, bool raw) {
    return raw ? TextFormat::numberText(value) : lazy::intToString(value);
}

}  // namespace

platform::ScheduleId lazy::schLabel(const std::shared_ptr<platform::Node>& label, double from, double to) {
    return schLabel(label, from, to, RollOptions{});
}

platform::ScheduleId lazy::schLabel(const std::shared_ptr<platform::Node>& label, double from, double to,
                                    RollOptions options) {
    if (!label) return 0;
    // With NaN or an infinity the end test might never come true and the entry would tick forever.
    if (!std::isfinite(from) || !std::isfinite(to)) {
        platform::Log::warning("lazy: cannot roll from {} to {}", from, to);
        return 0;
    }
    if (from == to) {
        setNodeText(*label, rollText(from, options.raw));
        return 0;
    }
    // Aims at about 50 ticks but keeps the step at 1 or more in size, because each tick rounds up:
    // going down from 10 by 0.2 would give 10 again and never finish. From 0 to 10 therefore takes
    // 10 ticks.
    double step = (to - from) / 50;
    if (step > 0 && step < 1) step = 1;
    if (step < 0 && step > -1) step = -1;
    // A divisor that cannot be used falls back to 1, so the ticks can divide without checking.
    if (options.divisor == 0 || !std::isfinite(options.divisor)) options.divisor = 1;
    if (options.pop) label->runAction(platform::ScaleTo::create(0.3f, 1.2f));

    struct Roll {
        std::weak_ptr<platform::Node> label;
        RollOptions options;
        double current, to, step;
        int ticks = 0;
        platform::ScheduleId id = 0;
    };
    // Shared with the callback because the entry must know its own id to stop itself, and that id
    // exists only after scheduleEntry has returned. The label is held weakly, so rolling does not
    // keep it alive.
    auto roll = std::make_shared<Roll>(Roll{label, std::move(options), from, to, step});
    auto& scheduler = platform::Director::getInstance().getScheduler();
    roll->id = scheduler.scheduleEntry(
        [roll](float) {
            const RollOptions& o = roll->options;
            roll->current = std::ceil(roll->current + roll->step);
            auto target = roll->label.lock();
            if (target) setNodeText(*target, o.prefix + rollText(roll->current / o.divisor, o.raw) + o.suffix);
            // Plays on the first tick and on every tenth after it.
            if (roll->ticks++ % 10 == 0 && g_audioManager) g_audioManager->playRollNumSound(false, o.checkViews);
            // The end test depends on the direction, and reaching or passing the target both
            // count.
            const bool done = roll->step > 0 ? roll->current >= roll->to : roll->current <= roll->to;
            if (!done) return;
            if (target) {
                // Rounding can overshoot, so the exact target is written last. From 0 to 125 the
                // step is 2.5, the count goes 3, 6 and so on to 126, and this line sets it to 125.
                setNodeText(*target, o.prefix + rollText(roll->to / o.divisor, o.raw) + o.suffix);
                if (o.pop) target->runAction(platform::ScaleTo::create(0.3f, 1));
            }
            platform::Director::getInstance().getScheduler().unschedule(roll->id);
        },
        0.01f);
    return roll->id;
}

// ---------------------------------------------------------------- endless effects

void lazy::fadeEver(const std::shared_ptr<platform::Node>& node, float t) {
    if (!node) return;
    // Stops the blink of an earlier call, found by its tag, so that repeated calls replace the
    // effect and do not stack up.
    node->stopActionByTag(kFadeEverTag);
    auto blink = platform::RepeatForever::create(sequence({platform::FadeOut::create(t), platform::FadeIn::create(t)}));
    // The tag has to be on the action for the next call to find it.
    blink->setTag(kFadeEverTag);
    node->runAction(blink);
}

void lazy::moveEver(const std::shared_ptr<platform::Node>& node, float t, float d) {
    // Down by d and back up by d, so each round ends where it began. An earlier run is not
    // stopped, so a second call adds a second movement.
    runForever(node, platform::MoveBy::create(t, {0, -d}), platform::MoveBy::create(t, {0, d}));
}

void lazy::moveFadeEver(const std::shared_ptr<platform::Node>& node, float t) {
    runForever(node, spawn({platform::MoveBy::create(t, {0, -5}), platform::FadeOut::create(t)}),
               spawn({platform::MoveBy::create(t, {0, 5}), platform::FadeIn::create(t)}));
}

// ---------------------------------------------------------------- layout nodes

std::shared_ptr<platform::Node> lazy::initCCSNodeWithJson(const std::shared_ptr<platform::Node>& owner,
                                                          const std::shared_ptr<platform::Node>& node,
                                                          const std::string& file) {
    if (!owner) return nullptr;
    if (node) {
        // With a node already at hand nothing is loaded: the owner only joins the node's parent,
        // unless it is there already, and the node is returned as it came.
        if (auto parent = node->getParentPtr(); parent && owner->getParent() != parent.get()) parent->addChild(owner);
        return node;
    }
    auto root = platform::ui::LayoutReader::load(file);
    if (!root) return nullptr;
    root->setAnchorPoint({0, 0});
    root->setPosition(0, 0);
    owner->addChild(root);
    // The owner takes over the size of the loaded layout, so code that measures the owner sees the
    // real extent.
    owner->setContentSize(root->getContentSize());
    return root;
}

namespace {
lazy::NodeBinder& nodeBinder() {
    static lazy::NodeBinder binder;
    return binder;
}
}  // namespace

void lazy::setNodeBinder(NodeBinder binder) { nodeBinder() = std::move(binder); }

std::shared_ptr<platform::Node> lazy::createNodeFromNode_ccs(const std::shared_ptr<platform::Node>& node,
                                                             const std::string& viewName) {
    if (!node) return nullptr;
    // Views can be bound only after setNodeBinder has been given a working binder; until then the
    // result is null with a warning.
    if (!nodeBinder()) {
        platform::Log::warning("lazy: no view binder installed for {}", viewName);
        return nullptr;
    }
    return nodeBinder()(node, viewName);
}

std::shared_ptr<platform::Node> lazy::createCCSNode(const std::shared_ptr<platform::Node>& root, const NodeMaker& make,
                                                    const std::string& childName) {
    if (!root || !make) return nullptr;
    // With a name, the maker works on the child found and the result is not attached here. Without
    // one, the maker gets null and what it makes is added to the root.
    if (!childName.empty()) return make(platform::ui::LayoutReader::find(root, childName));
    auto made = make(nullptr);
    if (made) root->addChild(made);
    return made;
}

std::shared_ptr<platform::Node> lazy::seekCCSNode(const std::shared_ptr<platform::Node>& root, const std::string& name,
                                                  bool outline, platform::Color4B color, int width) {
    if (!root) return nullptr;
    auto found = platform::ui::LayoutReader::find(root, name);
    // The warning is only for a node that exists but carries no text that can be outlined; a name
    // that is not found just returns null.
    if (found && outline && !outlineNodeText(*found, color, width))
        platform::Log::warning("lazy: {} has no text to outline", name);
    return found;
}

std::shared_ptr<platform::Node> lazy::nodeChangeParent(const std::shared_ptr<platform::Node>& node,
                                                       const std::shared_ptr<platform::Node>& newParent) {
    // The node comes back in either case, so a returned node does not prove that it has moved.
    if (node && newParent) node->reparent(newParent);
    return node;
}

std::shared_ptr<platform::Sprite> lazy::addRedPoint(const std::shared_ptr<platform::Node>& parent,
                                                    platform::Vec2 position, int order) {
    if (!parent) return nullptr;
    auto dot = platform::Sprite::create(kRedPointImage);
    parent->addChild(dot, order);
    dot->setPosition(position);
    // Starts hidden; the caller shows the returned dot when there is something to point out.
    dot->setVisible(false);
    return dot;
}

// Goes depth first, each child's name before those of its own children. The name of the starting
// node is not logged.
void lazy::logCCSChildrenName(const std::shared_ptr<platform::Node>& node) {
    if (!node) return;
    for (const auto& child : node->getChildren()) {
        DebugLog::log(child->getName());
        logCCSChildrenName(child);
    }
}

// ---------------------------------------------------------------- text for URLs

std::string lazy::encodeURI(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char may hold, so the byte is
        // made unsigned. The check against 0x80 below keeps the locale from letting other bytes
        // through.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte < 0x80 && std::isalnum(byte)) || c == '.' || c == '-';
        if (kept) {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            // Works byte by byte, so a character of several bytes becomes several escapes: é in
            // UTF-8 gives %C3%A9, and a slash gives %2F.
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

std::string lazy::decodeURI(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two more characters, so a cut-off %4 at the end is copied as it stands.
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const int hi = escape ? platform::Hex::digitValue(text[i + 1]) : -1;
        const int lo = hi >= 0 ? platform::Hex::digitValue(text[i + 2]) : -1;
        // A valid second digit implies a valid first one, as `lo` is read only after `hi`. %41
        // gives 4 * 16 + 1 = 65, the letter A, and the two digits are skipped.
        if (lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            // For a broken escape such as %zz only the percent sign is copied here, and the
            // characters after it are read afresh.
            out += text[i];
        }
    }
    return out;
}
