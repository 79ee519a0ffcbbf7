/*
 * Runs the enhance tab: it shows the piece's level and effect now and one level on, sends the
 * enhance request and plays the result. A tap goes through onCmd, which clears old feedback,
 * redraws, checks level and gold, and then asks the server. The answer passes to success_strong,
 * which locks the buttons during the hit effect, and then to showChange, which flies the gains
 * into the labels. The redraw at the end of the value's count-up brings the tab back in line with
 * the piece. _masterLevel is kept from one redraw to the next result, so the two can be compared.
 */
#include "app/views/equip/StrongFunc.h"

#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/EffectText.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/equip/EquipFuncsView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "config/GlobalConstants.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "app/layer/l_ObtainWay.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Registers the tab's factory with the host under key 1 during static initialisation; the tab
// itself is created when the host calls the factory.
const bool registered = [] {
    EquipFuncsView::registerTab(1, [] { return platform::ui::create<StrongFunc>(); });
    return true;
}();

constexpr float kBob = 5, kBobSeconds = 0.8f;
constexpr float kHitDrop = 110;
const platform::Color4B kGreen(0, 255, 0, 255), kRed(255, 0, 0, 255), kWhite(255, 255, 255, 255);

int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// Falls back to 6 when the piece has no base row or the row has no quality; the name colour and
// the gold price both rest on this value.
int64_t qualityOf(const Equip& piece) {
    return piece.getBase() ? JsonField::wholeOr(*piece.getBase(), "quality", 6) : 6;
}

int64_t effectOf(const Equip& piece) {
    return piece.getBase() ? JsonField::wholeOr(*piece.getBase(), "effectType1", 0) : 0;
}

// The gold for one step from the piece's current level, at its quality. Without the client tables
// it is 0, and the gold check in onCmd then passes.
int64_t stepGold(const Equip& piece) {
    return g_clientDB ? g_clientDB->getGoldForLvEquip(piece.getEnhance(), static_cast<int>(qualityOf(piece))) : 0;
}

// Level 12 with a role level of 30 reads "12/30": the role level is the cap.
std::string levelText(int64_t level) { return std::to_string(level) + "/" + std::to_string(roleLevel()); }

// Names given to the flying nodes so that clearFeedback can find them; a node added to the
// feedback needs its name here too.
const char* const kFlyNames[] = {"flyLevel", "flyVal", "flyBaoSp", "flyMasterTitle"};

}  // namespace

StrongFunc::StrongFunc() { setName("StrongFunc"); }

StrongFunc::~StrongFunc() = default;

void StrongFunc::init() {
    // The tab has no size of its own: the host places it at its own origin.
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    root()->setPosition(0, -static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    for (const char* name : {"lblName", "lblMoney", "lblLvDesc_1", "lblLv_1", "lblAttrDesc_1", "lblAttrValue_1",
                             "lblLvDesc_2", "lblLv_2", "lblAttrDesc_2", "lblAttrValue_2"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 1);
    setText("lblLvDesc_1", texts::get(kTextNow));
    setText("lblLvDesc_2", texts::get(kTextNext));
    if (auto title = part("panelTitle"))
        title->setPositionY(platform::Director::getInstance().getVisibleSize().height - 180);
    if (auto node = part("node1"))
        if (auto effect = getAnim("scene", kLoopEffect)) {
            const platform::Size size = node->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            node->addChild(effect, 0);
        }
    if (auto arrow = part("imgArrow")) {
        // Down while fading out, back while fading in, without end.
        const platform::Vec2 at = arrow->getPosition();
        // Both moves go to fixed positions taken before the action starts, so the arrow returns to
        // the same point each round and does not drift.
        arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::Spawn::create({platform::MoveTo::create(kBobSeconds, platform::Vec2(at.x, at.y - kBob)),
                                      platform::FadeOut::create(kBobSeconds)}),
             platform::Spawn::create({platform::MoveTo::create(kBobSeconds, at), platform::FadeIn::create(kBobSeconds)})})));
    }
    // Shared set-up for the two enhance buttons; a button the layout lacks is skipped.
    auto wire = [this](const char* name, int textID, std::function<void()> action) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        button->setTitleText(texts::get(textID));
        button->setPressedActionEnabled(true);
        button->setZoomScale(0.1f);
        button->addClickEventListener(whileAlive([action = std::move(action)](platform::ui::Widget*) { action(); }));
    };
    wire("btnUpgrade", kTextOne, [this] {
        // A tap that the swallow layer turns down stops here, so it neither moves the guide on nor
        // sends a request.
        if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
        if (g_guideManager) g_guideManager->nextStep();
        onCmd(2);
    });
    wire("btnUpgradeFive", kTextFive, [this] { onCmd(1); });
    for (const char* name : {"btn_left", "btn_right"})
        if (auto button = part<platform::ui::Widget>(name)) {
            const bool left = std::string(name) == "btn_left";
            button->addTouchEventListener(whileAlive([this, left](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                // Reacts as the finger goes down and ignores the other phases, so one touch steps
                // by one piece.
                if (type != platform::ui::Widget::TouchEventType::BEGAN) return;
                if (left)
                    changeEquipLeft();
                else
                    changeEquipRight();
            }));
        }
}

