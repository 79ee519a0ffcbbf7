/*
 * Shows a map's treasure boxes group by group and keeps the countdown running. init builds the
 * three buttons and the effect, then receive supplies the map row that fills them and the list. A
 * tap on a button and the ALLIANCEDB_GETBAOZANG event both go through selectGroup, which asks the
 * server first and redraws button, list and status when the reply comes. The selected group in
 * _group and the row in _row are what every redraw works from.
 */
#include "app/views/guild/GuildBaoZangLayer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/CityScene.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/guild/GuildBaoZangBtn.h"
#include "app/views/guild/GuildBaoZangCell.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/ServerClock.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = CityViewClass::addReceiving<GuildBaoZangLayer>();

// The slot runs from hour 0 to 22 of the server's day, so the device's own clock and time zone do
// not decide the answer.
bool beforeTen() {
    return lazy::isInTodayTimeSlot(lazy::nowServerTime(), 0, 22, ServerClock::utcOffsetSeconds());
}
}  // namespace

GuildBaoZangLayer::GuildBaoZangLayer() : _row(std::make_unique<Json>(Json::object())) { setName(VIEW); }
GuildBaoZangLayer::~GuildBaoZangLayer() = default;

GuildBaoZangBtn* GuildBaoZangLayer::button(int g) const {
    return g >= 1 && g <= 3 ? _buttons[size_t(g - 1)].get() : nullptr;
}

int64_t GuildBaoZangLayer::secondsLeft() {
    const auto [toTen, toMidnight] = lazy::getGuildShowLeftTime(ServerClock::utcOffsetSeconds());
    return std::max<int64_t>(0, beforeTen() ? toTen : toMidnight);
}

void GuildBaoZangLayer::init() {
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    if (!loadLayout(kLayoutOverBackdrop, false)) return;
    if (auto back = part<platform::ui::Button>("btnReturn"))
        back->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onReturn(); }));
    // The row is copied at the tap, not here, so the tip gets the one that receive has stored
    // since.
    GuildPress::attach(part("imgOverview"), 1.1f, whileAliveForLife([this] {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("GuildBaoZangOverViewTip", Json::array({*_row}));
    }));
    // The buttons exist before any row arrives; receive gives them their group and map later. They
    // are held in _buttons even if the layout lacks a holder.
    for (int g = 1; g <= 3; ++g) {
        auto button = platform::ui::create<GuildBaoZangBtn>();
        button->setSelectListener(whileAliveForLife([this](int64_t group) { selectGroup(group); }));
        if (auto holder = part("btn" + std::to_string(g))) holder->addChild(button);
        _buttons[size_t(g - 1)] = button;
    }
    // The effect starts under btn1 because _group starts at 1; z-order -1 puts it behind the
    // button.
    _effect = getAnim("scene", kSelectEffect);
    if (_effect)
        if (auto holder = part("btn1")) {
            _effect->setPosition(platform::Vec2(80, 50));
            holder->addChild(_effect, -1);
        }
    _left = secondsLeft();
    writeStatus();
}

void GuildBaoZangLayer::onEnter() {
    Screen::onEnter();
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1.0f));
    // The group comes from the event's utype, and without one the current group is read again.
    if (g_gameContext)
        keep(g_gameContext->addEvt(GUILD_MSG::ALLIANCEDB_GETBAOZANG, whileAlive([this](Json& event) {
            const int64_t group = JsonField::wholeOr(JsonField::find(event, "param"), "utype", _group);
            selectGroup(group);
        })));
}

void GuildBaoZangLayer::receive(const Json& row) {
    *_row = row.is_object() ? row : Json::object();
    // Anything but an object was stored as an empty one, so the lookups here and in buildList find
    // nothing instead of failing: map 0 and no boxes.
    _mapID = JsonField::wholeOr(*_row, "id", 0);
    setText("lblTitle", texts::name(_row->value("name", Json())));
    for (int g = 1; g <= 3; ++g)
        if (_buttons[size_t(g - 1)]) _buttons[size_t(g - 1)]->setData(g, _mapID);
    buildList();
    writeStatus();
}

