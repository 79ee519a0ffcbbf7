/*
 * Shows one pet's level-up tab, prices the next purchase, sends it and animates the result.
 * updInfo is the centre: it redraws from _data and treats a zero _curNeedGold or _canUpLv as not
 * yet chosen, filling in one level and its price. A single press sends that state as it stands,
 * while the one-key path first writes the dialog's count and gold into the same two fields. The
 * reply goes through onAttrChange, which flies the gains kept in _preview before callback fetches
 * the pet again and clears the pending values. _waiting blocks a second purchase and a change of
 * pet until the answer.
 */
#include "app/views/genius/UpGradeFunc.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/TrainPanels.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialisation, so the frame can build panel 1 by number without naming this
// class. The third argument the frame passes is dropped.
const bool registered = [] {
    FuncsView::registerPanel(1, [](const std::shared_ptr<Pet>& pet, const Json& addition, const Json&, int64_t idex) {
        return platform::ui::create<UpGradeFunc>(pet, addition, idex);
    });
    return true;
}();

constexpr int kFloatTag = 7301;
// Length of one fade; a gain label goes out and comes back in twice this time, 2 seconds.
constexpr float kFadeSeconds = 1.0f;
const platform::Color4B kWhite(255, 255, 255, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255);

void flyMsg(int text, bool clearFirst = false) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text), clearFirst);
}

// These helpers fall back to 0 without their manager. A role level or pet cap of 0 makes
// capReached true for a pet of level 0 or more, so no purchase starts.
int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }
int64_t roleGold() { return g_selfModel ? g_selfModel->getGold() : 0; }
int64_t maxPetLevel() { return g_petManager ? g_petManager->getMaxPetLevel() : 0; }
int64_t cost(int64_t level, const Pet& pet) {
    return g_clientDB ? g_clientDB->getNeedExp(level, static_cast<int>(pet.getQuality())) : 0;
}

// The order must match kValueLabels and kGainLabels, because the labels and _preview are filled by
// the same index.
std::array<double, 6> valuesOf(const PetAttr& attr, int64_t level) {
    return {static_cast<double>(level), attr._atk, attr._hp, attr._def1, attr._def2, attr._speed};
}

// Rounds down, so 12.9 is shown as 12.
std::string whole(double value) { return std::to_string(static_cast<int64_t>(std::floor(value))); }

// A pet without a base record gets an empty name, and grade 0 adds no suffix; grade 3 adds " +3".
std::string petName(const Pet& pet) {
    std::string name = pet.getBase() ? JsonField::textOr(*pet.getBase(), "name", "") : "";
    if (pet.getGrade() > 0) name += " +" + std::to_string(pet.getGrade());
    return name;
}

}  // namespace

UpGradeFunc::UpGradeFunc(std::shared_ptr<Pet> pet, const Json& addition, int64_t idex)
    : _data(std::move(pet)), _idex(idex), _selHeros(std::make_unique<Json>(addition)) {
    setName("UpGradeFunc");
    // Anything but a non-empty array is replaced by five zeros, so getSelHeros hands out a
    // non-empty array from the start.
    if (!_selHeros->is_array() || _selHeros->empty()) *_selHeros = Json::array({0, 0, 0, 0, 0});
}

// Defined here, where the full Json type is included, because the unique_ptr needs it to delete
// _selHeros.
UpGradeFunc::~UpGradeFunc() = default;

