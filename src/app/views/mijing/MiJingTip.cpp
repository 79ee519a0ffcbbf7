/*
 * Shows one realm node and leads from it to the formation dialog or to a battle. The opener
 * creates a tip and hands index and record to setData, which keeps a copy and fills the layout.
 * The two buttons work from that copy: they store the node in the realm manager before control
 * moves on, so whatever follows finds it there. onFight checks the challenges left and may ask for
 * confirmation first; both of its ways on end in startFight.
 */
#include "app/views/mijing/MiJingTip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/tips/SysTip.h"
#include "app/utility/lazy.h"
#include "app/views/mijing/c_MiJingIcon.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/LeagueManager.h"
#include "managers/MiJingManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener("MiJingTip", [](const TipManager::TipArgs& args) {
        auto tip = std::make_shared<MiJingTip>();
        // An index that is not a whole number becomes 0.
        tip->setData(JsonField::whole(args.arg("a")).value_or(0), args.arg("b"));
        return tip;
    });
    return true;
}();

std::shared_ptr<platform::Node> commonIcon(int64_t typeID) {
    auto icon = c_Base::createNode_ccs("c_Icon");
    if (!icon) return nullptr;
    icon->setScale(90.f / 152.f);
    if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(typeID, c_Icon::ShowNoName);
    return icon;
}

}  // namespace

// The record starts as JSON null, and startFight calls value() on it, which throws on anything but
// an object. setData must therefore have stored an object record before a fight is started.
MiJingTip::MiJingTip() : _info(std::make_unique<Json>(nullptr)) {
    auto root = loadContent(kLayout);
    if (!root) return;
    // Label names count from 1 and the array from 0: Text_1 takes kCaptions[0] and Text_5 takes
    // kCaptions[4].
    for (size_t i = 0; i < std::size(kCaptions); ++i)
        if (auto label = part<platform::ui::Text>("Text_" + std::to_string(i + 1)))
            label->setString(texts::get(kCaptions[i]));
    auto wire = [this](const char* name, int title, void (MiJingTip::*action)()) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        if (title) button->setTitleText(texts::get(title));
        button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { (this->*action)(); }));
    };
    wire("btnFight", kTextFight, &MiJingTip::onFight);
    wire("btnFormation", kTextFormation, &MiJingTip::onFormation);
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
}

// An unreadable face and one that getFacePetID answers with 0 take the same way: both fall back to
// face 1. The result is empty only when face 1 gives 0 as well, and callers then leave the head
// without an icon.
std::optional<int64_t> MiJingTip::headPetID(const Json& face) {
    const auto id = JsonField::whole(face);
    if (const int64_t pet = id ? UIHelper::getFacePetID(*id) : 0) return pet;
    // Another player's record that names no readable face shows the first face.
    if (const int64_t first = UIHelper::getFacePetID(1)) return first;
    return std::nullopt;
}

std::vector<Json> MiJingTip::shownDefenders(const Json& detail) {
    std::vector<Json> pets;
    // The pets may come as an array or as a keyed object; iterating a JSON object also yields its
    // values, so one loop serves both.
    if (const Json* all = JsonField::find(detail, "pet"); all && (all->is_object() || all->is_array()))
        for (const Json& pet : *all) pets.push_back(pet);
    // A pet without a readable position sorts as 0, and the stable sort keeps equal positions in
    // record order. Positions 3, 1 and none come out as none, 1, 3. The cut below has to follow
    // the sort: of eight pets it drops the two with the highest positions, not the last two of the
    // record.
    std::stable_sort(pets.begin(), pets.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "formation_p", 0) < JsonField::wholeOr(b, "formation_p", 0);
    });
    if (pets.size() > kShownDefenders) pets.resize(kShownDefenders);
    return pets;
}

