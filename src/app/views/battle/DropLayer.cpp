/*
 * Pops a chest open, lets the battle's drops grow out of it one by one, then waits for a tap. init
 * centres the panel and moves a picture, and the end of that move opens the chest and calls
 * showDrops. showDrops takes its positions from dropPlaces, staggers the icons and sets
 * _canContinue after the last one. The record is copied at construction because it is read again
 * later, by showDrops for the drops and by onContinue for the choice of the next screen.
 */
#include "app/views/battle/DropLayer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/c_Icon.h"
#include "app/layer/LevelUpLayer.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {
// Soul stones, items, equipment and relic fragments and awake items come in counts.
bool countsKind(int kind) { return kind == 2 || kind == 4 || kind == 5 || kind == 7 || kind == 8; }
}  // namespace

DropLayer::DropLayer(const Json& record) : _data(std::make_unique<Json>(record)) {}
DropLayer::~DropLayer() = default;

// Walks the whole list once for each kind, so drops of one kind keep their order in the list and
// the result is sorted by kind. A drop whose kind is outside 1 to 8 gets no place. Uses no state
// of the layer.
std::vector<DropLayer::Place> DropLayer::dropPlaces(const Json& drops) {
    std::vector<Place> places;
    if (!drops.is_array()) return places;
    float top = 60;
    for (int kind = 1; kind <= 8; ++kind) {
        int k = 0;
        for (const Json& drop : drops) {
            const int64_t id = JsonField::wholeOr(drop, "objectID", 0);
            if (ClientDB::kindOf(id) != kind) continue;
            ++k;
            // k counts from 1 within the kind. The fifth drop gets column (5 - 1) % 4 + 1 = 1 and
            // row (5 + 3) / 4 = 2, which for the first kind is x = -20 and y = 60 - 240 = -180.
            const int column = (k - 1) % 4 + 1;
            const int row = (k + 3) / 4;
            places.push_back({id, JsonField::wholeOr(drop, "objectCount", 0),
                              platform::Vec2(120.0f * static_cast<float>(column - 1) - 20, top - 120.0f * static_cast<float>(row)),
                              countsKind(kind)});
        }
        // Moves the start down by the rows just used. Five drops take 8 / 4 = 2 rows, or 240,
        // while a kind without drops gives 3 / 4 = 0 and leaves no gap.
        top -= 120.0f * static_cast<float>((k + 3) / 4);
    }
    return places;
}

void DropLayer::init() {
    const auto screen = shadeBehind();
    auto root = this->root();
    if (!root) return;
    root->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    root->setPosition(screen.width / 2, screen.height / 2);
    if (auto marker = part("ProjectNode_1")) marker->setVisible(false);
    auto chest = part("Image_14");
    if (chest) chest->setVisible(false);
    auto picture = part("Image_6");
    // Runs at the end of the picture's move, or directly when the layout has no picture. A missing
    // chest skips only the chest and its glow; the drops still come.
    auto open = whileAlive([this, chest] {
        if (chest) {
            chest->setVisible(true);
            chest->setScale(0.1f);
            chest->runAction(platform::Sequence::create({platform::ScaleTo::create(0.2f, 1.1f), platform::ScaleTo::create(0.1f, 1)}));
            if (auto glow = getAnim("", "eft_ui_37")) {
                glow->setScale(0.3f);
                glow->setPosition(chest->getPosition());
                // One z below the chest, so that the glow is drawn behind it.
                if (auto parent = chest->getParentPtr()) parent->addChild(glow, chest->getLocalZOrder() - 1);
            }
        }
        if (g_audioManager) g_audioManager->playEffectByConfig("WAR_REW_SOUND");
        showDrops();
    });
    if (picture) {
        // The picture starts 170 higher, rises 30 more and drops back, so the chest opens after
        // 0.4 s.
        picture->setPositionY(picture->getPositionY() + 170);
        picture->runAction(platform::Sequence::create({platform::MoveBy::create(0.3f, platform::Vec2(0, 30)),
                                                       platform::MoveBy::create(0.1f, platform::Vec2(0, -30)),
                                                       platform::CallFunc::create(open)}));
    } else {
        open();
    }
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(root)) {
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            // Taps made while the drops are still coming out are ignored.
            if (type == platform::ui::Widget::TouchEventType::ENDED && _canContinue) onContinue();
        }));
    }
}

