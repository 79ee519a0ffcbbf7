#pragma once
// `TitleCell`: one title of the title list: its image, how it is earned, its one or two
// bonuses, and by the player's record of it a look and a status: 0 can be activated (no
// record, its item in the bag), 1 worn, 2 owned and not worn, none neither. The action
// button activates (0) or wears (2); the get button answers where the title is earned; a
// tap on the panel opens the title dialog. While on stage it redraws on TITLE_MSG.USE_TITLE
// and rewrites its days every second, deriving its look again near its end.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/components/BaseCell.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class TitleCell : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/title/TitleCell.json";
    static constexpr const char* kWornBadge = "ui/title/Title_icon_010.png";
    static constexpr const char* kOwnedBadge = "ui/title/Title_icon_010_b.png";
    static constexpr int kTextPermanent = 114008, kTextDays = 114009, kTextWear = 114010, kTextActivate = 114011;
    static constexpr int kTextNoSource = 114003;
    static constexpr float kHeight = 110;
    static constexpr float kEdgeMargin = 12, kWayGap = 8;

    enum class Action { None, Activate, Wear };
    enum class Badge { Hidden, Worn, Owned, Shown };
    enum class Time { Hidden, Permanent, Days, ShownUnwritten };
    struct Look {
        Badge badge = Badge::Hidden;
        Time time = Time::Hidden;
        Action action = Action::None;
        bool get = false;
        std::optional<int> status;
        bool operator==(const Look&) const = default;
    };
    // The look of a title by the player's record (none, or one without `state`, for none)
    // and whether its item is in the bag.
    static Look lookOf(const std::optional<platform::Json>& record, int64_t group, bool itemInBag);
    // A record whose end is 0, of a group-20 title, of `type` 3.
    static bool isPermanent(const platform::Json& record, int64_t group);
    // Whole days between the record's end and `now`.
    static int64_t remainingDays(const platform::Json& record, int64_t now);
    // A bonus line: the effect type's name, ":+" and the amount; empty unless both are above 0.
    static std::string outputStr(int64_t type, double value);

    explicit TitleCell(const platform::Json& row);
    ~TitleCell() override;
    const char* kind() const override { return "TitleCell"; }

    void setInfo();
    void btnClick();
    void getClick();
    void goTo();
    void onEnter() override;
    const Look& look() const { return _look; }
    int64_t titleId() const;
    const platform::Json& row() const { return *_row; }

private:
    void init() override;
    void tick();
    // Shrinks the how-earned line to the room left of the days label.
    void fitWay();
    void send(const std::string& key);
    std::unique_ptr<platform::Json> _row;
    Look _look;
};
