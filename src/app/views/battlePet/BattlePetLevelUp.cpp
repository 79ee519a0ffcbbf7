/*
 * Raises a battle pet's level, either with items put into slots or by a number of levels at once.
 * _selChips holds the slots' item ids (0 for empty) and _curAddExp their summed exp; updInfo
 * derives from that sum the cost, _canUpLv and the before and after attributes. onCmd and
 * onOneKeyConfirm both request through send, and a success runs onUpGradeRsp, onAttrChange and
 * finally callback. callback takes the current record, resets the sum, fills the bar and gives the
 * controls back at its end.
 */
#include "app/views/battlePet/BattlePetLevelUp.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "app/views/battlePet/BattlePetPicture.h"
#include "app/views/battlePet/StarRow.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Item.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/ItemManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The variable exists for its initialiser, which runs during static initialisation and registers
// the factory of this tab. registerTab must therefore work that early.
const bool registered = [] {
    BattlePetFuncs::registerTab(BattlePetLevelUp::kTab,
                                [](const std::shared_ptr<BattlePet>& pet, const Json& addition) -> std::shared_ptr<platform::Node> {
                                    return platform::ui::create<BattlePetLevelUp>(pet, addition);
                                });
    return true;
}();

// Marks a slot's chip node so that onUpGradeRsp can find it among the holder's children.
constexpr int kChipTag = 11;
constexpr const char* kGlow = "eft_ui_16";
constexpr const char* kFlight = "eft_ui_15";
constexpr const char* kFed = "eft_ui_24";
constexpr const char* kLevelUpEffect = "eft_ui_36";
constexpr float kBlinkPreview = 0.8f, kBlinkGain = 1.0f, kBarStep = 0.05f, kBarSeconds = 0.3f;
const platform::Color3B kGreen3(0, 255, 0);
// Indexed by attribute, as are the two arrays below, so all three must keep the same order.
// Spellings such as "lbNorDef" are names looked up in the layout and have to match it.
constexpr const char* kValueLabels[] = {"lblAtk", "lblHp", "lbNorDef", "lblSupDef"};
constexpr const char* kGainLabels[] = {"lblAddAtk", "lblAddHp", "lbAddNorDef", "lblAddSupDef"};
// The order of BattlePet::getBaseAttr: attack, hp, defence, special defence.
constexpr int kGainTexts[] = {BattlePetLevelUp::kTextAttack, BattlePetLevelUp::kTextHp, BattlePetLevelUp::kTextDefence,
                              BattlePetLevelUp::kTextDefence2};

void flyMsg(int text, bool clear = false) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text), clear);
}

// Callers pass kExpItem when no material is held and ITEM_GOLD when the gold falls short.
void openObtainWay(int64_t itemID) {
    if (!g_sceneManager || !g_tipManager) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(itemID);
}

// With no role model the level counts as 0, so atRoleLevel holds for a pet of level 0 or more and
// feeding is refused.
int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }
double roleGold() { return g_selfModel ? static_cast<double>(g_selfModel->getGold()) : 0; }
double costOf(double exp) { return g_battlePetManager ? g_battlePetManager->getAddExpCostGold(exp) : 0; }

std::string goldText(double gold) {
    // The cost is the plain quotient: a fraction shows as such.
    if (gold == std::floor(gold)) return lazy::intToString(gold);
    // to_string writes six decimals, so 12.5 arrives as "12.500000" and is trimmed to "12.5".
    // Whole amounts have returned above; trimmed here, they would keep a bare point, as in "100.".
    std::string text = std::to_string(gold);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

// The fading does not end by itself and can be stopped at any opacity. Before a node is blinked
// again its actions must be stopped and its opacity set to 255, as initLbl and updInfo do, or two
// fades would run side by side.
void blink(const std::shared_ptr<platform::Node>& node, float seconds) {
    if (!node) return;
    node->runAction(platform::RepeatForever::create(
        platform::Sequence::create({platform::FadeOut::create(seconds), platform::FadeIn::create(seconds)})));
}

}  // namespace

