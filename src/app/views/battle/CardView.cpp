/*
 * Runs a pick-one-of-three card reveal on a layout's nodes. init wires the cards and the tap area,
 * setData stores the record and starts the repeating pulse, and a pick stops the pulse and queues
 * three turns, whose last step reads the rewards out of the stored record. Three latches steer it:
 * _chosen admits one pick, _canContinue lets a tap leave, and _continued makes the leaving run
 * once. setData has to come before the pick, since the turned cards show no reward while the
 * record is still the empty object.
 */
#include "app/views/battle/CardView.h"

#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Icon.h"
#include "app/layer/LevelUpLayer.h"
#include "app/utility/lazy.h"
#include "app/views/battle/ResultLabels.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Widget.h"

namespace {
constexpr int kTextYourReward = 127101;
}  // namespace

using platform::Json;
using platform::JsonField;

namespace {
// Static initialisation does the work here; the bool only gives the registering call a place to
// run.
const bool registered = [] {
    c_Base::ccsClass<CardView>(CardView::NAME);
    return true;
}();

// The first entry of drop list `list` (0 to 2) of the record's `cardDrop`.
const Json* firstDrop(const Json& record, int list) {
    // The result points into the record, so it holds only while that record is neither changed nor
    // freed. List 2 needs three entries in `cardDrop`: with two, the size test 2 <= 2 gives null.
    const Json* lists = JsonField::find(record, "cardDrop");
    if (!lists || !lists->is_array() || static_cast<int>(lists->size()) <= list) return nullptr;
    const Json& drops = (*lists)[static_cast<size_t>(list)];
    if (!drops.is_array() || drops.empty()) return nullptr;
    return &drops[0];
}

int64_t typeOf(const Json& drop) {
    // A drop without an objectID also reads as 0 and so counts as experience.
    const int64_t id = JsonField::wholeOr(drop, "objectID", 0);
    return id == 0 ? ITEM_EXP : id;  // an id of 0 is the experience item
}
}  // namespace

CardView::CardView() : _data(std::make_unique<Json>(Json::object())) {}

CardView::~CardView() { stopPulse(); }

void CardView::init() {
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        if (auto icon = getUI("nodeIcon" + n)) icon->setVisible(false);
        ResultLabels::outline(getUI("lblCnt" + n));
        if (auto card = part<platform::ui::Widget>("imgCard" + n)) {
            card->setTouchEnabled(true);
            // i is captured by value, so each listener keeps its own card number after the loop
            // has ended.
            card->addClickEventListener(whileAlive([this, i](platform::ui::Widget* w) {
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(w);
                onCard(i);
            }));
        }
    }
    for (const char* name : {"lblDesc", "lblPrize"}) ResultLabels::outline(getUI(name));
    if (auto prize = getUI("lblPrize")) prize->setVisible(false);
    if (auto go = getUI("imgGo")) go->setVisible(false);
    if (auto root = std::dynamic_pointer_cast<platform::ui::Widget>(node())) {
        root->setTouchEnabled(true);
        root->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            if (type == platform::ui::Widget::TouchEventType::ENDED && _canContinue) onContinue();
        }));
    }
}

void CardView::setData(const Json& record) {
    *_data = record;
    auto& scheduler = platform::Director::getInstance().getScheduler();
    // The entry id is kept because stopPulse needs it to end the repeating call.
    _tick = scheduler.scheduleEntry(whileAlive([this](float) { pulseNext(); }), kPulseEvery);
}

void CardView::pulseNext() {
    // Runs 1, 2, 3, 1 and so on: from the starting 0, 0 % 3 + 1 is 1, and from 3 it comes back to
    // 1.
    _pulse = _pulse % 3 + 1;
    if (auto card = getUI("imgCard" + std::to_string(_pulse)))
        card->runAction(platform::Sequence::create({platform::ScaleTo::create(0.2f, 1.1f), platform::ScaleTo::create(0.2f, 1)}));
}

