#pragma once
// A carousel: a fixed number of slots on an ellipse seen at a slant. The slot at the front
// (the bottom of the ellipse) is drawn largest and on top, those further back higher,
// smaller and behind. A horizontal drag turns it; on release the slot nearest the front
// turns to the front by a short rotation that snaps exactly onto it. The owner puts its
// content into the slots' holders; the view reports nothing.
//
// The rotation tick is the view's own and stops when the view leaves the stage.
#include <optional>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Screen.h"

class UICircleScrollView : public platform::ui::Screen<platform::LayerColor> {
public:
    static constexpr double kFront = 270;
    static constexpr float kTick = 0.01f;
    static constexpr const char* kTickKey = "UICircleScrollView.tick";

    struct Params {
        platform::Rect viewRect;
        int count = 5;
        double cricleWidth = 240, cricleHeight = 160;
        double scrollMaxHeight = 64;
        std::vector<double> circleAngle;  // by slot; 270 + 360 / count x (slot - 1) when not given
        double scrollSpeed = 1;
    };

    static std::shared_ptr<UICircleScrollView> create(const Params& params);
    const char* kind() const override { return "UICircleScrollView"; }

    // A count below 1 holds no slots.
    void addItem(const platform::NodePtr& node, int slot);
    void scrollToIndex(int slot);
    bool isTurning() const { return _turning; }

    // Where the ray from the centre at `angle` degrees meets the ellipse of semi-axes a, b.
    static platform::Vec2 getCirclePos(double a, double b, double angle);

    struct Slot {
        std::shared_ptr<platform::Node> holder;
        double _sAngle = 0;
        int _sIndex = 0;
    };
    const std::vector<Slot>& slots() const { return _itemList; }
    double getCurrentAngle() const { return _currentAngle; }
    const std::shared_ptr<platform::LayerColor>& touchPanel() const { return _panel; }

    void onExit() override;

private:
    void build(const Params& params);
    void updateView();
    void scrollUpdate(float dt);
    void snap();
    int nearestSlot() const;

    Params _params;
    std::vector<double> _angles;
    double _centerAngel = kFront;
    double _currentAngle = 0;
    int _autoScrollDir = 1;
    double _autoScrollAngle = 0;
    bool _turning = false;
    float _touchX = 0;
    std::vector<Slot> _itemList;
    std::shared_ptr<platform::LayerColor> _panel;
};