void UpGradeFunc::init() {
    // The tab has no size of its own: the frame places it at its own origin.
    if (!hasLayout()) {
        platform::Log::error("genius: the level-up layout {} is missing", kLayout);
        return;
    }
    for (const char* hidden : {"Image_72_33_26", "lbl1", "star1", "star2", "star3", "star4", "star5", "ImgFight", "lbl2",
                               "fight_bg"})
        show(hidden, false);
    // Captions are found by name, so their order is free: here defence comes before HP, while the
    // value labels have HP first.
    const std::pair<const char*, int> captions[] = {{"lbllvTitle", kTextLevelCaption}, {"lblAttrName1", kTextAttack},
                                                    {"lblAttrName2", kTextDefence},    {"lblAttrName3", kTextHp},
                                                    {"lblAttrName4", kTextDefence2},   {"lblAttrName_5", kTextSpeed}};
    for (const auto& [name, id] : captions)
        setText(name, texts::get(id));
    createButton("btnUpgrade", "grd");
    if (auto button = part<platform::ui::Button>("btnUpgrade"))
        button->setTitleText(texts::get(kTextLevelUp));
    if (auto button = part<platform::ui::Button>("btnOneKey")) {
        button->setTitleText(texts::get(kTextOneKey));
        button->setPressedActionEnabled(true);
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { oneKeyUpgrade(); }));
    }
    for (const char* arrow : {"btn_left", "btn_right"})
        if (auto button = part<platform::ui::Widget>(arrow)) {
            // _idex counts from 1 along the team list; 0 means the pet has no place there, so
            // there is nothing to step through.
            button->setVisible(_idex != 0);
            const bool left = std::string(arrow) == "btn_left";
            button->addTouchEventListener(whileAliveForLife([this, left](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                // The pet changes as the finger goes down, not on release.
                if (type != platform::ui::Widget::TouchEventType::BEGAN) return;
                left ? changePetLeft() : changePetRight();
            }));
        }
    if (auto holder = part<platform::ui::Widget>("sprite")) {
        holder->setTouchEnabled(true);
        holder->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            auto* card = dynamic_cast<PetCard*>(_card.get());
            using T = platform::ui::Widget::TouchEventType;
            // The held card grows from 0.8 to about 0.844 (0.8 * 0.95 / 0.9). Sliding off,
            // cancelling or releasing brings it back to 0.8.
            if (type == T::BEGAN && card) card->setCardScale(kCardScale * 0.95f / 0.9f);
            if (type == T::MOVED && card && !sender->isTouchInside(sender->getTouchMovePosition())) card->setCardScale(kCardScale);
            if (type == T::CANCELED && card) card->setCardScale(kCardScale);
            if (type == T::ENDED) {
                if (card) card->setCardScale(kCardScale);
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                // Tapping the pet's picture closes the whole frame, not just this tab.
                closeFrame();
            }
        }));
    }
    if (_data)
        if (auto name = part<platform::ui::Text>("lblname")) {
            name->setString(petName(*_data));
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(_data->getQuality())));
        }
}

void UpGradeFunc::createButton(const std::string& name, const std::string& command) {
    auto button = part<platform::ui::Button>(name);
    if (!button) return;
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.1f);
    button->addClickEventListener(whileAliveForLife([this, command](platform::ui::Widget*) { onCmd(command); }));
}

// Having no pet counts as capped, so callers need no separate check before refusing.
bool UpGradeFunc::capReached() const {
    return !_data || _data->getLevel() >= maxPetLevel() || _data->getLevel() >= roleLevel();
}

// Adds up level prices until the gold runs out. With a pet at level 10, a role at 13, a higher pet
// cap, prices of 100, 120 and 150 and 230 gold, the sums are 100, 220 and 370: the third exceeds
// the gold, so the result is 2.
int64_t UpGradeFunc::calLevelup() const {
    if (!_data) return 0;
    const int64_t level = _data->getLevel();
    // No level exists above the pet level cap to buy: the count stops at the lower of the
    // role level and the cap.
    const int64_t top = std::min(roleLevel(), maxPetLevel());
    const int64_t gold = roleGold();
    int64_t sum = 0, count = 0;
    // The price at l buys the step from l to l + 1, hence the strict comparison with top. A pet
    // already at or above top gives 0.
    for (int64_t l = level; l < top; ++l) {
        sum += cost(l, *_data);
        if (sum > gold) break;
        ++count;
    }
    return count;
}

void UpGradeFunc::showAddAttr(bool shown) {
    for (const char* name : kGainLabels)
        show(name, shown);
}

// Returns the labels and buttons to their plain state, so that each branch of updInfo only has to
// change what differs from it.
void UpGradeFunc::initLbl() {
    if (!_data) return;
    const auto values = valuesOf(_data->getBaseAttr(), _data->getLevel());
    for (size_t i = 0; i < kValueLabels.size(); ++i)
        setText(kValueLabels[i], whole(values[i]));
    for (const char* name : kGainLabels)
        if (auto label = part<platform::ui::Text>(name)) {
            // Stopping a blink midway leaves the label partly transparent, so the opacity is
            // restored as well.
            label->stopAllActions();
            label->setOpacity(255);
            label->setString("");
        }
    setText("lblGetExp", _data->getLevel() >= maxPetLevel() ? texts::get(kTextAtMaxLevel) : "");
    show("lblMaxLable", false);
    for (const char* name : {"Image_15", "Image_16", "lblGold", "btnOneKey", "btnUpgrade"})
        show(name, true);
    if (auto gold = part<platform::ui::Text>("lblGold")) gold->setTextColor(kWhite);
}

