/*
 * Shows one elite barrier and offers to fight it, sweep it, buy back its fights or arrange the
 * team. Construction copies the barrier's base row, lets fill() build the parts that stay fixed,
 * and lets success() write the counts and costs that change. The button handlers decide from the
 * stored counts, the current stamina and the bag needs taken from the reward preview. A fight
 * leaves as an event, while a sweep or the formation opens another tip and hides this one.
 */
#include "app/views/elite/EliteTip.h"

#include <nlohmann/json.hpp>

#include "app/tips/BarrierTipParts.h"
#include "app/tips/BootyRewardTip.h"
#include "app/tips/LevelTip.h"
#include "config/ClientDB.h"
#include "config/ConfigRules.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/EliteManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    // Opened with (record, chapter, voice flag).
    TipManager::setOpener(EliteTip::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        // The opener takes the barrier from argument "a" and the chapter from "b", with 0 when "b"
        // is not a whole number. Without a usable record it logs the argument and gives null.
        auto record = EliteTip::recordOf(args.arg("a"));
        if (!record) {
            platform::Log::warning("tips: no elite barrier record for the elite dialog ({})", args.arg("a").dump());
            return nullptr;
        }
        return std::make_shared<EliteTip>(record, JsonField::whole(args.arg("b")).value_or(0));
    });
    return true;
}();

int64_t stamina() { return g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "hp", 0) : 0; }

}  // namespace

// A record counts only if it has a base row, since the names, costs and rewards of the dialog are
// read from that row.
std::shared_ptr<LevelData> EliteTip::recordOf(const Json& argument) {
    const int64_t id = BarrierTipParts::barrierIdOf(argument);
    if (!g_eliteManager || id <= 0) return nullptr;
    auto record = g_eliteManager->getBarrierData(id);
    return record && record->getBase() ? record : nullptr;
}

// _base is built from _record, not from the moved parameter, so _record must stay declared before
// _base in the class. fill() comes before success() because success() writes into labels of the
// layout that fill() loads.
EliteTip::EliteTip(std::shared_ptr<LevelData> record, int64_t chapter)
    : _record(std::move(record)),
      _base(std::make_unique<Json>(_record && _record->getBase() ? *_record->getBase() : Json::object())),
      _chapter(chapter) {
    setName(NAME);
    fill();
    _bag = getConfigDropTypeNum();
    success();
}

EliteTip::~EliteTip() = default;

// A missing field reads as 0, so a dialog without a base row has zero cost and a zero limit, and
// its fights count as used up.
int64_t EliteTip::field(const char* name) const { return JsonField::wholeOr(*_base, name, 0); }

int64_t EliteTip::stars() const { return _record ? _record->getStar() : 0; }

void EliteTip::fill() {
    auto root = loadContent(kLayout);
    if (!root) return;
    BootyRewardTip::wireClose(*this, root);
    BootyRewardTip::setLabel(root, "dialoglbl", _base->value("petDialogue", std::string()));
    if (auto title = part<platform::ui::Text>("guankaName")) {
        title->setString(JsonField::textOr(*_base, "name", ""));
        const platform::Color3B colour = UIHelper::getLabelColorByQuality(field("quality"));
        title->setTextColor(platform::Color4B(colour.r, colour.g, colour.b, 255));
    }
    if (auto panel = part("Panel_Pet")) {
        // The card needs both a pet row and a non-empty code1; otherwise the panel is left as the
        // layout has it.
        auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", field("petId")) : std::nullopt;
        const std::string code = pet ? pet->value("code1", std::string()) : std::string();
        if (!code.empty()) {
            auto card = platform::Sprite::create("pet/comCard/" + code + "_c.png");
            card->setAnchorPoint({0.5f, 0});
            card->setPosition(panel->getContentSize().width / 2, 0);
            card->setScale(0.5f);
            panel->addChild(card);
        }
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "star" + std::to_string(i);
        if (auto star = part<platform::ui::ImageView>(name)) {
            star->setVisible(true);
            // Stars above the count earned swap to the empty picture: with 2 stars only star3
            // changes, and the others keep the layout's picture.
            if (i > stars()) star->loadTexture(kEmptyStar);
        }
    }
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 1;
    // Experience and gold depend on the player's level and the barrier's stamina cost. They are
    // worked out once here, so a reset does not refresh them.
    const auto pay = g_clientDB ? g_clientDB->getEliteExpMoneyForLv(level, field("hpExpend")) : std::pair<int64_t, int64_t>{0, 0};
    BootyRewardTip::setLabel(root, "expLabel", std::to_string(pay.first));
    BootyRewardTip::setLabel(root, "coinLabel", std::to_string(pay.second));
    BarrierTipParts::fillPreview(part("bottomPanel"), *_base, "circleRewardShowIcon", "circleRewardShowCount");
    auto fight = part<platform::ui::Button>("Button_18");
    if (fight) {
        BootyRewardTip::setLabel(fight, "Text_Name", texts::get(kTextFight));
        fight->setZoomScale(1.1f);
        // A barrier beyond the next one cannot be fought.
        const int64_t next = g_eliteManager ? g_eliteManager->getLastScene() * 100 + g_eliteManager->getLastLevel() : 0;
        // Map and scene are joined into one number so they compare in order. With last scene 3 and
        // last level 5 the bound is 305: barrier 3-5 stays enabled, while 3-6 gives 306 and is
        // disabled. The order holds only while scene numbers stay below 100. Without an elite
        // manager the bound is 0.
        if (field("mapNum") * 100 + field("sceneNum") > next) {
            fight->setEnabled(false);
            fight->setBright(false);
        }
        fight->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onFight(); }));
    }
    if (auto formation = part<platform::ui::Button>("buzhenBtn")) {
        BootyRewardTip::setLabel(formation, "Text_Name", texts::get(kTextFormation));
        formation->setZoomScale(1.1f);
        formation->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onFormation(); }));
    }
    auto sweep = part<platform::ui::Button>("btnSweep");
    if (sweep) {
        sweep->setZoomScale(1.1f);
        sweep->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onSweep(); }));
    }
    show("Text_52_0", true);
    show("Image_42_0", true);
    show("hpExtendlbl", true);
    // Sweeping needs three stars, so the button and its cost line show or hide together.
    const bool threeStars = stars() >= 3;
    if (sweep) sweep->setVisible(threeStars);
    for (const char* name : {"Text_52", "Image_42", "Text_53"}) show(name, threeStars);
    if (!threeStars && fight) {
        // The fight button and its cost line move to the middle.
        const float middle = root->getContentSize().width / 2;
        // The shift is taken before the button moves, because afterwards the difference would be
        // zero. In a root 640 wide with the button at 440, the shift is -120, and the cost line
        // moves by the same amount to keep its distance from the button.
        const float shift = middle - fight->getPositionX();
        fight->setPositionX(middle);
        for (const char* name : {"Text_52_0", "Image_42_0", "hpExtendlbl"})
            if (auto node = part(name)) node->setPositionX(node->getPositionX() + shift);
    }
}

