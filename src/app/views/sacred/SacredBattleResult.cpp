/*
 * Builds the closing dialog of a replay in two stages. The constructor loads the layout, hides the
 * parts that come later and asks for the status; the answer, its failure or the lack of a server
 * manager all lead into fill(), which works the texts out of the stored script once. fill() then
 * starts the flag's rise and a delay, after which the hidden parts appear, the two amounts roll up
 * and _ready lets a touch through. onTouch_() checks _ready and _left, so the change of view is
 * asked for once.
 */
#include "app/views/sacred/SacredBattleResult.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/c_Base.h"
#include "app/common/c_ClickContinue.h"
#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "app/utility/SpriteEffects.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Set during static initialisation, so the dialog can be opened by its NAME without a further
// call. Without argument data the dialog gets a null script.
const bool registered = [] {
    TipManager::setOpener(SacredBattleResult::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<SacredBattleResult>(args.data ? args.data->value("a", Json()) : Json());
    });
    return true;
}();

// The parts the result shows from 2 s on.
constexpr const char* kRest[] = {"lblCapScore", "lblScore",      "lblScoreBonus",    "lblCapHonor",
                                 "lblHonor",    "lblHonorBonus", "lblChallenges",    "clickContinue",
                                 "imgOrnamentLeft", "imgOrnamentRight"};

// A reference is returned, so a missing key needs an object that outlives the call: the static
// null. A found member is valid only as long as `object` is.
const Json& member(const Json& object, const std::string& key) {
    static const Json none;
    const Json* found = JsonField::find(object, key);
    return found ? *found : none;
}

}  // namespace

// `value` already contains the bonus, so dividing by 1 + b gives the base, and the base times b is
// the share. Value 100 at 50 percent has a base of 66.67 and a share of 33.33, returned as 33; at
// 0 percent the share is 0.
int64_t SacredBattleResult::bonusPart(int64_t value, int64_t percent) {
    const double b = static_cast<double>(percent) / 100;
    const double onePlus = 1 + b;
    const double part = static_cast<double>(value) / onePlus * b;
    return static_cast<int64_t>(std::floor(part));
}

// The own room is read before the request goes out, so fill() judges the win by the room held at
// that time even if the answer changes the manager's.
SacredBattleResult::SacredBattleResult(const Json& script)
    : _script(std::make_unique<Json>(script)), _ownRoom(g_sacredManager ? g_sacredManager->getOwnRoom() : 0) {
    _bAni = false;  // opened without the pop-in
    if (!loadContent(kLayout)) return;
    setText("lblCapScore", texts::get(kTextScore));
    setText("lblCapHonor", texts::get(kTextHonor));
    setText("lblCapNames", texts::get(kTextNames));
    for (const char* name : kRest)
        if (auto p = part(name)) p->setVisible(false);
    if (auto flag = part("nodeFlag")) flag->setVisible(false);
    // With nobody to ask, the dialog is filled at once from what is at hand.
    if (!g_svrManager) {
        fill();
        return;
    }
    SvrManager::SendOptions options;
    // A refused or lost status still shows the result, from the record stored before.
    options.onFailure = whileAlive([this] { fill(); });
    g_svrManager->s_httpRequest("WonderqueryInfo", whileAlive([this](const Json&, const std::string&) { fill(); }),
                                Json::object(), options);
}

SacredBattleResult::~SacredBattleResult() = default;

