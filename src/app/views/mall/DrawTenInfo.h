#pragma once
// "DrawTenInfo", the card-flight layer of a ten-draw: each drop shown on a large card that
// shrinks away while its small head card flies along a curve to its point on a circle,
// one after another; after the last, a button to the pet roster and a close button. The
// developer unit scene shows it without drops, so that only its background stands.
#include <functional>
#include <memory>
#include <vector>

#include "app/common/c_Base.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

class DrawTenInfo : public c_Base {
public:
    static constexpr const char* NAME = "DrawTenInfo";
    static constexpr const char* DROP_LAYOUT = "ccs/petCardDrawInfo.json";
    static constexpr const char* BACKGROUND = "ui/shop/shop_017.png";
    static constexpr int POINT_COUNT = 10;
    static constexpr float kRadius = 250;
    static constexpr int TEXT_STONES = 112014;
    static constexpr int TEXT_ROSTER = 112015;
    static constexpr int TEXT_CLOSE = 112029;

    DrawTenInfo();
    ~DrawTenInfo() override;

    void init() override;
    void setData(const platform::Json& drops);
    // The delegate's updateUI, run when the player goes to the roster.
    void setDelegateUpdate(std::function<void()> updateUI) { _delegateUpdate = std::move(updateUI); }
    // Point i (1 to 10) on the circle about (320, 530).
    static platform::Vec2 targetPoint(int i);
    void onRoster();
    void onClose();

    size_t shownCount() const { return _index; }
    bool isOver() const { return _over; }

private:
    void showNext();
    void onArrived();
    void showButtons();

    std::unique_ptr<platform::Json> _drops;
    size_t _index = 0;
    bool _over = false;
    std::function<void()> _delegateUpdate;
};