// Redraws the tab in stages, each of which may end it: pet at the level cap, pet at the role
// level, too little gold, and last the preview of the gains. Gains are written only in the last
// stage; in the others the labels stay empty from initLbl.
void UpGradeFunc::updInfo() {
    initLbl();
    if (!_data || _data->getLevel() == maxPetLevel()) return;
    if (auto holder = part("sprite")) {
        // The old card leaves the holder before a new one is made, otherwise cards would pile up
        // with each redraw.
        holder->removeAllChildren();
        _card.reset();
        if (auto card = PetCard::createActorCard(std::static_pointer_cast<BaseData>(_data))) {
            card->hideAllInfo();
            card->setCardScale(kCardScale);
            // The card alone: its bottom plate does not follow the card's scale.
            if (auto plate = card->part("imgBottomBox")) plate->setVisible(false);
            card->setPosition(holder->getContentSize().width / 2, 0);
            holder->addChild(card);
            _card = card;
        }
    }
    const int64_t level = _data->getLevel();
    // Only a zero is priced here. A total set by onOneKeyLevelUpEvent is kept, so the label shows
    // the price of the whole purchase.
    if (_curNeedGold == 0) _curNeedGold = cost(level, *_data);
    setText("lblGold", std::to_string(_curNeedGold));
    if (_canUpLv == 0) _canUpLv = 1;
    // The pet may not pass the role's level: the price and both buttons give way to the cap
    // message.
    if (level >= roleLevel()) {
        for (const char* name : {"Image_15", "Image_16", "btnOneKey", "lblGold", "btnUpgrade"})
            show(name, false);
        if (auto label = part<platform::ui::Text>("lblMaxLable")) {
            label->setVisible(true);
            label->setString(texts::get(kTextCap));
        }
        showAddAttr(false);
        return;
    }
    // The price turns red but the buttons stay, since pressing one leads to the panel that shows
    // where to get gold.
    if (roleGold() < _curNeedGold) {
        if (auto gold = part<platform::ui::Text>("lblGold")) gold->setTextColor(kRed);
        return;
    }
    if (auto gold = part<platform::ui::Text>("lblGold")) gold->setTextColor(kWhite);
    showAddAttr(true);
    const auto before = valuesOf(_data->getBaseAttr(), level);
    // Computes the attributes at the target level without touching the pet. At level 10 with
    // _canUpLv at 3 it asks for level 13, and the level gain reads +3. Without the calculator the
    // attributes stay equal and their gains read +0.
    const PetAttr next = g_petCalculateManager ? g_petCalculateManager->getBaseAttr(*_data, level + _canUpLv, _data->getGrade())
                                               : _data->getBaseAttr();
    const auto after = valuesOf(next, level + _canUpLv);
    for (size_t i = 0; i < kGainLabels.size(); ++i) {
        // Kept for onAttrChange, which flies these differences once the reply is in.
        _preview[i] = {before[i], after[i]};
        if (auto label = part<platform::ui::Text>(kGainLabels[i])) {
            // The difference is rounded down as a whole: 10.6 to 12.4 shows +1, although the value
            // labels would read 10 and 12.
            label->setString("+" + whole(after[i] - before[i]));
            label->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::FadeOut::create(kFadeSeconds), platform::FadeIn::create(kFadeSeconds)})));
        }
    }
}

void UpGradeFunc::setBtnDisable(bool enable) {
    for (const char* name : {"btnUpgrade", "btnOneKey"})
        if (auto button = part<platform::ui::Widget>(name)) {
            button->setEnabled(enable);
            button->setBright(enable);
        }
}