// Both handlers of the request lead here and the first call wins. A second run would add the
// effect again and take the flag's lowered place for its resting place.
void SacredBattleResult::fill() {
    if (_filled) return;
    _filled = true;
    const Json& roles = member(*_script, "roleDB");
    const Json& result = member(*_script, "result");
    // An empty result of whole() equals no room number, so a winner that is not a whole number is
    // shown as a loss.
    _won = JsonField::whole(result.value("win", Json())) == _ownRoom;

    // The own room first, then the other one, each by slot.
    std::vector<Json> three[2];
    if (roles.is_object())
        for (auto it = roles.begin(); it != roles.end(); ++it)
            if (it.value().is_object() && JsonField::wholeOr(it.value(), "kills", 0) >= 3)
                three[JsonField::wholeOr(it.value(), "roomid", 0) == _ownRoom ? 0 : 1].push_back(it.value());
    std::string names;
    for (auto& room : three) {
        // Roles with the same slot keep their order in `roleDB`; one without a slot sorts as 0,
        // ahead of the others.
        std::stable_sort(room.begin(), room.end(), [](const Json& a, const Json& b) {
            return JsonField::wholeOr(a, "slot", 0) < JsonField::wholeOr(b, "slot", 0);
        });
        for (const Json& entry : room) names += JsonField::textOr(entry, "name", "") + " ";
    }
    if (auto label = part<platform::ui::Text>("lblNames")) label->setString(names);

    const std::string viewer = g_selfModel ? std::to_string(g_selfModel->getRoleID()) : "";
    const Json& rewards = member(member(result, "rewards"), viewer);
    const int64_t score = JsonField::wholeOr(rewards, "score", 0);
    const int64_t honor = JsonField::wholeOr(rewards, "honor", 0);
    const Json& mine = member(roles, viewer);
    // The room may come as text or as a number, while `addbuff` is looked up by text: 2 and "2"
    // both give the key "2".
    const Json room = mine.value("roomid", Json());
    const std::string roomKey = room.is_string() ? room.get<std::string>()
                                                 : JsonField::whole(room) ? std::to_string(*JsonField::whole(room)) : "";
    const int64_t percent = JsonField::wholeOr(member(result, "addbuff"), roomKey, 0);
    auto set = [this](const char* name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(text);
    };
    set("lblScore", "x0");
    set("lblHonor", "x0");
    set("lblScoreBonus", texts::get(kTextBonus, bonusPart(score, percent), percent));
    set("lblHonorBonus", texts::get(kTextBonus, bonusPart(honor, percent), percent));
    // Read here and not in the constructor, so that a refreshed record counts.
    const int64_t left = g_sacredManager ? g_sacredManager->getWonderValue("challenge_num") : 0;
    set("lblChallenges", texts::get(kTextChallenges, left > 0 ? left : 0));

    auto banner = part<platform::ui::ImageView>("imgBanner");
    if (banner) banner->loadTexture(_won ? kWinBanner : kLossBanner);
    if (_won) {
        if (auto holder = part("nodeEffect"))
            if (auto effect = getAnim("scene", "eft_ui_43")) holder->addChild(effect);
    } else {
        graySprite(banner);
        graySprite(part("imgFlag"));
    }
    // The layout's position is where the flag ends up. It starts 230 lower, waits 1.5 s and rises
    // in 0.15 s, so it stands at 1.65 s, before the remaining parts show at 2 s.
    if (auto flag = part("nodeFlag")) {
        flag->setVisible(true);
        const platform::Vec2 place = flag->getPosition();
        flag->setPosition(place - platform::Vec2(0, kFlagDrop));
        flag->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kFlagWait), platform::MoveTo::create(kFlagRise, place)}));
    }
    delayCall(kRestAt, [this, score, honor] {
        for (const char* name : kRest)
            if (auto p = part(name)) p->setVisible(true);
        if (auto prompt = part("clickContinue"))
            if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
                prompt->addChild(blink);
                if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
            }
        lazy::RollOptions x;
        x.prefix = "x";
        // An amount of 0 is not rolled and keeps the "x0" set above.
        if (score > 0) lazy::schLabel(part("lblScore"), 0, static_cast<double>(score), x);
        if (honor > 0) lazy::schLabel(part("lblHonor"), 0, static_cast<double>(honor), x);
        _ready = true;
    });
}

bool SacredBattleResult::onTouch_(TouchType type) {
    // The other touch phases, touches before the amounts are shown and touches after the first
    // accepted one change nothing.
    if (type != TouchType::ENDED || !_ready || _left) return true;
    _left = true;
    // The change of view clears the tips layer, and this dialog with it.
    const auto self = shared_from_this();
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kLobby);
    return true;
}