platform::NodePtr StrongFunc::upBtn() const { return part("btnUpgrade"); }

void StrongFunc::setData(std::shared_ptr<Equip> piece, std::optional<int> slot, std::shared_ptr<Pet> pet) {
    _piece = std::move(piece);
    _slot = slot;
    // A null pet leaves the earlier one in place. Pet and slot are stored before setArrows, which
    // decides from them.
    if (pet) _pet = std::move(pet);
    setArrows();
    updInfo();
}

void StrongFunc::setArrows() {
    showArrows([this](const std::string& name) { return part(name); }, _pet, _slot);
}

void StrongFunc::changeEquipLeft() { stepTo(-1, _pet, _slot); }

void StrongFunc::changeEquipRight() { stepTo(1, _pet, _slot); }

void StrongFunc::updInfo() {
    if (!_piece || !hasLayout()) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    // The icon anew, bobbing; a tap on it leaves the host.
    if (_icon) _icon->removeFromParent();
    // The old icon is removed first, as each redraw makes a new one and they would otherwise pile
    // up in the node.
    _icon = bobbingIcon(part("node1"), _piece, true, whileAlive([this] { leaveHost(*this); }));
    _owner = _piece->getOwner() != 0 && g_petManager ? g_petManager->getPetBySvrID(Json(_piece->getOwner())) : nullptr;
    // Notes the owner's master level as it stands at this redraw. onCmd redraws before it sends
    // the request, so showChange still has the level from before the enhance. A piece without an
    // owner has none.
    _masterLevel = _owner && g_petCalculateManager ? std::optional<int64_t>(g_petCalculateManager->getMasterLevels(*_owner)[0])
                                                   : std::nullopt;
    for (const char* name : {"btnUpgrade", "btnUpgradeFive"})
        if (auto button = part<platform::ui::Widget>(name)) button->setEnabled(true);

    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(qualityOf(*_piece))));
    }
    setText("lblMoney", std::to_string(stepGold(*_piece)));
    const int64_t effect = effectOf(*_piece);
    const std::string effectName = EffectText::name(effect) + " ";
    const int64_t level = _piece->getEnhance(), cap = roleLevel();
    setText("lblLv_1", levelText(level));
    setText("lblAttrDesc_1", effectName);
    setText("lblAttrValue_1", EffectText::signedValue(effect, _piece->getEffectValue(level)));
    setText("lblAttrDesc_2", effectName);
    // The next value is worked out for level + 1 even at the cap; only the level label changes
    // there.
    setText("lblAttrValue_2", EffectText::signedValue(effect, _piece->getEffectValue(level + 1)));
    // With a role level of 30, a piece at 29 shows "30/30" in green as its next level, while a
    // piece at 30 shows "30/30" in red because it cannot go further.
    const bool atCap = level + 1 > cap;
    if (auto label = part<platform::ui::Text>("lblLv_2")) {
        label->setString(atCap ? levelText(cap) : levelText(level + 1));
        label->setTextColor(atCap ? kRed : kGreen);
    }
    show("imgArrow", atCap);
}

void StrongFunc::clearFeedback() {
    std::vector<std::string> names(std::begin(kFlyNames), std::end(kFlyNames));
    for (int i = 1; i <= 4; ++i) names.push_back("flyMasterLab" + std::to_string(i));
    // Loops until the name is no longer found, since feedback from quick repeats can leave several
    // nodes with one name.
    for (const auto& name : names)
        while (auto node = getChildByName(name)) {
            node->stopAllActions();
            node->removeFromParent();
        }
    for (const char* name : {"lblLv_1", "lblAttrValue_1"})
        if (auto label = part(name)) {
            // Stopping an action midway can leave the label enlarged, so its scale is put back by
            // hand.
            label->stopAllActions();
            label->setScale(1);
        }
}

void StrongFunc::onCmd(int kind) {
    if (!_piece) return;
    clearFeedback();
    // Feedback that was cut off may have left part-way numbers in the labels; this writes the
    // piece's own values again before the checks.
    updInfo();
    if (_piece->getEnhance() >= roleLevel()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCap));
        return;
    }
    // Kind 1 asks for five enhances, any other kind for one.
    const int64_t count = kind == 1 ? 5 : 1;
    const int64_t gold = g_selfModel ? g_selfModel->getGold() : 0;
    // The current step's price is multiplied by the count. At 200 gold a step, five need 1000: a
    // player with 800 gets the panel of ways to obtain gold, yet can still enhance once.
    if (stepGold(*_piece) * count > gold) {
        auto tips = g_tipManager ? g_tipManager->getTipsLayer() : nullptr;
        auto panel = tips && g_sceneManager ? g_sceneManager->showCCSView("l_ObtainWay", tips) : nullptr;
        if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(ITEM_GOLD);
        return;
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("EquipEnhance", whileAlive([this](const Json& data, const std::string&) {
                                        // The result is the second element; an answer that is not
                                        // an array of at least two leaves the tab as it was.
                                        if (data.is_array() && data.size() >= 2) success_strong(data[0], data[1]);
                                    }),
                                    Json{{"equipID", _piece->getID()}, {"enhanceNum", count}});
}

