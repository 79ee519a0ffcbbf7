#pragma once
// `lazy`: the small services nearly every view, dialog and manager calls: one-shot
// delays, the display of durations, times and large numbers, and the day arithmetic of
// daily resets. All members are free of state of their own and run on the game thread.
//
// Times are whole seconds since the epoch, as server times are (`stamp` alone takes
// milliseconds); calendar fields are those of the process time zone. Durations are
// seconds. Texts by id come from the configuration store's text table (an id without a
// row gives the empty text); their formats take the arguments listed, in that order:
//   200079 (minutes, seconds)  200080 (hours, minutes, seconds)
//   200081 (days, hours, minutes, seconds)  200082 (year, month, day, hour: texts)
//   200083 days  200084 hours  200085 minutes  200086 (none)  200087 (none: "tomorrow")
//   200088 ten-thousands (a text)  200189 years  200190 months  200191 weeks
//   200192 days  200193 hours  200194 minutes
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/TextFormat.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Scheduler.h"

namespace platform {
class Node;
class Label;
class LabelAtlas;
class Sprite;
class FiniteTimeAction;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace platform

class ProgressBar;

class lazy {
public:
    // The health and experience bar every view may use (app/utility/ProgressBar.h).
    using ProgressBar = ::ProgressBar;

    // ---- delays ----
    // With a delay above 0 (not NaN), runs `fn` once after that many seconds as a global
    // entry of the scheduler (it belongs to no node, so it also runs after the view that
    // asked for it has gone, unless cancelled) and returns the entry's handle. Otherwise
    // runs `fn` at once, before returning, and returns 0 (no handle).
    [[nodiscard]] static platform::ScheduleId delayCall(double delay, std::function<void()> fn);
    // Cancels a delay; 0 and the handle of an entry that already ran do nothing. Callers
    // keep the handle of a delay that may outlive them and cancel it when they leave.
    static void unDelayCall(platform::ScheduleId handle);
    // Runs `fn` after `delay` seconds as an action of `node` (a delay, then a call): it
    // never runs if the node is removed first. A null node runs nothing.
    static void delayTime(const std::shared_ptr<platform::Node>& node, double delay, std::function<void()> fn);

    // ---- durations ----
    // A duration in one of four forms, each field a whole number of at least two digits
    // (the largest unit unbounded, a fraction dropped, a negative duration as 0):
    //   form 1: seconds; 2: minutes:seconds; 3: hours:minutes:seconds;
    //   4: days:hours:minutes:seconds.
    // Style 1 gives the texts 200079 to 200081 with the fields of forms 2 to 4 instead;
    // form 1 ignores the style. Nothing for any other form or style.
    static std::optional<std::string> formatclock(double seconds, int form, int style = 0);
    // The largest unit of which one whole unit fits (years of 31536000 s, months of
    // 2592000 s, weeks, days, hours, minutes) with its count; nothing under 60 s.
    static std::optional<std::string> getOfflineFormatString(double seconds);
    // A player idle for 300 s or more counts as offline.
    static bool isPlayerOffline(double seconds);

    // ---- points in time ----
    // The local date and time of `milliseconds` as "%Y/%m/%d  %H:%M:%S" (two blanks).
    static std::string stamp(double milliseconds);
    // The number of calendar days between the local dates of two times, in either order:
    // 0 on the same day. Dates are compared as dates, so a day of 23 or 25 hours at a
    // daylight-saving change counts as one day.
    static int64_t getIntervalDay(int64_t t1, int64_t t2);
    // The whole 24-hour periods between two times: floor(|t1 - t2| / 86400).
    static int64_t getInterval(double t1, double t2);
    // The same for times written as texts; nothing when one is not a number.
    static std::optional<int64_t> getInterval(std::string_view t1, std::string_view t2);
    // The age of an award-centre entry received at `t1`, seen at `t2`: text 200083 with
    // the calendar days when there are any, else 200084 with whole hours, else 200085
    // with whole minutes, else 200086. A `t1` later than `t2` gives 200086.
    static std::string awardCenterFormatTime(int64_t t1, int64_t t2);
    // The local "%H:%M" of `t2`, after text 200087 when `t2` lies on another calendar
    // day than `t1`.
    static std::string baseInfoFormatTime(int64_t t1, int64_t t2);
    // A time of the activity tables written as ten digits, year (4), month (2), day (2)
    // and hour (2): text 200082 with the four pieces as texts (a shorter value gives
    // shorter or empty pieces).
    static std::string getActivityFormatTime(std::string_view value);
    static std::string getActivityFormatTime(int64_t value);
    // From the local clock time of the server's now: the seconds until 22:00 of that day
    // (negative after 22:00) and the seconds until midnight.
    static std::pair<int64_t, int64_t> getGuildShowLeftTime();
    // True when `t` lies on the local date of the server's now and its local time in hours
    // (with minutes and seconds as a fraction) lies in [fromHour, toHour].
    static bool isInTodayTimeSlot(int64_t t, double fromHour, double toHour);
    // The same two read in a given zone, `utcOffset` seconds east of UTC, in place of the
    // process's: the guild copy's windows name hours of the server's day.
    static std::pair<int64_t, int64_t> getGuildShowLeftTime(int64_t utcOffset);
    static bool isInTodayTimeSlot(int64_t t, double fromHour, double toHour, int64_t utcOffset);