// The chosen slots are only copied here; init reads them once the layout's widgets can be reached.
BattlePetLevelUp::BattlePetLevelUp(std::shared_ptr<BattlePet> battlePet, const Json& chosen)
    : _battlePet(std::move(battlePet)), _chosen(std::make_unique<Json>(chosen)) {
    setName("BattlePetLevelUp");
}

// Defaulted where Json is a complete type, which the deleter of the unique_ptr to it needs.
BattlePetLevelUp::~BattlePetLevelUp() = default;

// "(none)" tells a label that the layout lacks from one that is merely empty.
std::string BattlePetLevelUp::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string("(none)");
}

// Empty slots go out as 0 instead of being dropped, so an id keeps its position and init can read
// the array back by index: [0, 7, 0] puts item 7 into slot 2 again.
Json BattlePetLevelUp::slotsJson() const {
    Json out = Json::array();
    for (int64_t id : _selChips) out.push_back(id);
    return out;
}

// A missing battle pet or manager counts as the top, so callers take the path that raises nothing
// and may use both once this is false.
bool BattlePetLevelUp::atTop() const {
    return !_battlePet || !g_battlePetManager || _battlePet->getLevel() >= g_battlePetManager->max_level;
}

// Equality already blocks: a pet of level 30 under a role of level 30 cannot be fed until the role
// rises.
bool BattlePetLevelUp::atRoleLevel() const { return !_battlePet || _battlePet->getLevel() >= roleLevel(); }