// Icons are added to their holders without clearing them, so a tip is filled once; the opener
// creates a new tip for each call.
void MiJingTip::setData(int64_t index, const Json& info) {
    _index = index;
    *_info = info;
    const Json* detail = JsonField::find(info, "detail");
    const Json* base = detail ? JsonField::find(*detail, "baseInfo") : nullptr;
    setText("lblTitle", JsonField::textOr(base, "name", ""));
    setText("lblInfo", "Lv." + JsonField::shownTextAt(base ? *base : Json(), "lvl") + texts::get(kTextServer) +
                       LeagueManager::getServerNameById(JsonField::find(info, "server") ? info["server"] : Json()));
    setText("lblPower", lazy::intToString(JsonField::numberOr(base, "power", 0)));
    if (auto pet = headPetID(base && base->contains("face") ? (*base)["face"] : Json()))
        if (auto holder = part("headIcon"))
            if (auto icon = commonIcon(*pet)) holder->addChild(icon);

    // The reward icon, its count and the description come from the manager's property row and are
    // left as the layout has them when there is none. Only the first object and the first number
    // of the row are shown, and an absent number reads "x0".
    if (auto row = g_miJingManager ? g_miJingManager->getPropertyData() : std::nullopt) {
        const Json objs = row->value("fightRewardObj", Json::array());
        const Json nums = row->value("fightRewardNum", Json::array());
        if (objs.is_array() && !objs.empty())
            if (auto holder = part("rewardIcon"))
                if (auto icon = commonIcon(JsonField::whole(objs[0]).value_or(0))) {
                    // Replaces the 90/152 scale, about 0.59, that commonIcon has set.
                    icon->setScale(0.45f);
                    holder->addChild(icon);
                }
        setText("lblReward1", "x" + (nums.is_array() && !nums.empty() ? JsonField::shownText(nums[0]) : std::string("0")));
        setText("lblDesc", JsonField::textOr(*row, "fightRewardSoulRateDesc", ""));
    }
    setText("lblReward2", "x" + JsonField::shownTextAt(info, "award"));

    const std::vector<Json> defenders = shownDefenders(detail ? *detail : Json());
    for (size_t i = 0; i < defenders.size(); ++i)
        if (auto holder = part("icon" + std::to_string(i + 1))) {
            auto icon = platform::ui::create<c_MiJingIcon>();
            icon->setItemId(defenders[i]);
            holder->addChild(icon);
        }
    size_t shown = 0;
    if (const Json* pets = detail ? JsonField::find(*detail, "battlePet") : nullptr;
        pets && (pets->is_array() || pets->is_object()))
        for (const Json& pet : *pets) {
            // Battle pets with formation 0 are passed over and use up no slot: with formations 0,
            // 2, 0, 1 the second pet goes to battlePet1 and the fourth to battlePet2.
            if (JsonField::wholeOr(pet, "formation", 0) == 0 || shown >= kShownBattlePets) continue;
            if (auto holder = part("battlePet" + std::to_string(++shown)))
                if (auto icon = commonIcon(JsonField::wholeOr(pet, "base_id", 0))) holder->addChild(icon);
        }
}

void MiJingTip::onFormation() {
    if (!g_miJingManager || !g_tipManager) return;
    g_miJingManager->setFightMapIndexAndInfo(_index, *_info);
    g_tipManager->showArrangeCurrentTeam(false, "mijing");
    hide();
}

void MiJingTip::onFight() {
    if (!g_miJingManager || !g_tipManager) return;
    // With no challenge left only a message appears, and the tip stays open.
    if (g_miJingManager->getSvrChalleageNum() <= 0) {
        g_tipManager->flyMsg(texts::get(kTextNoChallenge));
        return;
    }
    // While isAttack() holds, a node whose life value is exactly 1 needs a confirmation, and
    // startFight then runs only from the dialog's callback. Other values go straight to the fight.
    if (g_miJingManager->isAttack() && MiJingManager::getMonsterHpPercent(*_info) == 1) {
        auto node = g_tipManager->showSysTip(Json::object(), whileAlive([this] { startFight(); }));
        // The cast gives null both for no node and for a node of another type, so the texts are
        // set only on a real SysTip.
        if (auto* tip = dynamic_cast<SysTip*>(node.get())) {
            tip->setContent(texts::get(kTextFreshNode));
            tip->setlblCenterAlign();
            tip->setTip("");
        }
        return;
    }
    startFight();
}

void MiJingTip::startFight() {
    if (!g_miJingManager) return;
    const Json detail = _info->value("detail", Json::object());
    // The snapshot comes first, before the manager is told of the new node and its defenders'
    // life.
    g_miJingManager->setPreMapData();
    g_miJingManager->setFightMapIndexAndInfo(_index, *_info);
    g_miJingManager->setMonsterHpValue(detail);
    // The face is replaced in a copy, so the resource value goes to the battle alone, while _info
    // and the detail given to setMonsterHpValue keep the original face id.
    Json enemy = detail;
    if (enemy.contains("baseInfo") && enemy["baseInfo"].is_object() && g_uiHelper)
        enemy["baseInfo"]["face"] = g_uiHelper->getFaceResByID(enemy["baseInfo"].value("face", Json()));
    if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleMiJing, enemy);
}