    // The server's now, in seconds: an installed source when there is one, else the
    // server link's clock (the last reported server time plus the local seconds since),
    // else, before the server link exists, the local clock.
    using ServerTimeSource = std::function<int64_t()>;
    static void setServerTimeSource(ServerTimeSource source);
    static int64_t nowServerTime();

    // ---- numbers ----
    // Below `threshold` the number's decimal text (a whole number without a fraction,
    // others with at most 14 significant digits); at or above it text 200088 with the
    // text of the count of whole ten-thousands. A value that is no number counts as 0.
    static std::string intToString(double value, double threshold = 1000000);
    static std::string intToString(std::string_view value, double threshold = 1000000);
    // 0 to 99 in the numeral names of NUM_CHINESE: the name of the tens (only above 1),
    // the name of ten (with any tens), the name of the units (unless 0). 0 gives the
    // empty text, and so does a number outside 0 to 99.
    static std::string intToChineseNumeral(int64_t n);

    // ---- labels and buttons ----
    // A plain text label in the default font.
    static std::shared_ptr<platform::Label> newLabel(const std::string& text, float size = 21);
    // Outlines `label` and returns it; a null label gives null.
    static std::shared_ptr<platform::Label> lineq(const std::shared_ptr<platform::Label>& label,
                                                  platform::Color4B color = {0, 0, 0, 255}, int width = 1);
    // The button stands at `normalScale` at once, at `pressedScale` while held and back
    // at `normalScale` on release (most buttons grow to 1.1 while held).
    static void scaleBtn(const std::shared_ptr<platform::ui::Widget>& button, float pressedScale = 0.95f,
                         float normalScale = 1);

    // ---- floating texts ----
    // The rich label stands above this layer; it installs the maker of a laid-out rich
    // text in an area (its content size the laid-out size). Without one a banner's rich
    // text falls back to the plain banner label.
    using RichTextMaker =
        std::function<std::shared_ptr<platform::Node>(const std::string& text, platform::Size area)>;
    static void setRichTextMaker(RichTextMaker maker);
    // The message banner: pops up at (x, y) of `parent`, drawn at order 100, and unless
    // `stay` goes away after `hold` seconds at full size. Returns its background.
    static std::shared_ptr<platform::Sprite> flyTxt(const std::shared_ptr<platform::Node>& parent,
                                                    const std::string& text, float x, float y,
                                                    std::optional<platform::Size> richSize = std::nullopt,
                                                    bool stay = false, double hold = 1.5);
    // The counter "first / second" that slides in from the left, shows its three parts one
    // after the other and slides out to the right, removing itself.
    static std::shared_ptr<platform::Sprite> flyBatTxt(const std::shared_ptr<platform::Node>& parent,
                                                       const std::string& first, const std::string& second,
                                                       float x, float y);
    // A damage (value >= 0, red) or healing (negative, green) number floating up from
    // (x, y) of `unit`, moved by a random -10..10 on each axis; a unit of side 1 shifts it
    // by 20 minus half its width. The critical kind T_CRIT shows a positive value in
    // yellow with a badge, a negative one with the second badge, 0 without. The number
    // and the badge draw above everything (global order kFlyGlobalZ). Returns the number.
    static constexpr float kFlyGlobalZ = 100001;
    static std::shared_ptr<platform::LabelAtlas> flyNumberAtlas(const std::shared_ptr<platform::Node>& unit,
                                                                int side, double value, float x, float y,
                                                                int kind);
    // The steps, in order, that carry an attribute-change label to (x1, y1), hold it and
    // send it shrinking and fading to (x2, y2), where it removes itself.
    static std::vector<std::shared_ptr<platform::FiniteTimeAction>> flyAttrLabel(float x1, float y1, float x2,
                                                                                   float y2);

