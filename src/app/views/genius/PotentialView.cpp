/*
 * Spends items on a pet's potential, one request at a time, from three kinds of input: a tap, a
 * held button and an automatic repeat. All three end in onLevelUpButtonClick, which checks the
 * limits and sends; updateUI takes the reply, redraws through setData and opens the pop-up when a
 * level was gained. setData also stores the item count, the cost and the maximum flag that the
 * next press is judged by, so it has to run after a change of pet or items. _open blocks a second
 * request, while isAuto, isLongTouch and isLongSend keep the three inputs apart.
 */
#include "app/views/genius/PotentialView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/TrainPanels.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "data/SkillVo.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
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

using platform::Json;
using platform::JsonField;
using TouchType = platform::ui::Widget::TouchEventType;

namespace {

// Adds the tab during static initialisation, so FuncsView::registerPanel has to work before any
// view exists.
const bool registered = [] {
    PotentialView::registerTab();
    return true;
}();

// A bonus in hundredths of a per cent, shown as whole per cent.
std::string percent(const Json* row, const char* column) {
    // The cast cuts towards zero: 1250 becomes "12%", and a null row or missing column becomes
    // "0%".
    const double value = row ? JsonField::numberOr(*row, column, 0) : 0;
    return std::to_string(static_cast<int64_t>(value / 100)) + "%";
}

std::string skillName(const Pet& pet) {
    const Json* base = pet.getBigSkill().getBase();
    return base ? JsonField::textOr(*base, "name", "") : std::string();
}

// Moves the marker 5 points down while it fades and 5 up while it returns, so it does not drift
// over many rounds. A null marker is allowed, as a layout may lack some of the five.
void bob(const platform::NodePtr& marker) {
    if (!marker) return;
    marker->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, -5)), platform::FadeOut::create(0.8f)}),
         platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, 5)), platform::FadeIn::create(0.8f)})})));
}

}  // namespace

void PotentialView::registerTab() {
    FuncsView::registerPanel(4, [](const std::shared_ptr<Pet>& pet, const Json&, const Json& source, int64_t idex) {
        return platform::ui::create<PotentialView>(pet, source, idex);
    });
}

// A negative index becomes 0, the value for which setData hides both arrows. The pet is kept in
// _shownFirst until init, since the widgets are not filled here.
PotentialView::PotentialView(std::shared_ptr<Pet> pet, const Json& source, int64_t idex)
    : _idex(std::max<int64_t>(idex, 0)), _source(std::make_unique<Json>(source)), _shownFirst(std::move(pet)) {
    setName("PotentialView");
}

