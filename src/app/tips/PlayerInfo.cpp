/*
 * Fills the player panel once from the role data, then keeps its three energy rows current. The
 * constructor writes the labels, wires the buttons and copies the model's countdowns into _timers;
 * onEnter starts a one-second schedule and subscribes to the name and face events. Each tick
 * lowers the copies and calls updateInfo, which reads the points afresh from g_selfModel. The
 * constructor must set _allColour and _timers before its first updateInfo, which uses both.
 */
#include "app/tips/PlayerInfo.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/utility/Local.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::ui::LayoutReader;

namespace {

// Ties one energy to its role field, to the control names of its maximum and refill interval, and
// to two members of the model. Pointers to members let one loop serve all three energies without a
// branch for each.
struct Energy {
    const char* field;
    const char* max;
    const char* interval;
    int64_t SelfModel::*timer;
    int64_t SelfModel::*recovery;
};
// The order is part of the contract: entry 0 fills the labels ending in 1 and _timers[0], and so
// on, so moving a row also changes what countdown(i) answers.
const Energy kEnergies[3] = {
    {"mp", "role_mp_max", "role_mp_interval", &SelfModel::_Mp_timer, &SelfModel::_Mp_recoveryTime},
    {"hp", "role_hp_max", "role_hp_interval", &SelfModel::_Hp_timer, &SelfModel::_Hp_recoveryTime},
    {"wp", "role_wp_max", "role_wp_interval", &SelfModel::_Wp_timer, &SelfModel::_Wp_recoveryTime},
};

// Gives 0 when the table or the value is absent. A maximum of 0 then makes an energy with 0 points
// count as full, since 0 >= 0.
int64_t control(const char* name) {
    return g_clientDB ? g_clientDB->getCtrlWhole(name).value_or(0) : 0;
}
}  // namespace

PlayerInfo::PlayerInfo() {
    auto root = loadContent(kLayout);
    if (!root) return;
    auto label = [this](const char* name) { return part<platform::ui::Text>(name); };
    auto set = [&](const char* name, const std::string& value) {
        if (auto l = label(name)) l->setString(value);
    };
    c_Border::Big::dress(part("ProjectNode_1"), texts::get(200005), [this] { hide(); });
    showFace();
    // The reference stays valid on either branch: if the conditional makes a temporary, binding it
    // to a const reference keeps it alive until the constructor ends.
    const Json& role = g_selfModel ? g_selfModel->getRoleVo() : Json::object();
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    const int64_t exp = platform::JsonField::wholeOr(role, "exp", 0);
    const int64_t need = g_clientDB ? g_clientDB->getExpForLvup(level) : 0;
    // The bar is scaled by exp / need and capped at 1: 50 of 200 gives 0.25, while 300 of 200
    // gives 1. A need of 0 draws a full bar and avoids dividing by zero.
    if (auto bar = part("Image_8"))
        bar->setScaleX(need > 0 ? std::min(1.f, static_cast<float>(exp) / static_cast<float>(need)) : 1.f);
    set("loadingBarlbl", std::to_string(exp) + "/" + std::to_string(need));
    showName();
    if (auto l = label("roleLevel")) {
        l->setString("Lv." + std::to_string(level));
        l->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    // The picture shows only when both a title id and its row are found. An id can exist only if
    // g_titleManager does, so the second lookup needs no null test of its own.
    if (auto title = part<platform::ui::ImageView>("Image_2")) {
        const auto id = g_titleManager ? g_titleManager->getMyTitleId() : std::nullopt;
        const auto row = id ? g_titleManager->getTitleInfoById(*id) : std::nullopt;
        title->setVisible(row.has_value());
        if (row) title->loadTexture("ui/title/" + platform::JsonField::textOr(*row, "code", "") + ".png");
    }
    if (g_petManager) set("fightlbl", lazy::intToString(static_cast<double>(g_petManager->getTeamFightPoint(true))));
    if (g_selfModel) {
        set("vipLevel", std::to_string(g_selfModel->getMyVipLevel()));
        set("diamondValuelbl", std::to_string(g_selfModel->getDiamond()));
        set("coinValuelbl", std::to_string(g_selfModel->getGold()));
        set("honorValuelbl", std::to_string(g_selfModel->getHonor()));
        set("achieveValuelbl", std::to_string(g_selfModel->getPrestige()));
        set("jingHunValuelbl", std::to_string(g_selfModel->getSpirit()));
        set("equipHunValuelbl", std::to_string(g_selfModel->getTitan()));
    }
    for (const char* hidden : {"taofaPanel", "Image_21"})
        show(hidden, false);
    const std::pair<const char*, int> captions[] = {
        {"explbl", 200063},          {"diamondlbl", 200064},      {"achievelbl", 200065},    {"coinlbl", 200066},
        {"jingHunlbl", 200067},      {"honorlbl", 200068},        {"equipHunlbl", 200069},   {"Text_11", 200070},
        {"Text_11_1", 200071},       {"magicResetlbl", 200072},   {"magicAllresetlbl", 200073},
        {"taofaResetlbl", 200074},   {"taofaAllresetlbl", 200075}};
    for (const auto& [name, id] : captions) set(name, texts::get(id));
    // The layout's colour has to be read before updateInfo can paint this label green. Row 1
    // supplies the colour that all three rows go back to.
    if (auto all = label("attrAllresetTime1")) _allColour = all->getTextColor().rgb();

    if (auto button = part<platform::ui::Widget>("Button_19"))
        button->addClickEventListener([](platform::ui::Widget*) {
            if (g_tipManager) g_tipManager->showTipLayerWithParam("app.tips.SysSetting.Rename", Json());
        });
    if (auto frame = part<platform::ui::Widget>("head_frame")) {
        frame->setTouchEnabled(true);
        frame->addClickEventListener([](platform::ui::Widget*) {
            if (g_tipManager) g_tipManager->showTipLayerWithParam("app.tips.SysSetting.ChangeHead", Json());
        });
    }
    // Each opening counts from the model's countdowns as they stand now.
    if (g_selfModel)
        for (size_t i = 0; i < 3; ++i) _timers[i] = (*g_selfModel).*(kEnergies[i].timer);
    // Draws the energy rows now, as the first tick comes only after the panel has entered the
    // stage.
    updateInfo();
}

// Runs at opening and again on the name event. The role's name wins; if it is empty, the locally
// stored player_name is used, and the is_string test keeps a missing or differently typed value
// from throwing in get.
void PlayerInfo::showName() {
    auto name = _node ? part<platform::ui::Text>("playerName") : nullptr;
    if (!name) return;
    std::string value = g_selfModel ? platform::JsonField::textOr(g_selfModel->getRoleVo(), "roleName", "") : "";
    if (value.empty() && g_localShare) {
        const Json stored = g_localShare->get("player_name");
        if (stored.is_string()) value = stored.get<std::string>();
    }
    name->setString(value);
    name->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
}

// Runs at opening and again on the face event. Ids below kFirstPetFaceID have their code passed
// through setPlayerHead, the others use the code from getFaceResByID as it is. When no icon is
// found for the code, the picture already shown stays.
void PlayerInfo::showFace() {
    auto head = _node ? part<platform::ui::ImageView>("head") : nullptr;
    if (!head || !g_uiHelper || !g_selfModel) return;
    const int64_t faceID = g_selfModel->getFaceID();
    std::string code = g_uiHelper->getFaceResByID(Json(faceID));
    if (faceID < UIHelper::kFirstPetFaceID) code = g_uiHelper->setPlayerHead(code).value_or(std::string());
    if (auto res = UIHelper::getIconResByCode(code, 2)) head->loadTexture(*res);
}

void PlayerInfo::onEnter() {
    TipBase::onEnter();
    // The scheduler and the event source do not belong to the panel, so their callbacks are
    // wrapped in whileAlive and the handles are given to keep.
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { onTimer(); }), 1));
    if (g_gameContext) {
        keep(g_gameContext->addEvt(MODIFY_MSG::NAME, whileAlive([this](Json&) { showName(); })));
        keep(g_gameContext->addEvt(MODIFY_MSG::FACE, whileAlive([this](Json&) { showFace(); })));
    }
    // The idle battle holds its next fight while the panel is open.
    if (g_battleManager) keep(g_battleManager->holdIdleFight());
}