    // ---- rolling number ----
    // Rolls the text of `label` (a Label, Text or LabelAtlas) from `from` to `to` in at
    // most 50 global ticks of 0.01 s, with the rolling sound on the first tick and every
    // tenth after it. Each text is prefix + shown value + suffix, the shown value being
    // value / divisor, plain when `raw`, else through intToString. The tick holds the
    // label weakly: a label removed mid-roll is left alone and the tick runs to its end.
    // Returns the tick's handle (cancel it on the scheduler to stop early); 0 when
    // nothing was scheduled (no label, or from == to, which shows `from` at once).
    struct RollOptions {
        std::string prefix;
        std::string suffix;
        double divisor = 1;
        bool raw = false;
        bool checkViews = true;
        bool pop = false;
    };
    static platform::ScheduleId schLabel(const std::shared_ptr<platform::Node>& label, double from, double to,
                                         RollOptions options);
    static platform::ScheduleId schLabel(const std::shared_ptr<platform::Node>& label, double from = 0,
                                         double to = 0);

    // ---- endless effects ----
    // The blink of tap-to-continue marks and empty slots: a fade-out over `t` seconds, a
    // fade-in over as long, for ever. It runs under kFadeEverTag and replaces a blink the
    // node already runs, so a view that sets its mark up again does not stack two.
    static constexpr int kFadeEverTag = 108886;
    static void fadeEver(const std::shared_ptr<platform::Node>& node, float t = 1);
    static void moveEver(const std::shared_ptr<platform::Node>& node, float t = 0.8f, float d = 5);
    static void moveFadeEver(const std::shared_ptr<platform::Node>& node, float t = 0.8f);

    // ---- layout nodes ----
    // Without `node`: loads `file`, puts its root at (0, 0) anchored at its bottom-left
    // corner into `owner`, gives `owner` the layout's size and returns the root (null when
    // the layout is refused). With `node`: loads nothing, puts `owner` beside `node` under
    // the same parent (so that a class takes over a node its parent layout already
    // holds) and returns `node`.
    static std::shared_ptr<platform::Node> initCCSNodeWithJson(const std::shared_ptr<platform::Node>& owner,
                                                               const std::shared_ptr<platform::Node>& node,
                                                               const std::string& file);
    // Makes a class that adopts a node of a loaded layout: with `childName`, the node of
    // that name below `root` (null when none, so the class loads its own layout) goes to
    // `make`; without it `make` gets null and its object is added to `root`.
    using NodeMaker = std::function<std::shared_ptr<platform::Node>(const std::shared_ptr<platform::Node>& adopted)>;
    static std::shared_ptr<platform::Node> createCCSNode(const std::shared_ptr<platform::Node>& root,
                                                         const NodeMaker& make,
                                                         const std::string& childName = {});
    // Turns `node` of a loaded layout into the layout-bound view `viewName` (such as
    // "c_Border.Middle" or "c_Icon"), its init run, and returns the node, which then
    // carries that view. The binder belongs to the UI toolkit above this layer, which
    // installs it at start (setNodeBinder); without it, or for a name without a class,
    // nothing is bound and null comes back.
    using NodeBinder = std::function<std::shared_ptr<platform::Node>(const std::shared_ptr<platform::Node>& node,
                                                                     const std::string& viewName)>;
    static void setNodeBinder(NodeBinder binder);
    static std::shared_ptr<platform::Node> createNodeFromNode_ccs(const std::shared_ptr<platform::Node>& node,
                                                                  const std::string& viewName);
    // The node named `name` below `root`, or null; with `outline` its text is outlined.
    static std::shared_ptr<platform::Node> seekCCSNode(const std::shared_ptr<platform::Node>& root,
                                                       const std::string& name, bool outline = false,
                                                       platform::Color4B color = {0, 0, 0, 255}, int width = 2);
    // Moves `node` under `newParent` keeping its place on the screen; returns it.
    static std::shared_ptr<platform::Node> nodeChangeParent(const std::shared_ptr<platform::Node>& node,
                                                            const std::shared_ptr<platform::Node>& newParent);
    // The hidden red dot that marks something new, added to `parent` at `position`.
    static std::shared_ptr<platform::Sprite> addRedPoint(const std::shared_ptr<platform::Node>& parent,
                                                         platform::Vec2 position, int order = 0);
    // Logs the name of every node below `node`, each before its children.
    static void logCCSChildrenName(const std::shared_ptr<platform::Node>& node);

    // ---- text for URLs ----
    // Every byte but ASCII letters, digits, '.', '-' and blanks as "%XX" (upper case),
    // then blanks as '+'.
    static std::string encodeURI(std::string_view text);
    // Every '%' with two hexadecimal digits (either case) as that byte; '+' and a '%'
    // without two digits after it stay as they are.
    static std::string decodeURI(std::string_view text);

private:
    // The text `id` of the configuration store formatted with `args`; "" without a store.
    static std::string text(int64_t id, const std::vector<TextArg>& args = {});
};
