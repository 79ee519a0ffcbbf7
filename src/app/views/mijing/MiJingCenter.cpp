/*
 * Assembles the realm's map from node and line widgets set into named places of one layout. init
 * makes the lines and wires the treasure box, while build makes the nodes from the manager's
 * records and then sets the state of the lines, so build relies on init having filled _lines. The
 * table kLines drives both passes, which keeps the names and ends of the lines in one place. The
 * red point is set in init and again whenever the treasure event arrives.
 */
#include "app/views/mijing/MiJingCenter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "app/views/mijing/GuanKaNode.h"
#include "app/views/mijing/MiJingLine.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/MiJingManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::ui::Widget;

namespace {

// The lines by their place and kind, with their two ends (the box lines: one end).
struct LinePlace {
    const char* name;
    int kind;
    // Node indices from 1 to 12; b is 0 for the box lines, and build uses that zero to tell them
    // apart.
    int64_t a, b;
};
// Kind 1 joins neighbours on one floor, such as 4 and 5; kind 2 joins a node to the one three
// higher, such as 1 and 4. Kinds 3, 4 and 5 lead to the box from 10, 12 and 11. Each name must
// match a holder in the layout, or init leaves that line out.
constexpr LinePlace kLines[] = {
    {"line45", 1, 4, 5},   {"line56", 1, 5, 6},   {"line78", 1, 7, 8},   {"line89", 1, 8, 9},
    {"line1011", 1, 10, 11}, {"line1112", 1, 11, 12}, {"line14", 2, 1, 4}, {"line47", 2, 4, 7},
    {"line710", 2, 7, 10}, {"line25", 2, 2, 5},   {"line58", 2, 5, 8},   {"line811", 2, 8, 11},
    {"line36", 2, 3, 6},   {"line69", 2, 6, 9},   {"line912", 2, 9, 12}, {"boxLine10", 3, 10, 0},
    {"boxLine12", 4, 12, 0}, {"boxLine11", 5, 11, 0},
};

}  // namespace

MiJingCenter::MiJingCenter(bool fullRefresh) : _isneedallfrash(fullRefresh) { setName("MiJingCenter"); }

// Gives null for an unknown name or a line whose holder was not found; build relies on this to
// skip it.
std::shared_ptr<MiJingLine> MiJingCenter::line(const std::string& name) const {
    auto it = _lines.find(name);
    return it == _lines.end() ? nullptr : it->second;
}

void MiJingCenter::init() {
    if (!hasLayout()) return;
    const int64_t scene = g_miJingManager ? g_miJingManager->getSvrDataSceneID() : 0;
    setText("Text_5", texts::get(kTextCaption, std::to_string(scene)));
    auto box = part<Widget>("Uncharted_icon_005_9");
    if (box) {
        if (auto glow = getAnim("scene", "eft_ui_43")) {
            glow->setScale(0.39f);
            glow->setPosition(box->getPosition());
            // The glow is a sibling of the box, so it copies the box's position, and order -1 puts
            // it behind.
            root()->addChild(glow, -1);
        }
        box->setTouchEnabled(true);
        box->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::BEGAN) {
                _pressY = sender->getTouchBeganPosition().y;
                sender->setScale(1.1f);
            } else if (type == Widget::TouchEventType::ENDED) {
                sender->setScale(1.f);
                // Only vertical travel under 10 counts as a tap, as on the nodes.
                if (std::fabs(sender->getTouchEndPosition().y - _pressY) >= 10) return;
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                onBoxTap();
            } else if (type == Widget::TouchEventType::CANCELED) {
                sender->setScale(1.f);
            }
        }));
    }
    updateRedPoint();
    for (const LinePlace& place : kLines) {
        auto holder = part(place.name);
        if (!holder) continue;
        auto made = platform::ui::create<MiJingLine>(place.kind);
        holder->addChild(made);
        _lines[place.name] = made;
    }
}

void MiJingCenter::onEnter() {
    Node::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(kTreasureEvent, whileAlive([this](Json&) { updateRedPoint(); })));
}

void MiJingCenter::build() {
    _nodes.clear();
    for (int64_t index = 1; index <= 12; ++index) {
        auto made = platform::ui::create<GuanKaNode>();
        if (auto holder = part("ProjectNode_" + std::to_string(index))) holder->addChild(made);
        const auto record = g_miJingManager ? g_miJingManager->getNodeByIndex(index) : std::nullopt;
        // A slot without a record gets a null one, which the node shows as locked.
        made->setData(index, record.value_or(Json()), _isneedallfrash);
        // The node is stored even if its holder is missing, so that node(index) can go on reading
        // position index - 1.
        _nodes.push_back(made);
    }
    if (!g_miJingManager) return;
    const bool boxOpen = g_miJingManager->getBoxState();
    for (const LinePlace& place : kLines) {
        auto made = line(place.name);
        if (!made) continue;
        // A line between nodes asks for the state of the pair, as with 4 and 5 for line45; a box
        // line depends on its single node, as boxLine10 does on 10.
        const bool lit = place.b ? g_miJingManager->getLineState(place.a, place.b) : g_miJingManager->getNodeState(place.a);
        made->setState(lit, boxOpen);
    }
}

void MiJingCenter::updateRedPoint() {
    auto point = part("public_551_1");
    if (!point) return;
    // Shows only while the box is open and the draw count is still 0; without a manager it is
    // hidden.
    point->setVisible(g_miJingManager && g_miJingManager->getDrawNum() == 0 && g_miJingManager->getBoxState());
}

void MiJingCenter::onBoxTap() {
    if (g_tipManager) g_tipManager->showTipLayerWithParams("MiJingTreasure", Json::array());
}