// Rebuilds the whole list for _group. The old list is detached first, since otherwise each
// selection would lay another one over it.
void GuildBaoZangLayer::buildList() {
    auto panel = part("listPanel");
    if (!panel) return;
    if (_list) _list->removeFromParent();
    _rows.clear();
    int64_t boxes = 0;
    // Group 2 reads "group2TreasureBoxCount", an array of counts that are summed; negative or
    // unreadable entries add 0.
    const Json* counts = JsonField::find(*_row, "group" + std::to_string(_group) + "TreasureBoxCount");
    if (counts && counts->is_array())
        for (const Json& n : *counts) boxes += std::max<int64_t>(0, JsonField::whole(n).value_or(0));
    // Rounds up to whole rows: 7 boxes need 3 rows, 0 boxes none.
    const int64_t rows = (boxes + 2) / 3;
    _list = platform::ui::ScrollView::create();
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setBounceEnabled(true);
    const float height = panel->getContentSize().height;
    _list->setContentSize({kListWidth, height});
    _list->setClippingEnabled(true);
    // The inner height is never less than the panel's, so a short list still hangs from the top.
    // With a panel of 474 and 2 rows, the rows sit at y 324 and 174.
    const float inner = std::max(height, static_cast<float>(rows) * GuildBaoZangCell::kHeight);
    _list->setInnerContainerSize({kListWidth, inner});
    for (int64_t r = 1; r <= rows; ++r) {
        auto cell = std::make_shared<GuildBaoZangCell>(_mapID, _group, r, boxes);
        cell->setPosition(platform::Vec2(0, inner - static_cast<float>(r) * GuildBaoZangCell::kHeight));
        _list->getInnerContainer()->addChild(cell);
        _rows.push_back(cell);
    }
    _list->jumpToTop();
    panel->addChild(_list);
}

// Without both managers nothing changes, not even _group. Otherwise _group changes at once but the
// screen waits for the reply, and the reply draws whatever _group is by then: after two quick taps
// both replies draw the second choice.
void GuildBaoZangLayer::selectGroup(int64_t group) {
    if (!g_guildManager || !g_svrManager) return;
    _group = std::clamp<int64_t>(group, 1, 3);
    g_guildManager->setTreasureType(0);
    g_svrManager->s_httpRequest("GuildCopyBaoZangList", whileAlive([this](const Json&, const std::string&) {
        if (_effect) {
            // The member's shared pointer keeps the effect alive between leaving one holder and
            // joining the next.
            _effect->removeFromParent();
            if (auto holder = part("btn" + std::to_string(_group))) holder->addChild(_effect, -1);
        }
        if (auto* b = button(static_cast<int>(_group))) b->refresh();
        buildList();
        writeStatus();
    }), Json{{"sceneID", 0}, {"mapID", _mapID}});
}

void GuildBaoZangLayer::writeStatus() {
    auto status = part<platform::ui::Text>("lblStatus");
    if (!status) return;
    // A group the member has already opened shows a fixed text in place of the countdown.
    if (g_guildManager && g_guildManager->getBaoZangStatusByType(_group)) return status->setString(texts::get(kTextMine));
    const int64_t left = std::max<int64_t>(0, _left);
    // 3725 seconds are passed as 1, 2 and 5; the closing words follow the clock now, not the
    // moment the count began.
    status->setString(texts::get(kTextClock, left / 3600, left / 60 % 60, left % 60) +
                      texts::get(beforeTen() ? kTextToClose : kTextToMidnight));
}

void GuildBaoZangLayer::tick() {
    // At 0 the count starts again from the server's clock: to midnight after 22:00.
    _left = _left > 0 ? _left - 1 : secondsLeft();
    writeStatus();
}

void GuildBaoZangLayer::onReturn() {
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "GuildCopyType"}}, Json{{"index", _mapID}});
}