// Widgets are captioned and wired first, then the chosen slots are read into _selChips, and only
// after that are the figures drawn, because addChips and updInfo work from those slots.
void BattlePetLevelUp::init() {
    const Json& chosen = *_chosen;
    setContentSize(platform::Size(640, 960));
    // Without a battle pet the tab stays empty: its layout is not shown.
    if (!_battlePet || !hasLayout()) {
        platform::Log::error("battlePet: the level tab has no layout {} or no battle pet", kLayout);
        if (hasLayout()) root()->setVisible(false);
        return;
    }
    root()->setPositionY(root()->getPositionY() - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    const std::pair<const char*, int> captions[] = {
        {"lblAttrName1", kTextAttack}, {"lblAttrName2", kTextDefence},    {"lblAttrName3", kTextHp},
        {"lblAttrName4", kTextDefence2}, {"lbllvTitle", kTextLevelCaption}, {"lblAttrName_5", kTextSpeed}};
    for (const auto& [name, id] : captions)
        setText(name, texts::get(id));
    for (const char* hidden : {"lblAddSpeed", "lblname", "ImageNameBg1"})
        show(hidden, false);
    const std::pair<const char*, int> buttons[] = {{"btnAuto", kTextAuto}, {"btnUpgrade", kTextUpgrade}};
    for (const auto& [name, text] : buttons)
        if (auto button = part<platform::ui::Button>(name)) {
            button->setTitleText(texts::get(text));
            // Each listener keeps its own copy of the command, which has to be one of the two
            // strings onCmd accepts.
            const std::string command = std::string(name) == "btnAuto" ? "auto" : "grd";
            button->addClickEventListener(whileAliveForLife([this, command](platform::ui::Widget*) { onCmd(command); }));
        }
    if (auto button = part<platform::ui::Button>("btnOneKey")) {
        button->setTitleText(texts::get(kTextOneKey));
        button->setPressedActionEnabled(true);
        button->setZoomScale(0.1f);
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onOneKey(); }));
    }
    // Header.
    const Json row = _battlePet->getBase() ? *_battlePet->getBase() : Json::object();
    if (auto name = part<platform::ui::Text>("lbl1")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
    }
    StarRow::light([this](const std::string& name) { return part<platform::ui::Widget>(name); }, "star", _battlePet->getStar());
    // Slots.
    for (int i = 1; i <= kSlots; ++i) {
        if (auto area = part<platform::ui::Widget>("effectPanel" + std::to_string(i))) {
            area->setTouchEnabled(true);
            area->addClickEventListener(whileAliveForLife([this, i](platform::ui::Widget*) { onAddChip(i); }));
            if (auto glow = getAnim("scene", kGlow)) {
                // clearSlot and addChips find the glow by this name, to show it on an empty slot
                // and hide it on a filled one.
                glow->setName("glow");
                glow->setPosition(area->getContentSize().width / 2, area->getContentSize().height / 2);
                area->addChild(glow);
            }
        }
        if (auto cancel = part<platform::ui::Button>("btn" + std::to_string(i))) {
            cancel->setVisible(false);
            cancel->setPressedActionEnabled(true);
            cancel->setZoomScale(0.1f);
            // Where the button lies over the effect panel, the touch stops here; otherwise
            // cancelling a chip would also open the chooser.
            cancel->setSwallowTouches(true);
            cancel->addClickEventListener(whileAliveForLife([this, i](platform::ui::Widget*) { onCancel(i); }));
        }
    }
    // The battle pet's picture, which leads back to the battle pet screen.
    _picture = BattlePetPicture::show(part<platform::ui::Widget>("sprite"),
                                      JsonField::textOr(row, "code1", ""), kPetScale,
                                      whileAliveForLife([this] { BattlePetPicture::closeHost(*this); }));
    // The share is a fraction, so 0.4 sets the bar to 40. callback later starts its fill from
    // whatever percent the bar has.
    if (auto bar = part<platform::ui::LoadingBar>("Image_21"))
        bar->setPercent(g_battlePetManager ? static_cast<float>(100 * g_battlePetManager->getLevelBarShare(*_battlePet)) : 0);
    show("Image_20", false);
    bool any = false;
    if (chosen.is_array())
        for (size_t i = 0; i < chosen.size() && i < _selChips.size(); ++i) {
            // The loop ends at the shorter of the two lists, and an entry that is not a whole
            // number counts as an empty slot.
            _selChips[i] = JsonField::whole(chosen[i]).value_or(0);
            any = any || _selChips[i] != 0;
        }
    initLbl();
    // The false keeps the ids just read; an automatic pick would replace them.
    if (any) {
        addChips(false);
    } else {
        // The empty slot plates come out of the battle pet.
        auto holder = part("sprite");
        for (int i = 1; i <= kSlots; ++i)
            if (auto plate = part("imgBtm_" + std::to_string(i)); plate && holder) {
                // The layout position is saved before the plate is put on the picture, since the
                // move needs it as its goal.
                const platform::Vec2 to = plate->getPosition();
                plate->setPosition(holder->getPosition());
                plate->runAction(platform::MoveTo::create(0.5f, to));
            }
        updInfo();
    }
}

// Puts the labels back to the pet's present values. A gain label may be caught half faded in its
// blink, so its actions are stopped and its opacity restored before it is emptied. updInfo has to
// call this before it writes new gains.
void BattlePetLevelUp::initLbl() {
    if (!_battlePet) return;
    setText("lbllv", std::to_string(_battlePet->getLevel()));
    const auto attr = _battlePet->getBaseAttr();
    for (size_t i = 0; i < attr.size(); ++i) setText(kValueLabels[i], std::to_string(attr[i]));
    for (const char* name : {"lblAddlv", "lblAddAtk", "lblAddHp", "lbAddNorDef", "lblAddSupDef"})
        if (auto label = part(name)) {
            label->stopAllActions();
            label->setOpacity(255);
            setText(name, "");
        }
    setText("lblGetExp", atTop() ? texts::get(kTextAtTop) : texts::get(kTextChosenExp) + std::to_string(_curAddExp));
}