void DropLayer::showDrops() {
    auto holder = part("node");
    if (!holder) return;
    holder->setPositionY(holder->getPositionY() + 100);
    // A record without dropData counts as an empty list, and the marker then comes without a wait.
    const auto places = dropPlaces(JsonField::find(*_data, "dropData") ? (*_data)["dropData"] : Json::array());
    float delay = 0;
    for (const auto& place : places) {
        auto icon = c_Base::create("c_Icon");
        if (!icon) continue;
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(place.objectID, c_Icon::ShowNoName);
        }
        // The label is a child of the icon, so it grows together with it.
        if (place.withCount) {
            auto count = platform::Label::createWithSystemFont("x" + std::to_string(place.count), "Arial", 20);
            count->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            count->setPosition(0, -55);
            icon->addChild(count, 5, "lblCount");
        }
        icon->setPosition(place.at);
        icon->setScale(0.01f);
        holder->addChild(icon);
        icon->runAction(platform::Sequence::create(
            {platform::DelayTime::create(delay), platform::ScaleTo::create(0.3f, 1),
             platform::CallFunc::create([weak = std::weak_ptr<platform::Node>(icon)] {
                 // The icon owns this action, and a strong pointer here would make the icon keep
                 // itself alive; hence the weak one, checked before use.
                 auto node = weak.lock();
                 if (!node) return;
                 if (auto burst = getAnim("", "eft_ui_01", std::string("burst"))) node->addChild(burst);
                 if (g_audioManager) g_audioManager->playEffectByConfig("WAR_REW_SOUND");
             })}));
        // Grows only for icons that were made, so a failed one leaves no pause in the sequence.
        delay += kDropGap;
    }
    // The marker comes once the last drop has grown.
    const float last = places.empty() ? 0 : delay - kDropGap + 0.3f;
    // With five drops delay ends at 1.0, so last is 1.0 - 0.2 + 0.3 = 1.1 s: the fifth icon starts
    // at 0.8 and needs 0.3 to grow.
    runAction(platform::Sequence::create({platform::DelayTime::create(last), platform::CallFunc::create(whileAlive([this] {
        if (auto marker = part("ProjectNode_1")) {
            marker->setVisible(true);
            if (auto bg = platform::ui::LayoutReader::find(marker, "bg")) lazy::fadeEver(bg, 1);
        }
        _canContinue = true;
    }))}));
}

void DropLayer::onContinue() {
    // Further taps can still arrive after the first, and this keeps them from adding a second
    // level-up screen or changing the scene twice.
    if (_continued) return;
    _continued = true;
    // The layer is only hidden here and stays in its parent, which is then asked to take the
    // level-up screen.
    setVisible(false);
    const Json* levelEvent = JsonField::find(*_data, "levelEvent");
    if (levelEvent && levelEvent->is_array() && !levelEvent->empty()) {
        if (auto parent = getParentPtr()) parent->addChild(platform::ui::create<LevelUpLayer>(*_data), 10);
        return;
    }
    if (!g_sceneManager) return;
    // Without a battle manager arena is false and the campaign view is chosen.
    const bool arena = g_battleManager && BattleTypes::of(g_battleManager->getBattleType()).olderResultsBackToArena;
    g_sceneManager->changeScene("CityScene", arena ? Json{{"folder", "pk"}, {"view", "PkView"}, {"header", "header1"},
                                                          {"headerStyle", "show"}, {"footerStyle", "show"}}
                                                   : Json{{"folder", "level"}, {"view", "LevelView"}, {"header", "header1"},
                                                          {"headerStyle", "show"}, {"footerStyle", "hide"}});
}

void DropLayer::onExit() {
    scope().drop();
    Screen::onExit();
}