// Can be called at any time and more than once: 0 in _tick means nothing is scheduled. The pick,
// the node's exit and the destructor all come through here.
void CardView::stopPulse() {
    if (_tick) platform::Director::getInstance().getScheduler().unschedule(_tick);
    _tick = 0;
}

void CardView::onCard(int i) {
    if (_chosen != 0 || i < 1 || i > 3) return;
    _chosen = i;
    stopPulse();
    // The chosen card holds the first list; the others the second and third, in order.
    int list = 1;
    // list moves on only for cards that were not picked. With card 2 picked, card 2 takes list 0
    // at once, while card 1 takes list 1 and card 3 list 2, both a second later.
    for (int card = 1; card <= 3; ++card) turn(card, card == i ? 0 : list++, card == i ? 0 : kOthersLater);
    // The late cards finish at 1 + 0.5 = 1.5 s, so the marker at 2 s follows the last turn by half
    // a second.
    delayCall(kMarkerDelay, [this] {
        if (auto go = getUI("imgGo")) {
            go->setVisible(true);
            lazy::fadeEver(go, 1);
        }
        _canContinue = true;
    });
}

// Fakes a flip by squeezing the card's width to nothing and widening it again. The texture changes
// at zero width, where the swap can't be seen.
void CardView::turn(int card, int dropList, float delay) {
    const std::string n = std::to_string(card);
    auto picture = getUI("imgCard" + n);
    if (!picture) return;
    auto halfway = whileAlive([this, picture] {
        if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(picture)) image->loadTexture(kTurnedCard);
    });
    auto shown = whileAlive([this, card, dropList, n] {
        const Json* drop = firstDrop(*_data, dropList);
        // A list without a drop leaves its card turned but with no icon or count.
        if (!drop) return;
        const int64_t type = typeOf(*drop);
        const int64_t count = JsonField::wholeOr(*drop, "objectCount", 0);
        if (auto icon = getUI("nodeIcon" + n); icon && c_Base::createNodeFromNode_ccs(icon, "c_Icon")) {
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(type, c_Icon::ShowOnlyNameBottom);
            icon->setVisible(true);
        }
        ResultLabels::set(getUI("lblCnt" + n), "x" + lazy::intToString(static_cast<double>(count)));
        // Only the picked card goes on to fill the shared caption and prize line.
        if (card != _chosen) return;
        ResultLabels::set(getUI("lblDesc"), texts::get(kTextYourReward));
        std::string name;
        // Without a database or a matching row the name stays empty and the prize line shows just
        // the count.
        if (g_clientDB)
            if (auto row = g_clientDB->getBaseDataByID(type).first) name = JsonField::textOr(*row, "name", "");
        if (auto prize = getUI("lblPrize")) {
            ResultLabels::set(prize, name + "  x" + std::to_string(count));
            prize->setVisible(true);
        }
    });
    const float half = kTurn / 2;
    picture->runAction(platform::Sequence::create(
        {platform::DelayTime::create(delay), platform::ScaleTo::create(half, 0, 1), platform::CallFunc::create(halfway),
         platform::ScaleTo::create(half, 1, 1), platform::CallFunc::create(shown)}));
}

void CardView::onContinue() {
    if (_continued) return;
    _continued = true;
    auto view = self();
    // The parent is fetched before hide(), so the level-up screen has a place to go whatever
    // hide() does to the view.
    auto parent = view ? view->getParentPtr() : nullptr;
    hide();
    const Json* levelEvent = JsonField::find(*_data, "levelEvent");
    if (levelEvent && levelEvent->is_array() && !levelEvent->empty()) {
        if (parent) parent->addChild(platform::ui::create<LevelUpLayer>(*_data), 10);
        // The battle scene is not left on this path; that is up to what follows the level-up
        // screen.
        return;
    }
    if (g_battleManager) g_battleManager->exitBattleScene();
}

void CardView::onNodeExit(platform::Node& n) {
    stopPulse();
    c_Base::onNodeExit(n);
}