// Redraws what depends on the chosen exp. _curAddExp must be up to date before the call, and
// _canUpLv is overwritten by it, so a caller that wants another value sets it afterwards.
void BattlePetLevelUp::updInfo() {
    if (!_battlePet) return;
    setText("lbl2", lazy::intToString(static_cast<double>(_battlePet->getPower())));
    setText("lbllv", std::to_string(_battlePet->getLevel()));
    auto preview = part<platform::ui::LoadingBar>("Image_20");
    if (preview) {
        preview->stopAllActions();
        preview->setOpacity(255);
        preview->setVisible(false);
    }
    if (atTop()) {
        _canUpLv = 0;
        initLbl();
        setText("lblGold", "0");
        return;
    }
    initLbl();
    setText("lblGetExp", texts::get(kTextChosenExp) + std::to_string(_curAddExp));
    setText("lblGold", goldText(costOf(static_cast<double>(_curAddExp))));
    _canUpLv = g_battlePetManager ? g_battlePetManager->getReachLevels(*_battlePet, static_cast<double>(_curAddExp)) : 0;
    if (preview && _curAddExp > 0) {
        preview->setVisible(true);
        // Exp that reaches at least one level shows a full preview; below that the bar shows the
        // share with the added exp, 0.65 as 65. The manager exists here, since atTop is true
        // without one.
        const double share = _canUpLv > 0 ? 1.0 : g_battlePetManager->getLevelBarShare(*_battlePet, _curAddExp);
        preview->setPercent(static_cast<float>(100 * share));
        blink(preview, kBlinkPreview);
    }
    // onAttrChange needs these values after the reply, when the record may already hold the new
    // ones.
    _levelBefore = _battlePet->getLevel();
    _attrBefore = _battlePet->getBaseAttr();
    _attrAfter = _attrBefore;
    if (_canUpLv <= 0) return;
    // At level 10 with two levels in reach the attributes of level 12 are read; an attack going
    // from 500 to 530 is then shown as "+30".
    _attrAfter = _battlePet->getBaseAttr(_battlePet->getLevel() + _canUpLv);
    setText("lblAddlv", "+" + std::to_string(_canUpLv));
    blink(part("lblAddlv"), kBlinkGain);
    for (size_t i = 0; i < _attrAfter.size(); ++i) {
        setText(kGainLabels[i], "+" + std::to_string(_attrAfter[i] - _attrBefore[i]));
        blink(part(kGainLabels[i]), kBlinkGain);
    }
}

// Slots count from 1 and _selChips from 0. _curAddExp is left alone here and is the caller's to
// correct: onCancel subtracts the item's exp, the automatic and one-key paths set 0, and after
// feeding callback does so, because onAttrChange still prints the sum.
void BattlePetLevelUp::clearSlot(int slot) {
    if (slot < 1 || slot > kSlots) return;
    if (auto holder = part("node" + std::to_string(slot))) holder->removeAllChildren();
    if (auto cancel = part("btn" + std::to_string(slot))) cancel->setVisible(false);
    if (auto area = part("effectPanel" + std::to_string(slot)))
        if (auto glow = area->getChildByName("glow")) glow->setVisible(true);
    _selChips[static_cast<size_t>(slot - 1)] = 0;
}

void BattlePetLevelUp::clearSlots() {
    for (int i = 1; i <= kSlots; ++i) clearSlot(i);
}