void PotentialView::init() {
    if (!hasLayout()) {
        platform::Log::warning("genius: the potential layout is missing");
        return;
    }
    for (const char* k : {"_1", "_2"}) {
        setText(std::string("atkLabel") + k, texts::get(kTextAtk));
        setText(std::string("defLabel") + k, texts::get(kTextDef));
        setText(std::string("hpLabel") + k, texts::get(kTextHp));
        setText(std::string("speLabel") + k, texts::get(kTextSpe));
        setText(std::string("speedLabel") + k, texts::get(kTextSpeed));
    }
    setText("lblDesc1", texts::get(kTextDesc));
    setText("Label_344_0_0", texts::get(kTextPills));
    setText("explainLabel", texts::get(kTextExplain));
    setText("Text_21", texts::get(kTextExplainTail));
    if (auto use = part<platform::ui::Button>("btnItemUser")) {
        use->setTitleText(texts::get(kTextUse));
        // The button has two listeners: the touch one starts and stops the hold timer, the click
        // one handles the release. isLongTouch tells the click whether the timer has already
        // ticked during this press.
        use->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget*, TouchType t) { onUseTouch(static_cast<int>(t)); }));
        use->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onUseClick(); }));
    }
    if (auto autoButton = part<platform::ui::Button>("Button_1")) {
        autoButton->setTitleText(texts::get(kTextAuto));
        autoButton->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onAutoClick(); }));
    }
    for (const auto& [name, step] : {std::pair{"btn_left", -1}, {"btn_right", 1}})
        if (auto b = part<platform::ui::Button>(name))
            b->addTouchEventListener(whileAliveForLife([this, step = step](platform::ui::Widget*, TouchType t) {
                // The arrows act when the touch begins, not when it is released.
                if (t == TouchType::BEGAN) step < 0 ? changePetLeft() : changePetRight();
            }));
    if (auto holder = part<platform::ui::Widget>("Image_pet")) {
        holder->setTouchEnabled(true);
        // A press on the pet enlarges its card from 1.5 to 1.6 and both ways of ending the touch
        // restore it; a completed touch also closes the frame. The card is looked up by tag on
        // each event because setData replaces it.
        holder->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget* sender, TouchType t) {
            auto card = sender->getChildByTag(kCardTag);
            if (t == TouchType::BEGAN && card) card->setScale(1.6f);
            if (t == TouchType::CANCELED && card) card->setScale(1.5f);
            if (t == TouchType::ENDED) {
                if (card) card->setScale(1.5f);
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                // The frame need not be the direct parent, so the walk climbs until it meets a
                // FuncsView. It stops right after the close, as the parents may no longer be valid
                // to follow.
                for (auto* up = getParent(); up; up = up->getParent())
                    if (auto* frame = dynamic_cast<FuncsView*>(up)) {
                        frame->closeBtnClick();
                        break;
                    }
            }
        }));
    }
    for (int n = 1; n <= 5; ++n) bob(part("addSprite_" + std::to_string(n)));
    if (auto frame = part("imgItemFrame"))
        if (auto effect = getAnim("scene", "eft_ui_34")) {
            effect->setScale(0.7f);
            effect->setPosition(platform::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
            frame->addChild(effect);
        }
    initUiEffect();
    // Comes last because it fills the widgets prepared above. The pet is moved out, so _shownFirst
    // is empty afterwards and _data is the one to use.
    setData(std::move(_shownFirst));
}

PotentialView::~PotentialView() = default;

void PotentialView::onExit() {
    // Only the flag is cleared; if the repeat timer ticks again, autoTick finds it false and
    // removes the timer.
    isAuto = false;
    Screen::onExit();
}

std::string PotentialView::text(const std::string& name) const {
    auto t = part<platform::ui::Text>(name);
    return t ? t->getString() : std::string();
}

// Slides the two panels in from the left and the right. The layout position is read before the
// panel is moved out, as it is the target of the slide; a second call during the half second would
// read a place on the way and keep it as the target.
void PotentialView::initUiEffect() {
    for (const auto& [name, fromLeft] : {std::pair{"Panel_current", true}, {"Panel_next", false}})
        if (auto panel = part(name)) {
            const platform::Vec2 place = panel->getPosition();
            panel->setPosition(platform::Vec2(fromLeft ? -panel->getContentSize().width : 650.0f, place.y));
            panel->runAction(platform::EaseBackOut::create(platform::MoveTo::create(0.5f, place)));
        }
}

