#pragma once
// A stand-alone vertical list whose cells fly in one after another and which scrolls
// with a rubber band: past either end the content follows the finger at a fifth, and
// a release springs it back. Only the cells that the view shows are visible. No screen
// makes one; it reports nothing to an owner.
//
// Its touches are watched before the cells see them, while the list is on the stage.
// Its moves, fly-ins and per-frame updates are the list's own and end when it leaves.
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ScrollList : public platform::ui::Screen<platform::Node> {
public:
    static constexpr float kFlyIn = 0.1f;
    static constexpr float kEase = 0.3f, kBounce = 0.15f;
    static constexpr float kOverScroll = 50;
    static constexpr float kMotionFloor = 10;
    static constexpr int kMoveTag = 7301;

    struct Handler {
        std::function<int()> numberOfCells;
        std::function<platform::NodePtr(int index)> createCell;  // from 1
    };
    struct Params {
        platform::Size size{640, 690};
        bool noClip = false;
        platform::Size cellSize{620, 210};
        Handler listHandler;
    };

    static std::shared_ptr<ScrollList> create(Params params);
    const char* kind() const override { return "ScrollList"; }

    void reset();
    void setCellIndex(int index);
    void setTouch(bool flag) { _touchOn = flag; }
    platform::Vec2 getContentOffset() const;
    platform::Vec2 minContainerOffset() const { return {0, 0}; }
    platform::Vec2 maxContainerOffset() const;

    const std::map<int, platform::NodePtr>& cells() const { return _cells; }
    const platform::NodePtr& container() const { return _container; }
    bool isMoving() const { return _moving; }

    void update(float dt) override;

private:
    void build();
    void placeAt(float y);
    void updateCells(bool force = false);
    platform::NodePtr cellAt(int index);
    void startMove();
    void endMove();
    void bounce();
    void release();
    float maxY() const { return maxContainerOffset().y; }

    Params _params;
    platform::NodePtr _view;
    platform::NodePtr _container;
    std::map<int, platform::NodePtr> _cells;
    int _count = 0;
    int _fit = 0;
    int _first = 0;
    bool _touchOn = true;
    bool _touching = false;
    bool _moving = false;
    float _lastY = 0;
    float _motion = 0;
    bool _remembering = false;
    platform::Registration _touch;
};
