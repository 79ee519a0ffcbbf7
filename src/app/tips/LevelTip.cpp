/*
 * Presents one campaign barrier before the fight and starts what the player chooses: a fight, a
 * sweep or automatic progress. The opener resolves the record, and the constructor copies its base
 * row, fills the layout and plans the sweep. Each button handler checks its own conditions again
 * at the tap, as stamina, attempts and bag room can change while the dialog is open. success() is
 * the common refresh of sweep count, label and cost, run at construction and again after a reset.
 * The fight button is known to the guide between onEnter() and onExit().
 */
#include "app/tips/LevelTip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/tips/BarrierTipParts.h"
#include "app/tips/BootyRewardTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/Local.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/HandUpManager.h"
#include "managers/LevelManager.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {
constexpr int64_t kWinRewardText = 117035;
constexpr int64_t kPreviewText = 117036;
constexpr int64_t kPowerTenThousandsText = 104045;
constexpr int64_t kPowerText = 104046;
constexpr int64_t kFightText = 117031;
constexpr int64_t kAutoFightText = 203626;
constexpr int64_t kCostText = 117037;
constexpr int64_t kFirstWinText = 117028;
constexpr int64_t kResetsUsedUpText = 117004;
constexpr int64_t kResetsNextVipText = 117005;
constexpr int64_t kResetAskText = 117006;
constexpr int64_t kResetsLeftText = 117007;
constexpr int64_t kSweepLevelText = 117008;
constexpr int64_t kSweepStarsText = 117009;
constexpr int64_t kSweepResetText = 117010;
constexpr int64_t kSweepCountText = 117011;
constexpr int64_t kAutoVipText = 116165;
// The limit for switching to the short form, not the divisor, which is 10000.
constexpr double kPowerInTenThousands = 100000;
constexpr const char* kObtainEffect = "eft_ui_56";

// Makes a storage key per role: role 42 gets the prefix followed by 42. Without a role model, or
// with ID 0, the key is the bare prefix.
std::string roleKey(const char* prefix) {
    const int64_t id = g_selfModel ? g_selfModel->getRoleID() : 0;
    return prefix + (id ? std::to_string(id) : std::string());
}

// The role's stamina is kept in the field "hp". Without a role model it is 0, so any barrier with
// a positive cost is refused.
int64_t stamina() { return g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "hp", 0) : 0; }



// A missing control value reads as 0, so a level requirement taken from it holds nobody back.
int64_t controlWhole(const char* name) {
    return g_clientDB ? g_clientDB->getCtrlWhole(name).value_or(0) : 0;
}
}  // namespace

// Argument a names the barrier, b is the chapter and c asks for the pet's voice. Anything but a
// boolean true in c leaves the dialog silent.
void LevelTip::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto record = recordOf(args.arg("a"));
        if (!record) {
            platform::Log::warning("tips: no campaign barrier record for the barrier dialog ({})", args.arg("a").dump());
            return nullptr;
        }
        const Json& voice = args.arg("c");
        return std::make_shared<LevelTip>(record, args.arg("b"), voice.is_boolean() && voice.get<bool>());
    });
}

// Gives a record only if it has a base row, since the dialog takes nearly all its contents from
// there. An ID of 0 or below is rejected before the manager is asked.
std::shared_ptr<LevelData> LevelTip::recordOf(const Json& argument) {
    const int64_t id = BarrierTipParts::barrierIdOf(argument);
    if (!g_levelManager || id <= 0) return nullptr;
    auto record = g_levelManager->getBarrierData(id);
    return record && record->getBase() ? record : nullptr;
}