// Redraws the whole tab for a pet and refreshes the values that onLevelUpButtonClick decides on.
// With a null pet it updates the arrows and returns, leaving the rest as it was.
void PotentialView::setData(const std::shared_ptr<Pet>& pet) {
    _data = pet;
    show("btn_left", _idex != 0);
    show("btn_right", _idex != 0);
    if (!_data) return;
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(kPotentialItem) : nullptr;
    _itemSum = item ? std::max<int64_t>(item->getCount(), 0) : 0;
    setText("LableItemSum", std::to_string(_itemSum));
    if (auto name = part<platform::ui::Text>("nameLabel"))
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(_data->getQuality())));

    if (auto holder = part("Image_pet")) {
        // Without this removal each redraw would put another card on top of the last one.
        if (auto old = holder->getChildByTag(kCardTag)) old->removeFromParent();
        if (auto card = PetCard::createActorCard(_data)) {
            std::string name = _data->getBase() ? JsonField::textOr(*_data->getBase(), "name", "") : "";
            if (_data->getGrade() > 0) name += " +" + std::to_string(_data->getGrade());
            card->setName(name);
            card->setTag(kCardTag);
            card->setScale(1.5f);
            card->setPosition(platform::Vec2(holder->getContentSize().width / 2, -52));
            holder->addChild(card);
        }
    }

    const int64_t level = _data->getPotentialLevel();
    const Json* current = g_petManager ? g_petManager->getPotentialDataByLevel(level) : nullptr;
    const Json* next = g_petManager ? g_petManager->getPotentialDataByLevel(level + 1) : nullptr;
    // No row for the next level means the pet is at the top. The current row then fills both
    // columns: if 7 is the last level, both titles show 7 and the bonuses match.
    _isMax = next == nullptr;
    if (_isMax) next = current;
    const int64_t shownNext = _isMax ? level : level + 1;
    const struct {
        const char* widget;
        const char* column;
    } bonuses[] = {{"atkValue", "effect51Value"}, {"defValue", "effect53Value"}, {"hpValue", "effect52Value"},
                   {"speValue", "effect54Value"}, {"speedValue", "effect55Value"}};
    for (const auto& b : bonuses) {
        setText(std::string(b.widget) + "_1", percent(current, b.column));
        setText(std::string(b.widget) + "_2", percent(next, b.column));
    }
    setText("titleLevel_1", texts::get(kTextLevel, level));
    setText("potentialLevel", texts::get(kTextLevel, level));
    setText("titleLevel_2", texts::get(kTextLevel, shownNext));

    const Json& potential = _data->getPotential();
    const int64_t exp = JsonField::wholeOr(potential, "exp", 0);
    // The points needed come from the row of the level to be reached, not from the current one, as
    // does the cost per try below. With no row at all both are 0.
    const int64_t need = next ? JsonField::wholeOr(*next, "needPoint", 0) : 0;
    setText("potentialValue", texts::get(kTextExp) + std::to_string(exp) + "/" + std::to_string(need));
    _costItem = next ? JsonField::wholeOr(*next, "useEachTime", 0) : 0;
    setText("itemCost", std::to_string(_costItem));
    // "have / need" reads as one line whatever the count's width.
    if (auto sum = part("LableItemSum"), slash = part("itemCostCaption"), cost = part("itemCost"); sum && slash && cost) {
        // Each place builds on the width of the text before it, so the texts must be set first.
        slash->setPositionX(sum->getPositionX() + sum->getContentSize().width + 4);
        cost->setPositionX(slash->getPositionX() + slash->getContentSize().width + 4);
    }

    // A need of 0 (or less) shows a full bar rather than dividing by it.
    _progress = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f;
    // The bar is limited to its full width, while the text above still shows the real numbers: 250
    // of 200 fills the bar and reads 250/200.
    if (auto bar = part("progressSprite")) bar->setScaleX(std::clamp(_progress, 0.0f, 1.0f));
    if (auto chance = part<platform::ui::Text>("chanceLabel")) {
        // The lower bound of each band belongs to it. With 120 of 200 points the progress is 0.6,
        // which gives the fair text in the colour of quality 4; exactly 0.5 is fair and exactly
        // 0.8 is high.
        const auto [id, quality] = _progress < 0.5f ? std::pair{kTextLow, 1} : _progress < 0.8f ? std::pair{kTextFair, 4}
                                                                                             : std::pair{kTextHigh, 5};
        chance->setString(texts::get(id));
        chance->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    // The hint row, centred across its panel.
    if (auto panel = part("Panel_potentialTrain")) {
        auto a = part("explainLabel"), b = part("chanceLabel"), c = part("Text_21");
        if (a && b && c) {
            // Must follow the chance text, whose width varies. In a panel 600 wide, texts of 100,
            // 50 and 150 start at 150, 250 and 300; the left anchor set below makes each x a left
            // edge.
            const float width = a->getContentSize().width + b->getContentSize().width + c->getContentSize().width;
            float x = (panel->getContentSize().width - width) / 2;
            for (const auto& node : {a, b, c}) {
                node->setAnchorPoint(platform::Vec2(0, 0.5f));
                node->setPositionX(x);
                x += node->getContentSize().width;
            }
        }
    }
    const std::string skill = texts::caption(skillName(*_data));
    for (int k = 1; k <= 2; ++k) {
        const std::string suffix = std::to_string(k);
        auto name = part<platform::ui::Text>("poName_" + suffix);
        auto lv = part<platform::ui::Text>("poLevel_" + suffix);
        if (!name || !lv) continue;
        name->setString(skill);
        // Column 1 shows the present level and column 2 the next one, or the present one again at
        // the maximum.
        lv->setString(std::to_string(k == 1 ? level : shownNext) + texts::get(kTextSkillLevel));
        lv->setPositionX(name->getPositionX() + name->getContentSize().width + 2);
        // The holder is fitted to the name, the 2-point gap and the level text, so its width
        // follows the skill's name.
        if (auto holder = part("Panel_poName_" + suffix))
            holder->setContentSize(platform::Size(name->getContentSize().width + 2 + lv->getContentSize().width, 30));
    }
}

