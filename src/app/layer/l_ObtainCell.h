#pragma once
// "l_ObtainCell": one place where an object can be got. It shows the way's icon, title
// and description, and whether the way is open to the player yet; an open way (or any
// way when the cell is forced, as the empty-bag notice shows them) jumps to its feature
// when tapped: a campaign or elite level, a shop, or any system by its id.
//
// A tap is a release inside the cell (or its go button) no more than 20 points above or
// below where it began; more is a scroll of the list the cell stands in.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/common/c_Base.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class l_ObtainCell : public c_Base {
public:
    static constexpr const char* kForcedBackground = "ui/public/public_665.png";
    static constexpr float kScrollLimit = 20;
    static constexpr int kGuildView = 2920;      // a guild view needs the player's guild
    static constexpr int kGuildSystem = 2900;
    static constexpr int kGuildListSystem = 2960;  // the guilds to apply to
    static constexpr int kTextNotOpen = 200209;
    static constexpr int kTextGuildLevel = 116010;

    ~l_ObtainCell() override;
    void init() override;

    // Fills the cell from the way's row; false (logged, the cell left as it was) for a
    // way the table lacks. `forced` shows the go button whatever the way's conditions.
    bool setObtainWayId(int64_t wayID, bool forced = false);
    void setText(const std::string& title, const std::string& description);
    void setGoButton(int64_t jump, const platform::Json& jumpParam);
    // Called after the jump of a tap; the jump may have closed this cell's panel.
    void setCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void goTo();

    bool isOpen = false;
    int64_t getWayID() const { return _wayID; }
    int64_t getJump() const { return _jump; }

    // Adds a cell of each way to the list, in order, each calling `callback` (when given)
    // after its jump; ids of 0 or less, and ways the table lacks, get none. The count of
    // cells added.
    static int fillList(platform::ui::ListView& list, const platform::Json& ways,
                        const std::function<void()>& callback = nullptr);

    // The open test of a way row against the player's levels and progress.
    static bool isWayOpen(const platform::Json& row);

private:
    void listen(const std::shared_ptr<platform::Node>& node, bool swallow, float pressedScale);

    int64_t _wayID = 0;
    int64_t _jump = 0;
    std::unique_ptr<platform::Json> _jumpParam;
    std::function<void()> _callback;
    bool _listening = false;
};