// _base is read from _record and not from the parameter, which has been moved from by then, so
// _record has to be declared before _base. In the body, _obtainFight must be settled before
// fill(), which decides on the effects by it, and success() must follow fill(), because it writes
// into the loaded layout.
LevelTip::LevelTip(std::shared_ptr<LevelData> record, const Json& chapter, bool voice)
    : _record(std::move(record)),
      _base(std::make_unique<Json>(_record && _record->getBase() ? *_record->getBase() : Json::object())),
      _chapter(std::make_unique<Json>(chapter)),
      _voice(voice) {
    setName(NAME);
    // Reached by an obtain jump to this very barrier of this chapter.
    if (g_obtainManager && g_obtainManager->isOnBattle()) {
        const Json& param = g_obtainManager->getObtainJumpParam();
        // The parameter may be a single value or an array, of which the first element counts.
        const Json& first = param.is_array() && !param.empty() ? param[0] : param;
        const auto target = JsonField::whole(first);
        const auto chapterID = JsonField::whole(*_chapter);
        // The target packs chapter and scene: 305 matches scene 5 of chapter 3. If either value is
        // not a whole number, the jump is taken as not meant for this barrier.
        _obtainFight = target && chapterID && *target % 100 == field("sceneNum") && *target / 100 == *chapterID;
    }
    fill();
    _bag = getConfigDropTypeNum();
    success();
    if (_voice && g_clientDB && g_audioManager) {
        auto pet = g_clientDB->getBaseVoById("pet", field("petId"));
        const std::string dubbing = pet ? pet->value("dubbing", std::string()) : std::string();
        // Without a dubbing name the path stays empty, and releaseVoice() then has nothing to
        // release.
        if (!dubbing.empty()) {
            _voicePath = "audio/pet/" + dubbing + ".mp3";
            _voiceHandle = g_audioManager->playEffect(_voicePath);
        }
    }
    storeNeverTip();
}

LevelTip::~LevelTip() = default;

// Reads a whole number from the copied base row. A missing field counts as 0.
int64_t LevelTip::field(const char* name) const { return JsonField::wholeOr(*_base, name, 0); }

// Builds the record handed to the guide and the battle: the record's data with the base row added
// under "base". The data is copied, so the stored record does not change.
Json LevelTip::recordJson() const {
    Json record = _record && _record->getData().is_object() ? _record->getData() : Json::object();
    record["base"] = *_base;
    return record;
}

// Writes false under the role's own key, both when the dialog is constructed and when automatic
// progress starts.
void LevelTip::storeNeverTip() const {
    if (g_localShare) g_localShare->update(roleKey(kNeverTipKey), false);
}

// Centre of the i-th of n preview icons, with i counted from 1. The first term is the left margin
// that centres the whole row, then come the icons and gaps before this one and half an icon. For a
// single icon this comes to exactly half of kPreviewWidth.
float LevelTip::previewCentreX(int i, int n) {
    const float count = static_cast<float>(n);
    return (kPreviewWidth - kPreviewIcon * count - kPreviewGap * (count - 1)) / 2 +
           static_cast<float>(i - 1) * (kPreviewIcon + kPreviewGap) + kPreviewIcon / 2;
}