// The one way to a request for tap, hold and repeat. A press while a try is open is dropped
// without a message. The maximum is tested before the items, so a finished pet does not send the
// player looking for more of them; both refusals also end the repeat.
void PotentialView::onLevelUpButtonClick() {
    if (!_data || _open) return;
    if (_isMax) {
        stopAuto();
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextMax));
        return;
    }
    // Uses the numbers stored by the last setData: with 3 items and a cost of 5 the obtain way
    // opens and nothing is sent.
    if (_itemSum < _costItem) {
        stopAuto();
        TrainPanels::openObtainWay(kPotentialItem);
        return;
    }
    if (!g_svrManager) return;
    // Set before the request goes out, so a timer tick that comes before the reply cannot send
    // another. The failure handler and updateUI are the two places that clear it.
    _open = true;
    SvrManager::SendOptions options;
    options.onFailure = whileAlive([this] {
        _open = false;
        // A failed try stops the automatic repeat and lets the held button send again.
        stopAuto();
        isLongSend = true;
    });
    g_svrManager->s_httpRequest("PetPotential", whileAlive([this](const Json& result, const std::string& code) {
                                    if (code == "success") updateUI(result);
                                }),
                                Json{{"petID", _data->getID()}}, options);
}

// Reads the reply as an array of two level flags and the points gained; a missing or non-numeric
// element counts as 0. For [0, 1, 30] the second flag opens the pop-up and the floating label
// shows +30.
void PotentialView::updateUI(const Json& result) {
    _open = false;
    auto at = [&](size_t i) { return result.is_array() && i < result.size() ? JsonField::whole(result[i]).value_or(0) : 0; };
    const int64_t direct = at(0), upgrade = at(1), exp = at(2);
    playUIEffect();
    setData(_data);  // the record already holds the server's values
    // While this is set, holdTick sends nothing and autoTick ends the repeat, so no further items
    // are spent behind the pop-up. The next reply without a rise clears it.
    isShowLvUp = direct == 1 || upgrade == 1;
    if (isShowLvUp) {
        TrainPanels::openPotentialSuccess(_data, *_source);
        stopAuto();
    }
    if (auto holder = part("Image_pet")) {
        // Looked up after setData, which has put a new card in place of the old one. The scaled
        // height is used because the card is drawn at 1.5.
        auto card = holder->getChildByTag(kCardTag);
        const float cardHeight = card ? card->getContentSize().height * card->getScaleY() : 0;
        auto label = platform::Label::createWithSystemFont(texts::get(kTextGain) + "+" + std::to_string(exp), "", 24);
        label->setTextColor(platform::Color4B(0, 255, 0, 255));
        label->setPosition(platform::Vec2(holder->getContentSize().width / 2, (holder->getContentSize().height + cardHeight) / 2));
        label->setScale(0.1f);
        holder->addChild(label, 20);
        // The label grows for 0.5 s, rises for 0.2 s and then removes itself, so the labels of
        // repeated tries do not pile up.
        label->runAction(platform::Sequence::create({platform::ScaleTo::create(0.5f, 1.0f),
                                                     platform::MoveBy::create(0.2f, platform::Vec2(0, 100)),
                                                     platform::RemoveSelf::create()}));
    }
    // Lets the next tick of a held button send again, now that the reply is in.
    isLongSend = true;
}

void PotentialView::playUIEffect() {
    auto holder = part("Image_pet");
    auto card = holder ? holder->getChildByTag(kCardTag) : nullptr;
    if (card)
        if (auto effect = getAnim("scene", "eft_ui_36", {}, true)) {
            effect->setScale(0.5f);
            effect->setPosition(platform::Vec2(0, card->getContentSize().height * 2 / 5));
            card->addChild(effect, 10);
        }
    if (g_audioManager) g_audioManager->playEffectByConfig("GRADE_SOUND");
}

