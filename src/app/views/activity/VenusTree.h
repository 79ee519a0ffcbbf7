#pragma once
// The hub's energy tree page (type 103): free energy once in each of two hour slots a
// day, from the Control value `activity_hp_time` ("start;end;start;end", hours of the day,
// fractions allowed), split once when the page is built. A value that is not four numbers
// gives no slot (a log line): the page then never offers a take.
//
// While it is current the page ticks every second (one global timer at most, started by
// each refresh): a slot open now shows the take button, or the taken label once the last
// take (`hpTime` of the daily block, read at each refresh) fell in that slot today; both
// ends of a slot count as inside. Each tick raises the activity's event, so the hub's red
// point follows. The tick stops when the page stops being current, leaves the stage or a
// take succeeds (the taken label then stays until the next refresh).
//
// A take ("takeHP") shows the diamonds it brought in the reward dialog, or, with none,
// floats 147005 with the energy; the effect's "eft_ui_110_1" plays once where the tree
// eats.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

class VenusTree : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 103;
    static constexpr const char* kLayout = "ccs/activity/VenusTree.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kBackground = "bg/activity_017.png";
    static constexpr float kBackgroundTop = 183;
    static constexpr const char* kTreeEffect = "eft_ui_110";
    static constexpr const char* kTakeMovement = "eft_ui_110_1";
    static constexpr const char* kControl = "activity_hp_time";
    static constexpr int kTextDesc = 147001, kTextTaken = 147002, kTextTime1 = 147003, kTextTime2 = 147004,
                         kTextEnergy = 147005, kTextTake = 200206;

    // One hour slot: its two ends as the control value writes them, and as hours.
    struct Slot {
        std::string fromText, toText;
        double from = 0, to = 0;
    };
    using Slots = std::array<Slot, 2>;
    // The slots of a control value; none (logged) unless its first four fields are numbers.
    static std::optional<Slots> slotsOf(const std::string& value);

    explicit VenusTree(platform::Json entry);
    ~VenusTree() override;
    const char* kind() const override { return "VenusTree"; }
    void onExit() override;

    void updateView() override;
    void onDisappear() override;

    void onTimer();
    void onDrawClicked();
    void onDrawRsp(const platform::Json& reply);

    bool ticking() const { return _timer.isRegistered(); }
    const std::optional<Slots>& slots() const { return _slots; }

private:
    void init() override;
    void stopTimer() { _timer = platform::Registration(); }

    std::optional<Slots> _slots;
    int64_t _hpTime = 0;
    platform::Registration _timer;
};