// Writes everything that depends only on the barrier. The texts that follow the attempts and
// stamina are left to success(), which can run again without loading the layout anew.
void LevelTip::fill() {
    auto root = loadContent(kLayout);
    if (!root) return;
    BootyRewardTip::wireClose(*this, root);
    BootyRewardTip::setLabel(root, "dialoglbl", _base->value("petDialogue", std::string()));
    BootyRewardTip::setLabel(root, "Text_5", texts::get(kWinRewardText));
    BootyRewardTip::setLabel(root, "Text_33", texts::get(kPreviewText));
    if (auto title = part<platform::ui::Text>("guankaName")) {
        title->setString(_base->value("name", std::string()) + std::to_string(field("mapdataID")));
        const platform::Color3B colour = UIHelper::getLabelColorByQuality(field("quality"));
        title->setTextColor(platform::Color4B(colour.r, colour.g, colour.b, 255));
    }
    if (auto panel = part("Panel_Pet")) {
        auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", field("petId")) : std::nullopt;
        const std::string code = pet ? pet->value("code1", std::string()) : std::string();
        if (!code.empty()) {
            auto card = platform::Sprite::create("pet/comCard/" + code + "_c.png");
            // With the anchor at the bottom centre, the card stands on the panel's lower edge and
            // grows upward when scaled.
            card->setAnchorPoint({0.5f, 0});
            card->setPosition(panel->getContentSize().width / 2, 0);
            card->setScale(kPetScale);
            panel->addChild(card);
        }
    }
    // The power is kept as text; above 100000 it shows in ten-thousands.
    const Json* power = JsonField::find(*_base, "stagePower");
    double powerValue = 0;
    // The field may hold text or a number. Text that cannot be read as a number counts as 0, as
    // does a missing field.
    if (power && power->is_string()) powerValue = JsonField::numberFromText(power->get<std::string>()).value_or(0);
    else if (power) powerValue = JsonField::number(*power).value_or(0);
    BootyRewardTip::setLabel(root, "Text_zhanli",
                             powerValue > kPowerInTenThousands
                                 ? texts::get(kPowerTenThousandsText,
                                              platform::WholeNumber::roundedDown(powerValue / 10000).value_or(0))
                                 : texts::get(kPowerText, powerValue));
    BootyRewardTip::setLabel(root, "expLabel", std::to_string(field("winRewardExp")));
    BootyRewardTip::setLabel(root, "coinLabel", std::to_string(field("winRewardGold")));
    BarrierTipParts::fillPreview(part("bottomPanel"), *_base, "firstRewardShowIcon", "firstRewardShowCount");
    _fight = part<platform::ui::Button>("Button_18");
    if (_fight) {
        BootyRewardTip::setLabel(_fight, "Text_Name", texts::get(kFightText));
        _fight->setZoomScale(1.1f);
        const int64_t next = g_levelManager ? g_levelManager->getLastSceneID() : 0;
        // A barrier beyond the last scene ID can be looked at but not fought. Without a level
        // manager the limit is 0, which turns the button off for every positive ID.
        if (_record && _record->getId() > next) {
            _fight->setEnabled(false);
            _fight->setBright(false);
        }
        if (_obtainFight)
            for (const char* part : {"guangquan", "shou"})
                if (auto effect = getAnim("scene", kObtainEffect, part)) {
                    effect->setPosition(_fight->getContentSize().width / 2, _fight->getContentSize().height / 2);
                    _fight->addChild(effect);
                }
        _fight->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            // A false result drops the tap before the guide moves on, so an ignored tap does not
            // use up a guide step.
            if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
            if (g_guideManager) g_guideManager->nextStep();
            onFight();
        }));
    }
    if (auto autoFight = part<platform::ui::Button>("btnFight")) {
        BootyRewardTip::setLabel(autoFight, "Text_Name", texts::get(kAutoFightText));
        autoFight->setZoomScale(1.1f);
        autoFight->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onOpenAutoBarrier(); }));
    }
    if (auto sweep = part<platform::ui::Button>("btnSweep")) {
        sweep->setVisible(false);
        sweep->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onSweep(); }));
    }
    BootyRewardTip::setLabel(root, "Text_52", texts::get(kCostText));
    BootyRewardTip::setLabel(root, "Text_52_0", texts::get(kCostText));
    BootyRewardTip::setLabel(root, "hpExtendlbl", std::to_string(field("hpExpend")));
    BootyRewardTip::setLabel(root, "firstWinlbl", texts::caption(kFirstWinText));
    BootyRewardTip::setLabel(root, "Text_4", "");
    for (const char* name : {"star1", "star2", "star3", "Text_52_0", "Image_42_0", "hpExtendlbl"})
        show(name, false);
    // The cost and first-win groups start hidden. Their texts are set all the same, so showing
    // them later needs only the visibility switch.
    setlblVisible(false);
    setFirstWinVisible(false);
}

void LevelTip::setlblVisible(bool visible) {
    if (!_node) return;
    for (const char* name : {"Text_52", "Image_42", "Text_53"})
        show(name, visible);
}