void PotentialView::onUseTouch(int event) {
    const auto t = static_cast<TouchType>(event);
    if (t == TouchType::BEGAN) {
        if (isAuto) return;
        auto button = part("btnItemUser");
        if (!button) return;
        // Removes an earlier hold timer first, so that two of them cannot run side by side.
        button->stopActionByTag(kHoldTimerTag);
        // The delay comes before the call, so a tap shorter than kTick makes no tick and is
        // handled by onUseClick as a single try.
        auto timer = platform::RepeatForever::create(platform::Sequence::create(
            {platform::DelayTime::create(kTick), platform::CallFunc::create(whileAlive([this] { holdTick(); }))}));
        timer->setTag(kHoldTimerTag);
        button->runAction(timer);
    } else if (t == TouchType::ENDED || t == TouchType::CANCELED) {
        stopTimer("btnItemUser", kHoldTimerTag);
    }
}

void PotentialView::holdTick() {
    // Set even when the tick sends nothing, so the release of a long press is not taken for a tap.
    isLongTouch = true;
    // One try open at most: a tick that finds one open waits for the next.
    if (isLongSend && !isShowLvUp && !_open) {
        // Cleared before the call and set again by a reply or a failure. A refusal leaves it
        // false, so a button held at the maximum shows its message once and not at every tick.
        isLongSend = false;
        onLevelUpButtonClick();
    }
}

// Comes when the button is released. After a hold it just resets the two flags for the next press;
// sending here would spend items on one try more than the player held for.
void PotentialView::onUseClick() {
    if (isAuto) return;
    if (!isLongTouch) {
        onLevelUpButtonClick();
        return;
    }
    isLongTouch = false;
    isLongSend = true;
}

void PotentialView::onAutoClick() {
    if (isAuto) return;
    // Must be set before the first try: a refusal clears it through stopAuto, and the check below
    // relies on that to start no timer.
    isAuto = true;
    onLevelUpButtonClick();
    if (!isAuto) return;  // refused at once: nothing to repeat
    auto button = part("Button_1");
    if (!button) return;
    button->stopActionByTag(kAutoTimerTag);
    auto timer = platform::RepeatForever::create(platform::Sequence::create(
        {platform::DelayTime::create(kTick), platform::CallFunc::create(whileAlive([this] { autoTick(); }))}));
    timer->setTag(kAutoTimerTag);
    button->runAction(timer);
}

// Sends the next try once the last reply is in; a tick that finds a request open does nothing, so
// a slow reply delays the repeat rather than stacking requests.
void PotentialView::autoTick() {
    if (!isAuto || isShowLvUp) {
        stopAuto();
        return;
    }
    if (!_open) onLevelUpButtonClick();
}

void PotentialView::stopTimer(const char* button, int tag) {
    if (auto node = part(button)) node->stopActionByTag(tag);
}

// Clears the flag as well as the timer, because onUseTouch and onUseClick ignore the use button
// while isAuto is set.
void PotentialView::stopAuto() {
    isAuto = false;
    stopTimer("Button_1", kAutoTimerTag);
}

// Neither checks the range; showPet refuses an index outside the team.
void PotentialView::changePetLeft() { showPet(_idex - 1); }
void PotentialView::changePetRight() { showPet(_idex + 1); }

void PotentialView::showPet(int64_t idex) {
    // Since the other branch is a temporary, the reference is bound to a list that belongs to this
    // call, and it stays valid while the event below is handled.
    const auto& team = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    // Places count from 1, hence the idex - 1 below. In a team of three, a step right from 3 asks
    // for 4 and is ignored; there is no wrap-around.
    if (idex < 1 || idex > static_cast<int64_t>(team.size())) return;
    // The automatic repeat was for the pet the player picked; it ends with the change.
    stopAuto();
    // Stored before setData, which reads it to show or hide the arrows.
    _idex = idex;
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", SELETE_PET::SET_IDEX}, {"param", {{"idex", idex}}}});
    setData(team[static_cast<size_t>(idex - 1)]);
}