void StrongFunc::success_strong(const Json&, const Json& result) {
    // The buttons stay off until the callback below runs, so no new enhance can start under the
    // hit effect.
    for (const char* name : {"btnUpgrade", "btnUpgradeFive"})
        if (auto button = part<platform::ui::Widget>(name)) button->setEnabled(false);
    if (g_audioManager) g_audioManager->playEffectByConfig(kSound);
    // The change shows once the hit effect has played; without the effect, at once.
    auto node = part("node1");
    // The result is captured by value because the effect ends after this method has returned. The
    // buttons come back on before the change is shown.
    auto done = whileAlive([this, result] {
        for (const char* name : {"btnUpgrade", "btnUpgradeFive"})
            if (auto button = part<platform::ui::Widget>(name)) button->setEnabled(true);
        showChange(result);
    });
    auto effect = node ? getAnim("scene", kHitEffect, {}, true, done) : nullptr;
    if (effect) {
        const platform::Size size = node->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2 - kHitDrop);
        node->addChild(effect, 2);
    } else {
        // With no effect to call it, the callback is run here; otherwise the buttons would stay
        // off and the gain would not show.
        done();
    }
}

void StrongFunc::showChange(const Json& result) {
    if (!_piece) return;
    const int64_t preLv = JsonField::wholeOr(result, "preLv", 0), nowLv = JsonField::wholeOr(result, "nowLv", 0);
    const int64_t bao = JsonField::wholeOr(result, "bao", 0);
    const double preVal = JsonField::numberOr(result, "preVal", 0), nowVal = JsonField::numberOr(result, "nowVal", 0);
    // Splits the levels gained into ordinary steps and the extra counted by bao. From 10 to 17
    // with bao 2, gained is 7 and steps is 5, so the longer text gets 5, 2 and 7. From 10 to 12
    // with bao 1, steps is 1 and the short text gets 2.
    const int64_t gained = nowLv - preLv, steps = gained - bao;
    _resultText = steps == 1 ? texts::get(kTextOneStep, gained) : texts::get(kTextSteps, steps, bao, gained);
    const int64_t effect = effectOf(*_piece);
    const bool percent = EffectText::isPercent(effect);
    const std::string valueText = EffectText::name(effect) + EffectText::signedValue(effect, nowVal - preVal);

    std::vector<std::shared_ptr<platform::Node>> nodes;
    auto flyVal = RefAndUpgActMg::createLabel(valueText, {0, 255, 0}, 32, {0, 0, 0, 255}, 2);
    flyVal->setName("flyVal");
    auto flyLevel = RefAndUpgActMg::createLabel(_resultText, {255, 255, 255}, 36, {0, 0, 0, 255}, 2);
    flyLevel->setName("flyLevel");
    nodes.push_back(flyVal);
    nodes.push_back(flyLevel);
    // Passes the level noted before the enhance and keeps the returned one for the next result.
    // The call gets the node list as well, so it has to come before addNodeList.
    if (_owner) _masterLevel = RefAndUpgActMg::createMasterLabels(_owner, _masterLevel, &nodes, 1);
    if (bao > 0) {
        auto crit = platform::Sprite::create(kCritImage);
        crit->setName("flyBaoSp");
        nodes.push_back(crit);
        RefAndUpgActMg::showAndRemove(crit);
    }
    // Stacked upward from the icon: value, level, master lines, the critical mark.
    platform::Vec2 at(320, 700);
    // The icon's position is relative to its own parent, so it goes through world space into this
    // tab's space, where the flying nodes are placed. The fixed point serves when there is no
    // icon.
    if (_icon && _icon->getParent()) at = convertToNodeSpace(_icon->getParent()->convertToWorldSpace(_icon->getPosition()));
    RefAndUpgActMg::addNodeList(weak_from_this().lock(), at, &nodes);
    auto levelLabel = part("lblLv_1");
    auto valueLabel = part("lblAttrValue_1");
    const std::string cap = std::to_string(roleLevel());
    // Once the text lands, the level counts up from preLv to nowLv. The format keeps the cap
    // behind the number, as in "%s/30", so the label matches levelText throughout.
    RefAndUpgActMg::flyTxt(weak_from_this().lock(), flyLevel, levelLabel, whileAlive([levelLabel, preLv, nowLv, cap] {
                               if (levelLabel)
                                   RefAndUpgActMg::scrollTxt(levelLabel, static_cast<double>(preLv),
                                                             static_cast<double>(nowLv), false, "%s/" + cap);
                           }));
    // The redraw waits for the end of the count-up, because updInfo writes the same labels and
    // would cut the counting short. It also brings the price and the next level up to date.
    RefAndUpgActMg::flyTxt(weak_from_this().lock(), flyVal, valueLabel, whileAlive([this, valueLabel, preVal, nowVal, percent] {
                               if (valueLabel)
                                   RefAndUpgActMg::scrollTxt(valueLabel, preVal, nowVal, percent, "+%s",
                                                             whileAlive([this] { updInfo(); }));
                           }));
}