void LevelTip::setFirstWinVisible(bool visible) {
    if (!_node) return;
    for (const char* name : {"firstWinlbl", "diamondNum", "diaImg"})
        show(name, visible);
}

// Pops the dialog up from a tenth of its size to slightly over full size and back, in a quarter of
// a second. showOver() runs only as the last step, once the scale has settled.
void LevelTip::show() {
    // The barrier's own opening sound stands for the dialogs' one.
    if (g_audioManager) g_audioManager->playEffectByConfig("BATTLE_TIP_OPEN_SOUND");
    if (!_node) return;
    _node->setScale(0.1f);
    _node->runAction(platform::Sequence::create({platform::ScaleTo::create(0.2f, 1.1f),
                                                 platform::ScaleTo::create(0.05f, 1.0f),
                                                 platform::CallFunc::create(whileAlive([this] { showOver(); }))}));
}

void LevelTip::onEnter() {
    TipBase::onEnter();
    // The button is missing when the layout could not be loaded, so it is registered only if
    // fill() found it.
    if (g_guideManager && _fight) g_guideManager->register_(kGuideName, _fight);
}

void LevelTip::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    TipBase::onExit();
}

// Takes the smallest of the fixed maximum, what the stamina pays for and the attempts left.
// Stamina 20 at a cost of 6 pays for 3, and 8 of 10 attempts used leaves 2, so the plan is 2 if
// kMaxSweep allows it. A cost of 0 skips the division and sets no limit, and attempts beyond the
// limit give 0 instead of a negative count.
int64_t LevelTip::plannedSweepCount(int64_t stamina, int64_t hpExpend, int64_t timeLimit, int64_t times) {
    int64_t n = kMaxSweep;
    if (hpExpend > 0) n = std::min(n, stamina / hpExpend);
    n = std::min(n, timeLimit - times);
    return std::max<int64_t>(0, n);
}

void LevelTip::success() {
    const int64_t times = _record ? _record->getTimes() : 0;
    const int64_t limit = field("timeLimit");
    _sweepCount = plannedSweepCount(stamina(), field("hpExpend"), limit, times);
    auto sweep = part<platform::ui::Button>("btnSweep");
    std::string label;
    // Used-up attempts come first, since the count is 0 then too. A count of 0 with attempts left
    // means too little stamina, and the label then names the full kMaxSweep run and its price.
    if (times >= limit) label = texts::get(kSweepResetText);
    else if (_sweepCount == 0) label = texts::get(kSweepCountText, kMaxSweep, field("hpExpend") * kMaxSweep);
    else label = texts::get(kSweepCountText, _sweepCount, field("hpExpend") * _sweepCount);
    if (sweep) BootyRewardTip::setLabel(sweep, "Text_Name", label);
    // Shows the cost of at least one fight, so it does not fall to 0 when no sweep can be paid
    // for.
    BootyRewardTip::setLabel(_node, "Text_53", std::to_string(field("hpExpend") * std::max<int64_t>(_sweepCount, 1)));
}

LevelTip::Bag LevelTip::getConfigDropTypeNum() const {
    return BarrierTipParts::bagOf(*_base, "firstRewardShowIcon", "firstRewardShowCount");
}

// _bag is worked out once from the configured first rewards, but the room is asked for again at
// every call.
bool LevelTip::bagFull() const { return !BarrierTipParts::bagsHaveRoom(_bag, 1); }

void LevelTip::releaseVoice() {
    // Clearing _voice below makes a second call do nothing, so the sound is released at most once.
    if (!_voice) return;
    if (g_audioManager && !_voicePath.empty()) g_audioManager->releaseSoundByRes(_voicePath, _voiceHandle);
    _voice = false;
    _voiceHandle.reset();
}