// With autoPick the slots are replaced by the manager's choice; without it the ids already in
// _selChips are drawn. At the role's level neither happens, and just the figures are redrawn.
void BattlePetLevelUp::addChips(bool autoPick) {
    if (!_battlePet) return;
    if (atRoleLevel()) {
        flyMsg(kTextRoleCapChips);
        updInfo();
        return;
    }
    if (autoPick && g_battlePetManager) {
        clearSlots();
        _selChips = g_battlePetManager->getAutoChips(*_battlePet);
    }
    // The sum is rebuilt from 0, so drawing the same slots twice does not count their exp twice:
    // items of 100 and 250 give 350 each time.
    _curAddExp = 0;
    for (int i = 1; i <= kSlots; ++i) {
        const int64_t id = _selChips[static_cast<size_t>(i - 1)];
        auto holder = part("node" + std::to_string(i));
        if (holder) holder->removeAllChildren();
        if (id == 0) continue;
        auto item = g_itemManager ? g_itemManager->getItem(id) : nullptr;
        // An item the manager does not know is still drawn, with an empty name and the colour of
        // quality 6, and its exp is still asked for by id below.
        const Json row = item && item->getBase() ? *item->getBase() : Json::object();
        if (holder) {
            auto chip = platform::Node::create();
            chip->setTag(kChipTag);
            if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code", ""), 2))
                if (auto icon = platform::Sprite::create(*res)) chip->addChild(icon);
            auto name = platform::Label::createWithSystemFont(JsonField::textOr(row, "name", ""), "Arial", 18);
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
            name->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            name->setPosition(0, -54);
            chip->addChild(name);
            const platform::Size size = holder->getContentSize();
            chip->setPosition(size.width / 2, size.height / 2);
            chip->setScale(1.2f);
            chip->runAction(platform::ScaleTo::create(0.2f, 1.0f));
            holder->addChild(chip);
        }
        if (auto cancel = part("btn" + std::to_string(i))) cancel->setVisible(true);
        if (auto area = part("effectPanel" + std::to_string(i)))
            if (auto glow = area->getChildByName("glow")) glow->setVisible(false);
        _curAddExp += BattlePetManager::getItemExp(id);
    }
    updInfo();
}

void BattlePetLevelUp::onCancel(int slot) {
    if (slot < 1 || slot > kSlots || !_controlsOn) return;
    // The id is read before clearSlot sets it to 0, since the subtraction needs it. Cancelling an
    // item of 250 out of 350 leaves 100, and the sum is kept from going below 0.
    const int64_t id = _selChips[static_cast<size_t>(slot - 1)];
    if (id == 0) return;
    clearSlot(slot);
    _curAddExp = std::max<int64_t>(0, _curAddExp - BattlePetManager::getItemExp(id));
    updInfo();
}

// Whichever slot is touched, the chooser gets the whole set, so the number is not used. The top
// level is tested before the role's level, so a pet at both limits gets the message about the top.
void BattlePetLevelUp::onAddChip(int slot) {
    (void)slot;
    if (!_battlePet || !_controlsOn) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (atTop()) return flyMsg(kTextSlotAtTop);
    if (atRoleLevel()) return flyMsg(kTextRoleCapSlot);
    if (!g_battlePetManager || g_battlePetManager->getLevelUpMaterial().empty()) return openObtainWay(kExpItem);
    // The chooser reopens the host on this tab with the slots it hands back.
    if (g_sceneManager && g_sceneManager->showTouchSwallowLayer())
        g_sceneManager->changeViewBySysID(5220, Json{{"data", _battlePet->getID()}, {"addition", slotsJson()}});
}

// "auto" only fills the slots, while "grd" sends what they hold. Any other command is ignored.
void BattlePetLevelUp::onCmd(const std::string& command) {
    if (!_battlePet || !_controlsOn) return;
    if (command != "auto" && command != "grd") return;
    if (atTop()) return flyMsg(kTextAtTopButton);
    if (atRoleLevel()) return flyMsg(kTextRoleCapButton, true);
    if (command == "auto") {
        // Emptied before the stock is checked, so with no material left the tab shows free slots
        // and no chosen exp behind the obtain panel.
        clearSlots();
        _curAddExp = 0;
        if (!g_battlePetManager || g_battlePetManager->getLevelUpMaterial().empty()) {
            updInfo();
            return openObtainWay(kExpItem);
        }
        addChips(true);
        return;
    }
    // The request carries filled slots only, without their positions: [0, 7, 0, 9] is sent as [7,
    // 9].
    Json others = Json::array();
    for (int64_t id : _selChips)
        if (id != 0) others.push_back(id);
    if (others.empty()) return flyMsg(kTextNoChip, true);
    // Compared unrounded: a fractional cost above the gold is not enough.
    if (costOf(static_cast<double>(_curAddExp)) > roleGold()) return openObtainWay(ITEM_GOLD);
    // Switched off before the request goes out, so a second press cannot send the same items while
    // the reply is pending. The failure handler in send or the end of callback's bar switches them
    // on again.
    setControls(false);
    send(Json{{"oneKey", 0}, {"targetID", _battlePet->getID()}, {"others", others}}, true);
}