// Rebuilds the counts from the current stamina and the record's fights made, then rewrites the
// labels that depend on them. It can be called repeatedly, because it only replaces text and adds
// no nodes.
void EliteTip::success() {
    _counts = EliteTipCounts::of(stamina(), field("hpExpend"), field("timeLimit"), _record ? _record->getTimes() : 0);
    if (auto sweep = part<platform::ui::Button>("btnSweep")) BootyRewardTip::setLabel(sweep, "Text_Name", _counts.sweepLabel());
    const auto cost = _counts.sweepCost();
    BootyRewardTip::setLabel(_node, "Text_53", cost ? std::to_string(*cost) : std::string());
    BootyRewardTip::setLabel(_node, "hpExtendlbl", std::to_string(_counts.fightCost()));
    BootyRewardTip::setLabel(_node, "left_chanllenge_time_lbl", _counts.attemptsLabel());
}

EliteTip::Bag EliteTip::getConfigDropTypeNum() const {
    return BarrierTipParts::bagOf(*_base, "circleRewardShowIcon", "circleRewardShowCount");
}

bool EliteTip::bagsHaveRoom(int64_t factor) const { return BarrierTipParts::bagsHaveRoom(_bag, factor); }

// The order of the checks decides which dialog the player sees: used-up fights offer a reset
// first, then short stamina offers a purchase, and only then are the bags asked, for one fight's
// rewards.
void EliteTip::onFight() {
    if (!_record) return;
    if (_counts.fightsUsedUp()) {
        showResetTip();
        return;
    }
    // Stamina is read afresh rather than taken from the counts, so a change since the dialog
    // opened is respected here.
    if (stamina() < field("hpExpend")) {
        if (g_tipManager) g_tipManager->showEasyBuyTip(ITEM_HP);
        return;
    }
    if (!bagsHaveRoom(1)) return;
    // The event carries a copy of the record's data with the base row added under "base", so the
    // record itself is not altered.
    Json record = _record->getData().is_object() ? _record->getData() : Json::object();
    record["base"] = *_base;
    // The chapter view starts the battle, which replaces the city and this dialog.
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", ELITE_MSG::ELITE_FIGHT},
                                        {"param", {{"data", record}, {"isAuto", stars() > 0}, {"curSceneIndex", _chapter}}}});
}

void EliteTip::onSweep() {
    if (!_record) return;
    if (_counts.fightsUsedUp()) {
        showResetTip();
        return;
    }
    // Room is asked for the whole sweep: with 4 planned sweeps the factor is 4, where a single
    // fight asks with 1.
    if (!bagsHaveRoom(_counts.sweepBagFactor())) return;
    if (!g_tipManager) return;
    // Used-up fights have already returned above, so zero sweeps is treated as a lack of stamina
    // and offers the purchase. Both branches then hide this dialog.
    if (_counts.sweeps() == 0)
        g_tipManager->showEasyBuyTip(ITEM_HP);
    else
        g_tipManager->showTipLayerWithParams(
            "SweepInfoTip",
            Json::array({Json{{"mapType", 2}, {"mapID", field("mapNum")}, {"sceneID", field("sceneNum")}, {"num", _counts.sweeps()}}}));
    hide();
}

void EliteTip::showResetTip() {
    // The four texts are passed by position, so their order matters. onReset runs through the
    // callback, not directly from here.
    BarrierTipParts::showResetOffer(_record.get(), {kTextResetsUsedUp, kTextResetsNextVip, kTextResetAsk, kTextResetsLeft},
                                    whileAlive([this] { onReset(); }), part<platform::ui::Button>("btnSweep"));
}

void EliteTip::onReset() {
    // Two callbacks go along: the first hides the dialog, the second takes the reply and calls
    // success(), so that the labels and the stored counts follow the record.
    BarrierTipParts::reset(_record.get(), Json{{"mapType", 2}, {"mapID", field("mapNum")}, {"sceneID", field("sceneNum")}},
                           whileAlive([this] { hide(); }),
                           whileAlive([this](const Json&, const std::string&) { success(); }));
}

void EliteTip::onFormation() {
    if (!g_eliteManager || !g_tipManager) return;
    // The barrier and chapter are stored before the formation dialog opens, and this dialog hides
    // last.
    g_eliteManager->setDataBeforeArrange(*_base, _chapter);
    g_tipManager->showArrangeCurrentTeam(false, "elite");
    hide();
}