// Checks the caps before the gold, so a capped pet gets the cap message even when the role is also
// short of gold.
void UpGradeFunc::onCmd(const std::string& command) {
    if (command != "grd" || !_data || _waiting) return;
    _curLv = _data->getLevel();
    if (_curLv >= maxPetLevel()) {
        flyMsg(kTextCap);
        return;
    }
    if (_curLv >= roleLevel()) {
        flyMsg(kTextCap, true);
        return;
    }
    // A false result drops the press before the guide advances or anything is sent.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    // _curNeedGold was set by the last updInfo, so the check uses the price on screen.
    if (roleGold() < _curNeedGold) {
        TrainPanels::openObtainWay(ITEM_GOLD);
        flyMsg(kTextNoGold);
        return;
    }
    // Zero marks a single level; the request then carries no oneKey field.
    sendMsgToSev(0);
}

void UpGradeFunc::oneKeyUpgrade() {
    if (!_data || _waiting) return;
    if (capReached()) {
        flyMsg(kTextCap);
        return;
    }
    // The same guard as the single press: a multi-level purchase must not go twice.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    const int64_t count = calLevelup();
    if (count == 0) {
        TrainPanels::openObtainWay(ITEM_GOLD);
        flyMsg(kTextNoGold);
        return;
    }
    // The dialog gets the affordable maximum and answers with an array of the chosen count and its
    // gold. Nothing is sent until that answer comes.
    if (g_tipManager)
        g_tipManager->showOneKeyTip(3, _data, whileAlive([this](const Json& arguments) {
            if (!arguments.is_array() || arguments.size() < 2) return;
            // A value that is not a whole number becomes 0, and a count of 0 is turned away by
            // onOneKeyLevelUpEvent.
            onOneKeyLevelUpEvent(JsonField::whole(arguments[0]).value_or(0), JsonField::whole(arguments[1]).value_or(0));
        }), count);
}

void UpGradeFunc::onOneKeyLevelUpEvent(int64_t count, int64_t gold) {
    if (!_data || _waiting || count < 1) return;
    // Both fields must be set before updInfo, which keeps non-zero values and so fills _preview
    // for the whole purchase. For 5 levels from level 10 the pair for the level is 10 and 15.
    _curNeedGold = gold;
    _canUpLv = count;
    updInfo();
    showAddAttr(false);
    sendMsgToSev(count);
}

// Locks the tab and sends the purchase. The lock comes before the request, so a further press
// finds _waiting set.
void UpGradeFunc::sendMsgToSev(int64_t oneKey) {
    if (!_data || !g_svrManager) return;
    _waiting = true;
    setBtnDisable(false);
    showAddAttr(false);
    Json params = {{"targetID", _data->getID()}};
    if (oneKey > 0) params["oneKey"] = oneKey;
    SvrManager::SendOptions options;
    // A refusal or a lost request gives the buttons back and prices one level again.
    options.onFailure = whileAlive([this] {
        _waiting = false;
        // Zeros make the updInfo below price a single level again, even after a multi-level
        // choice.
        _curNeedGold = 0;
        _canUpLv = 0;
        setBtnDisable(true);
        updInfo();
    });
    g_svrManager->s_httpRequest(
        "PetUpgrade",
        whileAlive([this, oneKey](const Json&, const std::string& code) {
            if (code != "success") return;
            _waiting = false;
            if (oneKey > 0)
                onAttrChange();
            else
                success_levelup();
        }),
        params, options);
}

void UpGradeFunc::success_levelup() {
    onAttrChange();
    setBtnDisable(true);
}