// Negative input is clamped to 0 and reads 00:00:00. Hours are not wrapped into days: 90061 gives
// 25:01:01, from 90061 / 3600 = 25, 1501 % 60 = 1 and 90061 % 60 = 1.
std::string PlayerInfo::formatCountdown(int64_t seconds) {
    const int64_t s = std::max<int64_t>(0, seconds);
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

// One call stands for one second, so an extra call makes the copies run ahead. The copy of a full
// energy is lowered too and may go far below zero; updateInfo renews it once that energy is short
// again.
void PlayerInfo::onTimer() {
    for (auto& timer : _timers) --timer;
    updateInfo();
}

// Redraws each row from the model's current points and the panel's own countdown. It also changes
// _timers, because a spent countdown is restarted here and not in onTimer.
void PlayerInfo::updateInfo() {
    if (!_node || !g_selfModel) return;
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    for (int i = 1; i <= 3; ++i) {
        const Energy& energy = kEnergies[i - 1];
        const std::string n = std::to_string(i);
        const int64_t value = platform::JsonField::wholeOr(g_selfModel->getRoleVo(), energy.field, 0);
        const int64_t max = control(energy.max);
        auto count = part<platform::ui::Text>("lbl" + n);
        auto reset = part<platform::ui::Text>("attrResetTime" + n);
        auto all = part<platform::ui::Text>("attrAllresetTime" + n);
        if (count) count->setString(std::to_string(value) + "/" + std::to_string(max));
        const std::string full = lazy::baseInfoFormatTime(now, (*g_selfModel).*(energy.recovery));
        int64_t& timer = _timers[static_cast<size_t>(i - 1)];
        // Points may exceed the maximum, so 120 of 100 is full as well. The continue leaves the
        // countdown untouched and skips the repaint below, which would undo the green.
        if (value >= max) {
            if (reset) reset->setString("00:00:00");
            if (all) {
                all->setString(texts::get(kFullText));
                all->setTextColor(platform::Color4B(0, 255, 0, 255));
            }
            continue;
        }
        // With an interval of 300, a copy that falls from 1 to 0 is set to 300 while the label
        // still reads 00:00:01; the next tick lowers it to 299 and shows 00:04:59.
        if (timer > 0) {
            if (reset) reset->setString(formatCountdown(timer));
        } else {
            // A spent copy (or one below zero when the panel opened) starts a new point;
            // the next-point label keeps its text for this second.
            timer = control(energy.interval);
        }
        // The colour is set on every pass because the row may have been full, and so green, a
        // second ago.
        if (all) {
            all->setString(full);
            all->setTextColor(platform::Color4B(_allColour.r, _allColour.g, _allColour.b, 255));
        }
    }
}
