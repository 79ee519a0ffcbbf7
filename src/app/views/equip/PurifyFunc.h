#pragma once
// The refine tab of the equipment development host: refine stones of four kinds fill a
// piece's refine bar, and each full bar raises its refine level. A stone goes per tap; a
// held button feeds one stone per tick, shown as spent at once and sent together when the
// level fills or the press ends; the one-key dialog sends a chosen number of levels' worth.
//
// Pending stones (one kind at a time) count as spent on screen until the reply to their
// request clears them. The tab is busy from a request that fills the level (or a reply that
// raised it) until the level-up feedback has played; busy, the stone buttons send nothing.
// A request that fails (a refusal, or a lost connection the player gives up on) ends the
// busy state it began, and one press never sends the same pending stones twice.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/views/equip/EquipFuncTab.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class Widget;
}  // namespace platform::ui

class PurifyFunc : public platform::ui::Screen<platform::Node>, public EquipFuncTab {
public:
    // Loaded by init without taking its size.
    static constexpr const char* kLayout = "ccs/equip/refineEquipLayer.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kLoopEffect = "eft_ui_215";
    static constexpr const char* kHitEffect = "eft_ui_22";
    static constexpr const char* kSound = "PUIRFY_SOUND";
    static constexpr const char* kCaptionImage = "ui/public/public_039.png";
    static constexpr int64_t kFirstStone = 45505;  // stone k is 45505 + (k - 1) x 5
    static constexpr int kStones = 4;
    static constexpr int kStartTag = 5566, kTickTag = 5567;
    static constexpr float kPressStart = 0.1f, kTick = 0.2f;
    static constexpr int kTextOneKeyCap = 102051, kTextOneKeyShort = 102052, kTextTitle = 102053, kTextCap = 102054,
                         kTextAddExp = 102055, kTextCaption = 102056, kTextLevelUp = 102057, kTextLevelCount = 102058,
                         kTextRefine = 102042, kTextOneKey = 199560;

    struct Pending {
        int index = 0;
        int64_t itemID = 0;
        int64_t count = 0;
        double exp = 0;
    };

    PurifyFunc();
    ~PurifyFunc() override;
    const char* kind() const override { return "PurifyFunc"; }

    void setData(std::shared_ptr<Equip> piece, std::optional<int> slot, std::shared_ptr<Pet> pet) override;
    void updInfo();
    // Sends the pending stones.
    void onCmd();
    // The one-key dialog's choice: four stone ids and four counts.
    void onOneKey(const platform::Json& itemIDs, const platform::Json& itemCnts);
    void onOneKeyBtn();
    // The request's callback; without a result, a local step of a long press.
    void success_purify(const platform::Json* result);
    void onAttrChange(const platform::Json& result);
    void setChangeInfo(int index, int64_t add);
    bool isStoneEnough(int64_t itemID, int64_t count, bool silent);
    void changeEquipLeft();
    void changeEquipRight();

    const std::shared_ptr<Equip>& piece() const { return _piece; }
    const Pending& pending() const { return _pend; }
    bool isBusy() const { return _busy; }
    static int64_t stoneOf(int index) { return kFirstStone + (index - 1) * 5; }

private:
    void init() override;
    void bindStone(int index);
    void onStoneTouch(int index, platform::ui::Widget* button, int type);
    void onStoneTap(int index);
    void beginLongPress(int index);
    void onTick(int index);
    void setArrows();
    void makeIcon();
    // Sends `params`; `finishes` marks the tab busy until the feedback, or until the
    // request fails; `stones` counts it among the open requests for pending stones.
    void send(const platform::Json& params, bool finishes, bool stones);
    void flyStone(int index);
    void showCaption();
    int64_t levelLimit() const;
    double levelExp(int64_t refine) const;
    int quality() const;

    std::shared_ptr<Equip> _piece;
    std::optional<int> _slot;
    std::shared_ptr<Pet> _pet, _owner;
    std::optional<int64_t> _masterLevel;
    std::shared_ptr<platform::Node> _icon;
    std::weak_ptr<platform::Node> _obtainWay;
    Pending _pend;
    bool _busy = false;
    bool _longPress = false;   // a press has passed its start delay
    bool _pressSent = false;   // the press's stones went out (or the tab turned busy)
    int _openStones = 0;       // requests for pending stones not answered yet
};
