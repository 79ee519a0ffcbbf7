/*
 * Opens a number of boxes with one request and reveals the drops row by row. The constructor
 * settles the number, `onEnter` sends the request once, and `onReply` queues the drops and starts
 * `reveal`, which schedules itself until the queue is used up and `finish` shows the closing
 * controls. An input mask is up during the reveal, and `_masked` keeps its raising and lowering
 * paired.
 */
#include "app/views/bag/OneKeyUse.h"

#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/views/bag/BoxRoom.h"
#include "app/views/bag/OneKeyUseCell1.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::JsonField;

OneKeyUse::OneKeyUse(std::shared_ptr<BaseData> record, const Json& options, Step step)
    : _record(std::move(record)), _step(std::move(step)), _drops(std::make_unique<Json>(Json::array())) {
    const Json empty = Json::object();
    const Json& row = _record && _record->getBase() ? *_record->getBase() : empty;
    _id = JsonField::wholeOr(row, "ID", 0);
    _choose = JsonField::wholeOr(options, "choose", 0);
    auto held = g_itemManager ? g_itemManager->getMyItemByTypeID(_id) : nullptr;
    const int64_t owned = held ? held->getCount() : (_record ? _record->getCount() : 0);
    // The requested count, or the owned count when the options lack one, is limited by store room
    // and the one-request cap. This comes before the layout is loaded, as `send` needs the number
    // either way.
    _number = BoxRoom::oneKeyNumber(row, JsonField::wholeOr(options, "count", owned));

    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblCount", texts::get(kTextLeft, _number));
    setText("btnDone", texts::get(kTextDone));
    setText("lblEnd", texts::get(kTextEnd));
    setText("btnStop", texts::get(kTextStop));
    show("btnDone", false);
    show("lblEnd", false);
    // The reveal always runs to its end: the stop stays out of reach.
    show("btnStop", false);
    if (auto stop = part<platform::ui::Button>("btnStop")) stop->setEnabled(false);
    onClick("btnDone", [this] { hide(); });
    onClick("btnClose", [this] { hide(); });
    if (auto holder = part("listHolder")) {
        _list = platform::ui::ListView::create();
        _list->setName("listView");
        _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
        _list->setClippingEnabled(true);
        _list->setContentSize(holder->getContentSize());
        holder->addChild(_list);
    }
}

OneKeyUse::~OneKeyUse() = default;

std::shared_ptr<platform::Node> OneKeyUse::open(std::shared_ptr<BaseData> record, const Json& options, Step step) {
    return g_tipManager ? g_tipManager->addChild(std::make_shared<OneKeyUse>(std::move(record), options, std::move(step)))
                        : nullptr;
}

void OneKeyUse::onEnter() {
    TipBase::onEnter();
    // Entering the stage again must not open further boxes, so the request goes out just once per
    // dialog.
    if (!_sent) send();
}

void OneKeyUse::onExit() {
    // A scene change takes the dialog away mid-reveal: its delays end with it, and so
    // does the mask it raised.
    lowerMask();
    TipBase::onExit();
}

void OneKeyUse::send() {
    // Set even when nothing can be sent, so a later `onEnter` doesn't try again.
    _sent = true;
    if (!g_svrManager || _number <= 0) return;
    g_svrManager->s_httpRequest("OpenBox", whileAlive([this](const Json& reply, const std::string&) { onReply(reply); }),
                                Json{{"notShow", true}, {"itemID", _id}, {"choose", _choose}, {"useNum", _number}});
}

void OneKeyUse::onReply(const Json& reply) {
    // The opening has changed the item, so the record is replaced by the database's current one if
    // it still has it.
    if (g_clientDB)
        if (auto fresh = g_clientDB->getDataByID(_id)) _record = fresh;
    if (const Json* drops = JsonField::find(reply, "dropData"); drops && drops->is_array())
        for (const Json& drop : *drops) _drops->push_back(drop);
    // Raised once and remembered; without the flag, a second raise or an unpaired lowering could
    // upset a mask others share.
    if (!_masked && g_http) {
        g_http->_showMask();
        _masked = true;
    }
    reveal();
}

// Shows one drop per call. A reply without drops goes straight to `finish`, which lowers the mask
// again.
void OneKeyUse::reveal() {
    if (_next >= _drops->size()) return finish();
    const size_t i = _next++;
    // `_next` has already moved on, so the label counts the drops still to come: with 5 drops the
    // first row shows 4 left.
    setText("lblCount", texts::get(kTextLeft, int64_t(_drops->size() - _next)));
    auto row = platform::ui::create<OneKeyUseCell1>((*_drops)[i], int64_t(i + 1));
    _rows.push_back(row);
    if (_list) {
        _list->pushBackCustomItem(row);
        // The new row must be laid out before the jump, otherwise the bottom would be measured
        // without it.
        _list->doLayout();
        _list->jumpToBottom();
    }
    // Runs after each row, so the opener can update itself during the reveal; the bag passes its
    // `refresh`.
    if (_step) _step();
    if (_list && _next >= 3) {
        // The newest row comes up from below into its place.
        const auto& inner = _list->getInnerContainer();
        // Read after the jump to the bottom, so this is the resting place the slide must end at.
        // Any earlier slide is stopped before the container is shifted, or two moves would compete
        // for its position.
        const platform::Vec2 rest = inner->getPosition();
        inner->stopAllActions();
        inner->setPosition(platform::Vec2(rest.x, rest.y - kSlide));
        inner->runAction(platform::MoveTo::create(kSlideSeconds, rest));
    }
    // The first row has its own delay. The last row is also followed by one, after which the call
    // finds nothing left and finishes.
    delayCall(i == 0 ? kFirstStep : kLaterStep, [this] { reveal(); });
}

void OneKeyUse::finish() {
    _done = true;
    show("btnDone", true);
    show("lblEnd", true);
    lowerMask();
}

// Called from both `finish` and `onExit`, so it may run twice; the flag makes the second call do
// nothing.
void OneKeyUse::lowerMask() {
    if (!_masked) return;
    _masked = false;
    if (g_http) g_http->_hideMask();
}
