/*
 * Holds the steps shared by the battle's end views: binding the title and the tap, keeping the
 * record once, and placing the title. A derived view supplies setData and passes its record
 * through start, whose result tells it whether to run.
 */
#include "app/views/battle/BattleEndView.h"

#include <nlohmann/json.hpp>

#include "app/views/battle/ResultRecord.h"
#include "launcher/LauncherConfig.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/ui/Widget.h"

using platform::Json;

BattleEndView::BattleEndView() : _data(std::make_unique<Json>(Json::object())) {}

BattleEndView::~BattleEndView() = default;

void BattleEndView::bindTitleAndMarker(std::function<void()> onContinue) {
    _nodeTop = getUI("nodeTop");
    _imgGo = getUI("imgGo");
    if (auto root = std::dynamic_pointer_cast<platform::ui::Widget>(node())) {
        root->setTouchEnabled(true);
        root->setSwallowTouches(true);
        root->addTouchEventListener(whileAlive(
            [this, onContinue = std::move(onContinue)](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                // Taps do nothing until _canContinue is set, so the sequence cannot be skipped.
                if (type == platform::ui::Widget::TouchEventType::ENDED && _canContinue) onContinue();
            }));
    }
}

bool BattleEndView::start(const Json& record) {
    if (_started) return false;
    _started = true;
    *_data = record;
    return true;
}

void BattleEndView::centreAndLowerTitle() {
    const auto screen = platform::Director::getInstance().getVisibleSize();
    if (auto root = node()) {
        root->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        root->setPosition(screen.width / 2 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), screen.height / 2);
    }
    if (_nodeTop) {
        // On a screen 1136 high a title at 900 gets a lift of 382 and lands at 518, 50 below the
        // middle; adding _lift back restores it.
        _lift = _nodeTop->getPositionY() - screen.height / 2 + 50;
        _nodeTop->setPositionY(_nodeTop->getPositionY() - _lift);
        _curNodePosY = _nodeTop->getPositionY();
    }
}

void BattleEndView::onNodeEnter(platform::Node& n) {
    c_Base::onNodeEnter(n);
    // Opened by name, the view reads the battle's record itself unless it was given one.
    delayCall(0, [this] {
        // The delay leaves the opener time to call setData first.
        if (!_started) setData(ResultRecord::fromBattle());
    });
}