// Flies the gains over the value labels, then redraws from the updated pet. The flight must come
// first, because callback leads to updInfo, which may overwrite _preview with the next level's
// gains.
void UpGradeFunc::onAttrChange() {
    setBtnDisable(true);
    if (_canUpLv != 0) {
        for (size_t i = 0; i < kValueLabels.size(); ++i) {
            auto value = part(kValueLabels[i]);
            if (!value || !value->getParent()) continue;
            auto label = platform::Label::createWithSystemFont("+" + whole(_preview[i].second - _preview[i].first), "Arial", 20);
            label->setTextColor(kGreen);
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            label->setTag(kFloatTag);
            const platform::Size size = value->getContentSize();
            const platform::Vec2 anchor = value->getAnchorPoint();
            // Centres the float on the value whatever its anchor, 8 units higher. For a width of
            // 40, anchor 0 moves it 20 to the right and anchor 1 moves it 20 to the left.
            label->setPosition(value->getPositionX() + size.width * (0.5f - anchor.x),
                               value->getPositionY() + size.height * (0.5f - anchor.y) + 8);
            value->getParent()->addChild(label, value->getLocalZOrder() + 1);
            const bool last = i + 1 == kValueLabels.size();
            std::vector<platform::FiniteTimeActionPtr> steps = {
                platform::Spawn::create({platform::EaseBackOut::create(platform::MoveBy::create(0.5f, platform::Vec2(0, 18))),
                                         platform::FadeOut::create(1.0f)})};
            // Only the last float brings the gain labels back, so this happens once, after the
            // one-second fade. It stands before RemoveSelf so that it runs while the float is
            // still in place.
            if (last) steps.push_back(platform::CallFunc::create(whileAlive([this] { showAddAttr(true); })));
            steps.push_back(platform::RemoveSelf::create());
            label->runAction(platform::Sequence::create(std::move(steps)));
            value->stopAllActions();
            value->runAction(platform::Sequence::create({platform::ScaleTo::create(0.5f, 1.2f), platform::ScaleTo::create(0.3f, 1.0f)}));
        }
    }
    callback();
    // updInfo may just have shown the next gains; they are hidden again until the floats have
    // gone.
    showAddAttr(false);
    // The effect is added after callback because updInfo may have replaced the card, and an effect
    // on the old one would go with it.
    if (_card)
        if (auto effect = getAnim("scene", kLevelUpEffect)) {
            effect->setPosition(0, _card->getContentSize().height * 2 / 5);
            _card->addChild(effect, 1);
        }
}

// Fetches the pet again by its ID, keeping the present record if none is found, and clears the
// pending purchase so that updInfo prices the next level.
void UpGradeFunc::callback() {
    if (_data && g_petManager)
        if (auto pet = g_petManager->getPetByID(_data->getID())) _data = pet;
    _canUpLv = 0;
    _curNeedGold = 0;
    updInfo();
}

// The pet must not be null, as its name is read at once. Clearing the pending values keeps the
// previous pet's price from being shown for this one.
void UpGradeFunc::showPet(const std::shared_ptr<Pet>& pet) {
    _data = pet;
    _curNeedGold = 0;
    _canUpLv = 0;
    if (auto name = part<platform::ui::Text>("lblname")) {
        name->setString(petName(*_data));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(_data->getQuality())));
    }
    updInfo();
}

void UpGradeFunc::changePetLeft() {
    if (_idex <= 1 || !g_petManager || _waiting) return;
    const auto& team = g_petManager->getTeamPetList();
    // Guards the index when the team list is shorter than _idex suggests.
    if (_idex - 1 > static_cast<int64_t>(team.size())) return;
    --_idex;
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", SELETE_PET::SET_IDEX}, {"param", {{"idex", _idex}}}});
    // The list counts from 0: stepping left from _idex 3 gives 2 and shows team[1].
    showPet(team[_idex - 1]);
}

void UpGradeFunc::changePetRight() {
    if (!g_petManager || _waiting) return;
    const auto& team = g_petManager->getTeamPetList();
    // In a team of 3, _idex 2 may step to 3, but from 3 the test is 4 > 3 and nothing changes. An
    // _idex of 0 stays put too.
    if (_idex < 1 || _idex + 1 > static_cast<int64_t>(team.size())) return;
    ++_idex;
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", SELETE_PET::SET_IDEX}, {"param", {{"idex", _idex}}}});
    showPet(team[_idex - 1]);
}

void UpGradeFunc::closeFrame() {
    if (auto* frame = FuncsView::frameOf(*this)) frame->closeBtnClick();
}

void UpGradeFunc::onEnter() {
    Screen::onEnter();
    if (g_guideManager) {
        // Needs the tab to be owned by a shared_ptr already, which is why it happens on entering
        // and not in the constructor.
        g_guideManager->register_(kGuideTab, shared_from_this());
        if (auto button = part("btnUpgrade")) g_guideManager->register_(kGuideButton, button);
    }
    // Redraws on each entry, so changes made to the pet while the tab was off stage are picked up.
    updInfo();
}

void UpGradeFunc::onExit() {
    if (g_guideManager) {
        g_guideManager->unregister(kGuideTab);
        g_guideManager->unregister(kGuideButton);
    }
    Screen::onExit();
}