void BattlePetLevelUp::onOneKey() {
    if (!_battlePet) return;
    if (atRoleLevel()) return flyMsg(kTextRoleCapOneKey);
    const int64_t most = g_battlePetManager ? g_battlePetManager->getOneKeyLevels(*_battlePet, roleGold()) : 0;
    if (most <= 0) return flyMsg(kTextNoOneKey);
    // This request names a number of levels and no items, so the slots and their exp are dropped
    // before the dialog opens.
    clearSlots();
    _curAddExp = 0;
    _canUpLv = 0;
    updInfo();
    if (!g_tipManager) return;
    TipManager::TipArgs args;
    args.data = std::make_shared<const Json>(Json{{"showType", 5}, {"maxCount", most}});
    args.record = _battlePet;
    // The dialog may answer after this tab has gone; whileAlive then drops the call.
    args.reply = whileAlive([this](const Json& arguments) {
        // [none, the count, its exp]
        if (!arguments.is_array() || arguments.size() < 3) return;
        onOneKeyConfirm(JsonField::whole(arguments[1]).value_or(0), JsonField::whole(arguments[2]).value_or(0));
    });
    g_tipManager->showTipLayer("BattlePetOneKeyTipLevel", args);
}

void BattlePetLevelUp::onOneKeyConfirm(int64_t levels, int64_t exp) {
    if (!_battlePet || levels <= 0 || !g_battlePetManager) return;
    // Never past the cap, whatever the dialog hands back.
    const int64_t cap = g_battlePetManager->getLevelCap();
    // With a cap of 50 and a pet at 48, five levels become two. At or above the cap the result is
    // 0 or less and nothing is sent.
    levels = std::min(levels, cap - _battlePet->getLevel());
    if (levels <= 0) return;
    _curAddExp = exp;
    // Has to come first: it takes the before and after values for the display and sets _canUpLv
    // from the exp, which the confirmed number of levels then replaces.
    updInfo();
    _canUpLv = levels;
    send(Json{{"oneKey", 1}, {"targetID", _battlePet->getID()}, {"addlevel", levels}}, false);
}

// The cancel buttons are not switched here; onCancel tests _controlsOn itself.
void BattlePetLevelUp::setControls(bool on) {
    _controlsOn = on;
    for (const char* name : {"btnAuto", "btnUpgrade"})
        if (auto button = part<platform::ui::Widget>(name)) {
            button->setEnabled(on);
            button->setBright(on);
        }
    for (int i = 1; i <= kSlots; ++i)
        if (auto area = part<platform::ui::Widget>("effectPanel" + std::to_string(i)))
            area->setTouchEnabled(on);
}

// The feeding flag travels with the reply, so onUpGradeRsp knows whether there are slot effects to
// play.
void BattlePetLevelUp::send(const Json& params, bool feeding) {
    if (!g_svrManager) return;
    SvrManager::SendOptions options;
    // A refused or lost request gives the controls back at once: no reply will.
    options.onFailure = whileAlive([this] { setControls(true); });
    g_svrManager->s_httpRequest(
        "BattlePetupgrade",
        whileAlive([this, feeding](const Json&, const std::string& code) {
            if (code != "success") return;
            onUpGradeRsp(feeding);
        }),
        params, options);
}