// The checks run from attempts to stamina to bag room, and each failed one leaves the dialog open.
// The voice is released only after all of them have passed, so a refused fight does not cut it
// off.
void LevelTip::onFight() {
    if (!_record) return;
    if (_record->getTimes() >= field("timeLimit")) {
        showResetTip();
        return;
    }
    if (stamina() < field("hpExpend")) {
        if (g_tipManager) g_tipManager->showEasyBuyTip(ITEM_HP);
        return;
    }
    const Json record = recordJson();
    // The guide hears of the fight before the bag check, so it is told even when full bags then
    // stop the fight.
    if (g_guideManager) g_guideManager->onLevelFightHandler(record);
    if (bagFull()) return;
    releaseVoice();
    if (g_levelManager) {
        // The position and level must be stored before battleStart(), because the battle replaces
        // this scene.
        g_levelManager->setLevelDataBeforeFight(Json{{"remPosX", 0},
                                                     {"remPosY", 0},
                                                     {"currentScene", field("mapNum")},
                                                     {"mapid", field("mapNum")},
                                                     {"levelid", field("sceneNum")}});
        g_levelManager->setIsAttackedBefEnter(false);
        g_levelManager->setSaveLevelDataBeforeFight(true);
    }
    // The battle scene replaces the city and this dialog with it.
    if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleLevel, record);
}

void LevelTip::showResetTip() {
    BarrierTipParts::showResetOffer(_record.get(), {kResetsUsedUpText, kResetsNextVipText, kResetAskText, kResetsLeftText},
                                    whileAlive([this] { onReset(); }), part<platform::ui::Button>("btnSweep"));
}

void LevelTip::onReset() {
    BarrierTipParts::reset(_record.get(), Json{{"mapID", field("mapNum")}, {"sceneID", field("sceneNum")}},
                           whileAlive([this] { hide(); }),
                           whileAlive([this](const Json&, const std::string&) { success(); }));
}

// With a required VIP level of 3, a player at 2 only gets the message, and one at 3 goes on.
void LevelTip::onOpenAutoBarrier() {
    const int64_t need = controlWhole("auto_fight_need_viplevel");
    if ((g_selfModel ? g_selfModel->getMyVipLevel() : 0) < need) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kAutoVipText, need));
        return;
    }
    onOnceFight(true);
}

void LevelTip::onOnceFight(bool on) {
    if (!on) return;
    // The next barrier, whichever barrier this dialog shows.
    if (g_handUpManager) g_handUpManager->onNextBarrierFight();
    storeNeverTip();
    if (g_battleManager) g_battleManager->setAutoBarrier(true);
    hide();
}

// Refuses in turn for used-up attempts, full bags, too low a level and too few stars, leaving the
// dialog open each time. Past these checks the dialog closes, whether the sweep or the stamina
// purchase is opened.
void LevelTip::onSweep() {
    if (!_record) return;
    const int64_t times = _record->getTimes();
    const int64_t limit = field("timeLimit");
    if (times >= limit) {
        showResetTip();
        return;
    }
    if (bagFull()) return;
    // The plan dates from the last success(), and attempts may have been used since: a plan of 5
    // with 7 of 10 used becomes 3. The check above leaves at least one attempt, so this step
    // cannot turn a positive plan into 0.
    _sweepCount = std::min(_sweepCount, limit - times);
    const int64_t sweepLevel = controlWhole("sweep_level");
    if ((g_selfModel ? g_selfModel->getLevel() : 0) < sweepLevel) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kSweepLevelText, sweepLevel));
        return;
    }
    const int64_t stars = _record->getStar();
    // Only 1 or 2 stars are refused here; any other value goes on.
    if (stars == 1 || stars == 2) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kSweepStarsText));
        return;
    }
    if (g_tipManager) {
        // With attempts left, a plan of 0 stands for missing stamina, so the purchase is offered
        // in place of the sweep.
        if (_sweepCount == 0) g_tipManager->showEasyBuyTip(ITEM_HP);
        else
            g_tipManager->showTipLayerWithParam(
                "SweepInfoTip", Json{{"mapID", field("mapNum")}, {"sceneID", field("sceneNum")}, {"num", _sweepCount}});
    }
    hide();
}