void BattlePetLevelUp::onUpGradeRsp(bool feeding) {
    if (feeding) {
        // The last filled slot is found beforehand so that the burst and the sounds play once,
        // however many items were fed. With slots 1, 2 and 4 filled it is slot 4.
        int last = 0;
        for (int i = 1; i <= kSlots; ++i)
            if (_selChips[static_cast<size_t>(i - 1)] != 0) last = i;
        for (int i = 1; i <= kSlots; ++i) {
            if (_selChips[static_cast<size_t>(i - 1)] == 0) continue;
            auto area = part("effectPanel" + std::to_string(i));
            auto holder = part("sprite");
            if (area && holder) {
                const bool isLast = i == last;
                auto flight = getAnim("scene", kFlight, "donghua1", true, whileAlive([this, isLast] {
                    if (!isLast || !_picture) return;
                    if (auto burst = getAnim("scene", kLevelUpEffect, {}, true)) _picture->addChild(burst);
                    if (g_audioManager) g_audioManager->playEffectByConfig("GRADE_SOUND");
                }));
                if (flight) {
                    const platform::Vec2 from = area->convertToWorldSpaceAR(platform::Vec2(0, 0));
                    const platform::Vec2 to = holder->convertToWorldSpaceAR(platform::Vec2(0, 0));
                    // World positions are compared because the two nodes may have different
                    // parents. For a picture up and to the right at 45 degrees, slots 1 to 3 turn
                    // the flight by -45, later slots by 180 - 45 = 135.
                    const float angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
                    flight->setRotation(i <= 3 ? -angle : 180.0f - angle);
                    flight->setPosition(area->getContentSize().width / 2, area->getContentSize().height / 2);
                    area->addChild(flight, 2);
                }
                if (isLast && g_audioManager) g_audioManager->playEffectByConfig("LV_UP_SOUND");
            }
            if (auto holderNode = part("node" + std::to_string(i)))
                if (auto fed = getAnim("scene", kFed, {}, true)) {
                    fed->setPosition(holderNode->getContentSize().width / 2, holderNode->getContentSize().height / 2);
                    holderNode->addChild(fed, 2);
                }
        }
        // A second pass, since the loop above still reads _selChips to tell which slots were fed.
        for (int i = 1; i <= kSlots; ++i) {
            if (auto holderNode = part("node" + std::to_string(i)))
                if (auto chip = holderNode->getChildByTag(kChipTag)) chip->removeFromParent();
            clearSlot(i);
        }
    }
    onAttrChange();
}

void BattlePetLevelUp::onAttrChange() {
    if (!_battlePet) return;
    const int64_t gained = _canUpLv;
    // Without a new level there are no figures to count up, and so no count-up to call callback; a
    // delayed call does it instead, after one line with the gained exp.
    if (gained <= 0) {
        auto line = RefAndUpgActMg::createLabel(texts::get(kTextExpGained, _curAddExp), kGreen3, 26);
        platform::Vec2 at = part("sprite") ? part("sprite")->getPosition() : platform::Vec2(320, 600);
        std::vector<std::shared_ptr<platform::Node>> column = {line};
        RefAndUpgActMg::addNodeList(root(), at, &column);
        RefAndUpgActMg::flyTxt(root(), line, part("lblGetExp"));
        delayCall(static_cast<float>(kRefreshDelay), [this] { callback(); });
        return;
    }
    // From the bottom: defence, special defence, hp, attack, level.
    const int order[] = {2, 3, 1, 0};
    std::vector<std::shared_ptr<platform::Node>> column;
    std::vector<std::pair<std::shared_ptr<platform::Node>, int>> flights;  // label, attribute (-1 the level)
    for (int a : order) {
        auto line = RefAndUpgActMg::createLabel(
            texts::get(kGainTexts[a]) + "+" + std::to_string(_attrAfter[static_cast<size_t>(a)] - _attrBefore[static_cast<size_t>(a)]),
            kGreen3, 26);
        column.push_back(line);
        flights.emplace_back(line, a);
    }
    auto levelLine = RefAndUpgActMg::createLabel(texts::get(kTextLevels) + std::to_string(gained), kGreen3, 26);
    column.push_back(levelLine);
    flights.emplace_back(levelLine, -1);
    auto holder = part("sprite");
    platform::Vec2 at = holder ? holder->getPosition() + platform::Vec2(0, -100) : platform::Vec2(320, 500);
    RefAndUpgActMg::addNodeList(root(), at, &column);
    // The count-ups run after this method has returned, and callback's updInfo overwrites the
    // members, so the figures are taken as copies.
    const int64_t levelFrom = _levelBefore;
    const auto before = _attrBefore;
    const auto after = _battlePet->getBaseAttr();
    for (const auto& [line, a] : flights) {
        const char* target = a < 0 ? "lbllv" : kValueLabels[a];
        auto label = part(target);
        const double from = a < 0 ? static_cast<double>(levelFrom) : static_cast<double>(before[static_cast<size_t>(a)]);
        const double to = a < 0 ? static_cast<double>(_battlePet->getLevel()) : static_cast<double>(after[static_cast<size_t>(a)]);
        // Of the five count-ups one alone may call callback. A second call would find _canUpLv at
        // 0 and restart the bar without its level fills.
        const bool refreshes = a == 0;  // the attack's count-up ends the display
        RefAndUpgActMg::flyTxt(root(), line, label, whileAlive([this, label, from, to, refreshes] {
            RefAndUpgActMg::scrollTxt(label, from, to, false, "%s", whileAlive([this, refreshes] {
                if (refreshes) callback();
            }));
        }));
    }
}

// Ends the display of a successful request. If the manager no longer has the pet, the record
// already held stays in use.
void BattlePetLevelUp::callback() {
    if (_battlePet && g_battlePetManager)
        if (auto fresh = g_battlePetManager->getPet(_battlePet->getID())) _battlePet = fresh;
    // The bar fills once per level gained, then grows to the new share; the controls come
    // back at its end.
    const int64_t gained = _canUpLv;
    // The count was copied above because updInfo rewrites _canUpLv; with the exp at 0 it also
    // clears the gains and the preview.
    _canUpLv = 0;
    _curAddExp = 0;
    updInfo();
    auto bar = part<platform::ui::LoadingBar>("Image_21");
    if (!bar || !_battlePet || !g_battlePetManager) {
        setControls(true);
        return;
    }
    const float target = static_cast<float>(100 * g_battlePetManager->getLevelBarShare(*_battlePet));
    std::vector<platform::FiniteTimeActionPtr> steps;
    // 0.3 s in steps of 0.05 s makes 6 steps, so a ramp from 40 to 100 sets 50, 60 and so on up to
    // 100.
    const int perFill = static_cast<int>(kBarSeconds / kBarStep);
    float start = bar->getPercent();
    auto ramp = [&](float from, float to) {
        for (int s = 1; s <= perFill; ++s) {
            const float value = from + (to - from) * static_cast<float>(s) / static_cast<float>(perFill);
            steps.push_back(platform::DelayTime::create(kBarStep));
            // The action runs on the bar itself, so it holds a plain pointer; a shared one would
            // let the bar's own running action keep it alive.
            steps.push_back(platform::CallFunc::create([raw = bar.get(), value] { raw->setPercent(value); }));
        }
    };
    // Two levels gained from 40 with a new share of 30 give the ramps 40 to 100, 0 to 100 and 0 to
    // 30, 0.9 s in all. With no level gained there is just the ramp from the present percent to
    // the target.
    for (int64_t l = 0; l < gained; ++l) {
        ramp(start, 100);
        start = 0;
    }
    ramp(start, target);
    steps.push_back(platform::CallFunc::create(whileAlive([this] { setControls(true); })));
    // An earlier fill would go on setting percents between these steps. Its closing step is
    // dropped with it, but this sequence ends with one of its own.
    bar->stopAllActions();
    bar->runAction(platform::Sequence::create(std::move(steps)));
}

void BattlePetLevelUp::onEnter() { ScopedNode::onEnter(); }

void BattlePetLevelUp::onExit() {
    // The pending refresh and every flight's callback go with the tab's scope.
    ScopedNode::onExit();
}
