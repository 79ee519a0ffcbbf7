/*
 * Draws the culture tab of one pet and runs its two requests, one that rolls a candidate and one
 * that takes it over. Data flows one way: setData picks the pet, updateUI copies its record into
 * _frames and the widgets, and state, isAttrMax and the flying labels read _frames back. A request
 * therefore changes nothing on screen by itself; its callback ends, at once or after a delay, in
 * updateUI, which also takes the lock off. Inside updateUI the frames must be filled before the
 * buttons are arranged, because the buttons depend on the signs of the changes.
 */
#include "app/views/genius/GeniusTrainView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/tips/SysTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/TrainPanels.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/ItemManager.h"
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
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Keys of the pet's culture record in frame order. Frame n uses entry n - 1 here, in kWaves and in
// kNameTexts, so a reordering has to be made in all three.
constexpr const char* kFields[4] = {"hp", "atk", "def", "spe"};
constexpr const char* kWaves[4] = {"eft_ui_28", "eft_ui_25", "eft_ui_26", "eft_ui_27"};
constexpr platform::Color4B kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};
// Action tag of the bobbing arrows; the slide of frame n uses this value plus n, so 5102 to 5105.
constexpr int kArrowAction = 5101;

// Reads a number from the client tables and cuts off its fraction; without tables, or without that
// entry, the fallback is used.
int64_t control(const char* name, int64_t fallback) {
    if (!g_clientDB) return fallback;
    return static_cast<int64_t>(g_clientDB->getCtrlNumber(name).value_or(static_cast<double>(fallback)));
}

// Rounds down rather than toward zero and gives zero a plus sign: 2.7 becomes "+2", 0 becomes "+0"
// and -1.5 becomes "-2".
std::string signedText(double change) {
    const int64_t whole = static_cast<int64_t>(std::floor(change));
    return whole >= 0 ? "+" + std::to_string(whole) : std::to_string(whole);
}

}  // namespace

void GeniusTrainView::registerTab() {
    FuncsView::registerPanel(3, [](const std::shared_ptr<Pet>& pet, const Json&, const Json&, int64_t idex) {
        return platform::ui::create<GeniusTrainView>(pet, idex);
    });
}

namespace {
// Initialising this constant does the registration at program start, before any frame asks for tab
// 3. It depends on this object file being linked into the program.
const bool registered = [] {
    GeniusTrainView::registerTab();
    return true;
}();
}  // namespace

// A negative index becomes 0, which stands for a pet without a place to step from and hides both
// arrows. The pet is only stored here, since init shows it once the widgets are prepared. The
// prices are read once per tab; an amount that is not configured counts as 0, and a need of 0
// never holds a culture back.
GeniusTrainView::GeniusTrainView(std::shared_ptr<Pet> pet, int64_t idex)
    : _idex(std::max<int64_t>(idex, 0)), _shownFirst(std::move(pet)) {
    setName("GeniusTrainView");
    consumeNormalItemId = control("culture_normal_item_id", ITEM_TRAIN);
    consumeNormalItemNum = control("culture_normal_item_num", 0);
    consumeDiamondItemId = control("culture_diamond_item_id", ITEM_TRAIN);
    consumeDiamondItemNum = control("culture_diamond_item_num", 0);
    consumeDiamondNum = control("culture_diamond_use_diamond", 0);
}

// Records the layout's frame positions first, because setData moves the frames off to the sides
// and needs the places to slide back to. Without a layout it stops early and _touchLayer stays
// null, which setTouchLayerEnable allows for.
void GeniusTrainView::init() {
    if (!hasLayout()) {
        platform::Log::warning("genius: the culture layout is missing");
        return;
    }
    for (int n = 1; n <= 4; ++n)
        if (auto frame = part("Panel_property_" + std::to_string(n))) _framePlaces[static_cast<size_t>(n - 1)] = frame->getPosition();

    // The lock: above everything, from 110 points above the bottom, the layout's size.
    _touchLayer = platform::ui::Layout::create();
    _touchLayer->setName("touchLayer");
    _touchLayer->setContentSize(root()->getContentSize());
    _touchLayer->setPosition(platform::Vec2(0, kLockBottom));
    addChild(_touchLayer, 100);
    setTouchLayerEnable(false);

    auto button = [this](const char* name) { return part<platform::ui::Button>(name); };
    // The helper captures by reference and so may only be used inside init; the listener it
    // installs owns its own copy of fn, which outlives this call.
    auto onClick = [&](const char* name, std::function<void()> fn) {
        if (auto b = button(name))
            b->addClickEventListener(whileAliveForLife([fn = std::move(fn)](platform::ui::Widget*) { fn(); }));
    };
    // Acts as soon as the finger goes down, not on release as a click does; the pet arrows and the
    // help button use it.
    auto onDown = [&](const char* name, std::function<void()> fn) {
        if (auto b = button(name))
            b->addTouchEventListener(
                whileAliveForLife([fn = std::move(fn)](platform::ui::Widget*, platform::ui::Widget::TouchEventType t) {
                    if (t == platform::ui::Widget::TouchEventType::BEGAN) fn();
                }));
    };
    onClick("Button_normal", [this] { onSelect(NormalTrain); });
    onClick("Button_special", [this] { onSelect(DiamondTrain); });
    onClick("btnOnceTrain", [this] { onBtnTrain(OnceTrain); });
    onClick("btnTenTrain", [this] { onBtnTrain(TenTrain); });
    onClick("btnOK", [this] { onTrainOKClick(); });
    onClick("Button_1", [this] { oneKeyUpgrade(); });
    onDown("btn_left", [this] { changePetLeft(); });
    onDown("btn_right", [this] { changePetRight(); });
    onDown("btn_help", [] {
        if (g_tipManager)
            g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle)}), Json::array({texts::get(kTextHelpBody)}));
    });
    for (const auto& [name, id] : {std::pair{"btnOnceTrain", kTextOnce}, {"btnTenTrain", kTextTen}, {"btnOK", kTextKeep}})
        if (auto b = button(name)) {
            b->setTitleText(texts::get(id));
            b->setZoomScale(1.1f);
        }
    if (auto b = button("Button_1")) {
        b->setTitleText(texts::get(kTextOneKeyTitle));
        b->setZoomScale(1.1f);
    }
    setText("Label_82", texts::get(kTextNormal));
    setText("Label_82_0", texts::get(kTextDiamond));
    for (int n = 1; n <= 4; ++n) {
        const std::string suffix = std::to_string(n);
        if (auto t = part<platform::ui::Text>("Lable_attri_" + suffix)) {
            t->setString(texts::get(kNameTexts[static_cast<size_t>(n - 1)]));
            t->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        }
        for (const char* prefix : {"value_", "value_add_"})
            if (auto t = part<platform::ui::Text>(prefix + suffix))
                t->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        // Starts hidden; setTrainFrame shows the arrow only for a positive change.
        show("addSprite_" + suffix, false);
        if (auto holder = part("Panel_" + suffix))
            if (auto wave = getAnim("scene", kWaves[n - 1])) {
                // setTrainFrame finds the wave by this name to move it along with the gauge, so
                // the two strings must stay the same.
                wave->setName("wave");
                wave->setScale(0.9f, 0.4f);
                holder->addChild(wave);
            }
    }
    if (auto holder = part<platform::ui::Widget>("Image_pet")) {
        holder->setTouchEnabled(true);
        // The picture works as a close button: pressing enlarges the card from 1.4 to 1.5, and a
        // release or a cancel restores it, but only a release closes the frame. The card is looked
        // up by tag at each event because showCard replaces it.
        holder->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType t) {
            auto card = sender->getChildByTag(kCardTag);
            using T = platform::ui::Widget::TouchEventType;
            if (t == T::BEGAN && card) card->setScale(1.5f);
            if (t == T::CANCELED && card) card->setScale(1.4f);
            if (t == T::ENDED) {
                if (card) card->setScale(1.4f);
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                for (auto* up = getParent(); up; up = up->getParent())
                    if (auto* frame = dynamic_cast<FuncsView*>(up)) {
                        // Leaves the loop right after the close, so that the parent chain is not
                        // walked any further once the frame has been told to close.
                        frame->closeBtnClick();
                        break;
                    }
            }
        }));
    }
    // Has to come last: showing a pet uses the recorded frame places, the named waves and the
    // touch layer made above.
    setData(std::move(_shownFirst));
}

GeniusTrainView::~GeniusTrainView() = default;

// Gives an empty string when the layout has no text widget of that name.
std::string GeniusTrainView::text(const std::string& name) const {
    auto t = part<platform::ui::Text>(name);
    return t ? t->getString() : std::string();
}

void GeniusTrainView::onEnter() {
    Node::onEnter();
    // The event's content is ignored and the whole tab is redrawn from _data. As updateUI also
    // unlocks, such an event ends a running lock too.
    if (g_gameContext) keep(g_gameContext->addEvt(GENIUS::TRAIN_UP, whileAlive([this](Json&) { updateUI(); })));
}

void GeniusTrainView::onExit() {
    // The pending refresh after a take-over is a delayCall of the scope: it ends here.
    _refreshPending = false;
    Screen::onExit();
}

// An item the player does not own, a missing manager and a negative count all give 0, so callers
// can compare the result directly.
int64_t GeniusTrainView::itemCount(int64_t typeID) const {
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(typeID) : nullptr;
    return item ? std::max<int64_t>(item->getCount(), 0) : 0;
}

int64_t GeniusTrainView::diamonds() const { return g_selfModel ? g_selfModel->getDiamond() : 0; }
int64_t GeniusTrainView::roleLevel() const { return g_selfModel ? g_selfModel->getLevel() : 0; }

// Calling this has an effect, as it asks the scene manager for its touch-swallowing layer. Callers
// put it last in their conditions so that it is not reached when the action is refused anyway.
// Without a scene manager the action may go on.
bool GeniusTrainView::guard() const { return !g_sceneManager || g_sceneManager->showTouchSwallowLayer(); }

// Switches the tab to another pet. The arrows depend on _idex, so showPet sets that first. With a
// null pet only the arrows are updated and the rest keeps its last look.
void GeniusTrainView::setData(const std::shared_ptr<Pet>& pet) {
    _data = pet;
    show("btn_left", _idex != 0);
    show("btn_right", _idex != 0);
    if (!_data) return;
    if (auto name = part<platform::ui::Text>("nameLabel")) {
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(_data->getQuality())));
        name->setString("");
    }
    showCard();
    // The frames slide in: hit points and attack from the left, the defences from the right.
    for (int n = 1; n <= 4; ++n)
        if (auto frame = part("Panel_property_" + std::to_string(n))) {
            // Slides to the recorded place, not to the frame's current one, which may lie halfway
            // through an earlier slide when pets are switched quickly. That earlier slide is
            // stopped by its tag so that two moves never pull at one frame. Frames 1 and 2 start
            // one frame width left of the edge, frames 3 and 4 at x 650.
            const platform::Vec2 place = _framePlaces[static_cast<size_t>(n - 1)];
            frame->stopActionByTag(kArrowAction + n);
            frame->setPosition(platform::Vec2(n <= 2 ? -frame->getContentSize().width : 650.0f, place.y));
            auto slide = platform::EaseBackOut::create(platform::MoveTo::create(0.5f, place));
            slide->setTag(kArrowAction + n);
            frame->runAction(slide);
        }
    updateUI();
}

// Removes the old card before making the new one, so at most one child carries kCardTag; if no
// card can be made, the holder stays empty. A grade above 0 is added to the name, for example "
// +3" for grade 3.
void GeniusTrainView::showCard() {
    auto holder = part("Image_pet");
    if (!holder) return;
    if (auto old = holder->getChildByTag(kCardTag)) old->removeFromParent();
    auto card = PetCard::createActorCard(_data);
    if (!card) return;
    std::string name = _data->getBase() ? JsonField::textOr(*_data->getBase(), "name", "") : "";
    if (_data->getGrade() > 0) name += " +" + std::to_string(_data->getGrade());
    card->setName(name);
    card->setTag(kCardTag);
    card->setScale(1.4f);
    card->setPosition(platform::Vec2(holder->getContentSize().width / 2, -45));
    holder->addChild(card);
}

// Full redraw, and the usual way out of a lock. setTrainButtonState relies on state, which reads
// the _frames that updateTrainFrames has just filled, so these two calls cannot change places.
void GeniusTrainView::updateUI() {
    updateTrainPanel();
    const bool diamond = _trainType == DiamondTrain;
    show("normalSprite", !diamond);
    show("specialSprite", diamond);
    updateTrainFrames();
    setTrainButtonState();
    setTouchLayerEnable(false);
}

void GeniusTrainView::updateTrainPanel() {
    // Each mode's count against its own need, the diamonds against the diamond cost.
    auto line = [this](const char* countName, const char* explainName, int64_t have, int64_t need) {
        auto count = part<platform::ui::Text>(countName);
        auto explain = part<platform::ui::Text>(explainName);
        if (!count) return;
        // The text is set before the "/need" label is placed, because the place depends on the new
        // width. With the count at x 100, 40 wide and anchored in its middle, the label goes to
        // 100 + 20 + 2 = 122. The need shown is that of a single culture, also when ten are about
        // to be made.
        count->setString(std::to_string(have));
        count->setTextColor(have < need ? kRed : kWhite);
        if (explain) {
            explain->setString("/" + std::to_string(need));
            explain->setPositionX(count->getPositionX() + count->getContentSize().width * (1 - count->getAnchorPoint().x) + 2);
        }
    };
    line("normalCost", "normalCountExplain", itemCount(consumeNormalItemId), consumeNormalItemNum);
    line("specialCost", "specialCountExplain", itemCount(consumeDiamondItemId), consumeDiamondItemNum);
    if (auto cost = part<platform::ui::Text>("dollarCost")) {
        cost->setString(std::to_string(consumeDiamondNum));
        cost->setTextColor(diamonds() < consumeDiamondNum ? kRed : kWhite);
    }
}

void GeniusTrainView::updateTrainFrames() {
    // Each culture entry is a pair of current value and candidate change. With "hp" at [120, -5]
    // the frame gets 120 and -5 while a candidate is pending, but 120 and 0 otherwise, so a
    // leftover second number is not shown. Missing or malformed entries count as 0.
    const bool pending = _data && _data->isTrained();
    const Json culture = _data ? _data->getCulture() : Json::object();
    for (int n = 1; n <= 4; ++n) {
        double cur = 0, add = 0;
        if (const Json* pair = JsonField::find(culture, kFields[n - 1]); pair && pair->is_array()) {
            if (!pair->empty()) cur = JsonField::number((*pair)[0]).value_or(0);
            if (pair->size() > 1) add = JsonField::number((*pair)[1]).value_or(0);
        }
        const double max = _data ? static_cast<double>(_data->getMaxTrainValue(n)) : 1;
        setTrainFrame(n, cur, max, pending ? add : 0);
    }
}

void GeniusTrainView::setTrainFrame(int n, double cur, double max, double add) {
    // A maximum of 0 or less counts as 1, as a missing one does: the gauge never divides by 0.
    if (!(max > 0)) max = 1;
    Frame& frame = _frames[static_cast<size_t>(n - 1)];
    // Stores the unrounded values before any widget is touched; state, isAttrMax and the take-over
    // animation work from them even if the layout lacks a label.
    frame = {cur, add, max};
    const std::string suffix = std::to_string(n);
    setText("value_" + suffix, std::to_string(static_cast<int64_t>(std::floor(cur))) + "/" +
                         std::to_string(static_cast<int64_t>(max)));
    if (auto change = part<platform::ui::Text>("value_add_" + suffix)) {
        change->setString(signedText(add));
        change->setTextColor(add < 0 ? kRed : kGreen);
    }
    if (auto arrow = part("addSprite_" + suffix)) {
        // The bob is stopped first because its moves are relative. Stopped halfway, it leaves the
        // arrow shifted and half faded, which is why position and opacity are set afresh below
        // before a new one starts.
        arrow->stopActionByTag(kArrowAction);
        arrow->setVisible(add > 0);
        if (add > 0) {
            auto change = part("value_add_" + suffix);
            // Puts the arrow 14 points beyond half the label's width, measured after the new text
            // was set. Without the label the arrow stays where it is.
            const platform::Vec2 at = change ? platform::Vec2(change->getPositionX() + change->getContentSize().width / 2 + 14,
                                                              change->getPositionY())
                                             : arrow->getPosition();
            arrow->setPosition(at);
            arrow->setOpacity(255);
            // One round goes 5 points down while fading out and 5 up while fading in, so the arrow
            // ends each round where it began.
            auto bob = platform::RepeatForever::create(platform::Sequence::create(
                {platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, -5)), platform::FadeOut::create(0.8f)}),
                 platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, 5)), platform::FadeIn::create(0.8f)})}));
            bob->setTag(kArrowAction);
            arrow->runAction(bob);
        }
    }
    // The gauge: the grey cover leaves the fill from the bottom up to the level.
    const double percent = std::min(100.0, std::floor(100 * cur / max));
    // The level runs from 85 for an empty gauge to 175 for a full one. With 50 of 200 the
    // percentage is 25, 90 * 25 / 100 is 22.5, rounded down to 22, and the level is 107. Values
    // above the maximum stop at 100 percent, negative ones at 0.
    const float level = kGaugeLow + std::floor(kGaugeSpan * static_cast<float>(std::max(percent, 0.0)) / 100);
    _gauge[static_cast<size_t>(n - 1)] = level;
    if (auto cover = part("Image_bg_clip_" + suffix)) {
        auto panel = part("Panel_property_" + suffix);
        const float height = panel ? panel->getContentSize().height : level;
        // Anchored at its top left corner, the cover hangs from the panel's upper edge down to the
        // level: in a panel 200 high with the level at 107 it is 93 high. Its height never goes
        // below 0.
        cover->setAnchorPoint(platform::Vec2(0, 1));
        cover->setPosition(platform::Vec2(0, height));
        cover->setContentSize(platform::Size(kFrameWidth, std::max(0.0f, height - level)));
    }
    if (auto holder = part("Panel_" + suffix))
        if (auto wave = holder->getChildByName("wave")) wave->setPosition(platform::Vec2(57, level - 5));
}

float GeniusTrainView::gaugeLevel(int n) const { return _gauge[static_cast<size_t>(n - 1)]; }

// A single negative change makes the candidate mixed, whatever the others are: +3, 0, +2, +1 is a
// gain, +3, -1, +2, +1 is mixed. A candidate of nothing but zeros counts as a gain. The answer is
// only as fresh as the last updateTrainFrames.
GeniusTrainView::State GeniusTrainView::state() const {
    if (!_data || !_data->isTrained()) return State::idle;
    for (const Frame& frame : _frames)
        if (frame.addValue < 0) return State::mixed;
    return State::gain;
}

// Arranges the buttons only when all four exist. The ten-times button is shown and hidden but
// never moved, so it keeps its place from the layout.
void GeniusTrainView::setTrainButtonState() {
    auto ok = part("btnOK"), once = part("btnOnceTrain"), ten = part("btnTenTrain"), oneKey = part("Button_1");
    if (!ok || !once || !ten || !oneKey) return;
    switch (state()) {
        case State::idle:
            ok->setVisible(false);
            once->setVisible(true);
            // Needed each time, since the mixed case moves this same button to the right place.
            once->setPositionX(kMiddlePlace);
            ten->setVisible(true);
            oneKey->setVisible(roleLevel() >= kOneKeyRoleLevel);
            break;
        case State::gain:
            ok->setVisible(true);
            ok->setPositionX(kMiddlePlace);
            // For a pure gain both culture buttons go away, which leaves keeping it as the only
            // choice on the tab.
            once->setVisible(false);
            ten->setVisible(false);
            oneKey->setVisible(false);
            break;
        case State::mixed:
            ok->setVisible(true);
            ok->setPositionX(kLeftPlace);
            // Offers a repeat only in the size last used, once or ten times, next to the keep
            // button on the left. A tab that opens on a mixed candidate offers the single one, the
            // starting value of _trainTimes.
            once->setVisible(_trainTimes == OnceTrain);
            once->setPositionX(kRightPlace);
            ten->setVisible(_trainTimes == TenTrain);
            oneKey->setVisible(false);
            break;
    }
}

void GeniusTrainView::setTouchLayerEnable(bool on) {
    // The flag is kept apart from the layer because the click handlers test it themselves; it
    // holds even when the layer was never created.
    _locked = on;
    if (_touchLayer) {
        _touchLayer->setTouchEnabled(on);
        _touchLayer->setSwallowTouches(on);
    }
    for (const char* name : {"btnOK", "btnOnceTrain", "btnTenTrain"})
        if (auto b = part<platform::ui::Button>(name)) b->setEnabled(!on);
}

void GeniusTrainView::onSelect(int trainType) {
    // Any value other than DiamondTrain selects the normal mode.
    _trainType = trainType == DiamondTrain ? DiamondTrain : NormalTrain;
    updateUI();
}

// Checks the price for the whole batch before sending: with a need of 5 items, ten cultures take
// 50, and with 49 the player is shown how to obtain the item instead. The diamond mode checks its
// items first and then its diamonds, so a lack of both leads to the item, not to the recharge
// offer.
void GeniusTrainView::onBtnTrain(int count) {
    if (!_data || _locked || !guard()) return;
    _trainTimes = count == TenTrain ? TenTrain : OnceTrain;
    const int64_t times = _trainTimes == TenTrain ? 10 : 1;
    const bool diamond = _trainType == DiamondTrain;
    if (!diamond && itemCount(consumeNormalItemId) < times * consumeNormalItemNum) {
        TrainPanels::openObtainWay(consumeNormalItemId);
        return;
    }
    if (diamond && itemCount(consumeDiamondItemId) < times * consumeDiamondItemNum) {
        TrainPanels::openObtainWay(consumeDiamondItemId);
        return;
    }
    if (diamond && diamonds() < times * consumeDiamondNum) {
        reCharge();
        return;
    }
    if (!g_svrManager) return;
    // Locks before the request goes out, so a second tap is turned away by the _locked test above
    // while the first is still open.
    setTouchLayerEnable(true);
    SvrManager::SendOptions options;
    // A refusal that does not reach the callback must not leave the tab locked.
    options.onFailure = whileAlive([this] { updateUI(); });
    g_svrManager->s_httpRequest(
        "CultureRand",
        whileAlive([this](const Json& result, const std::string&) {
            // The handler hands back 1 for a refusal, nothing for a success.
            cultureRandCallBack(JsonField::whole(result).value_or(0) == 1);
        }),
        Json{{"petID", _data->getID()}, {"senior", diamond ? 1 : 0}, {"accu", _trainTimes == TenTrain ? 1 : 0}}, options);
}

// Only a success plays the sound and the effect on the card. Both outcomes go on to updateUI,
// since that is what frees the buttons again.
void GeniusTrainView::cultureRandCallBack(bool failed) {
    if (!failed) {
        if (g_audioManager) g_audioManager->playEffectByConfig("TRAIN_SOUND");
        if (auto holder = part("Image_pet"))
            if (auto card = holder->getChildByTag(kCardTag))
                if (auto effect = getAnim("scene", "eft_ui_36", {}, true)) {
                    effect->setScale(0.5f);
                    effect->setPosition(platform::Vec2(0, card->getContentSize().height * 2 / 5));
                    card->addChild(effect, 10);
                }
    }
    // The record already holds the new candidate (or, after a refusal, the old one).
    updateUI();
}

// Does not look at state itself: the keep button is visible only while a candidate is pending.
void GeniusTrainView::onTrainOKClick() {
    if (!_data || _locked || !g_svrManager || !guard()) return;
    setTouchLayerEnable(true);
    SvrManager::SendOptions options;
    // The take-over's refusal is shown by the request path; the lock comes off here.
    options.onFailure = whileAlive([this] { setTouchLayerEnable(false); });
    g_svrManager->s_httpRequest("CultureReplace", whileAlive([this](const Json&, const std::string& code) {
                                    // On success the lock stays on through the take-over animation
                                    // and comes off with the delayed refresh, unless another
                                    // updateUI runs sooner. Any other code unlocks at once and
                                    // leaves the candidate on screen.
                                    if (code == "success") cultureReplaceCallBack();
                                    else setTouchLayerEnable(false);
                                }),
                                Json{{"petID", _data->getID()}}, options);
}

void GeniusTrainView::cultureReplaceCallBack() {
    for (int n = 1; n <= 4; ++n)
        if (auto arrow = part("addSprite_" + std::to_string(n))) {
            arrow->stopActionByTag(kArrowAction);
            arrow->setVisible(false);
        }
    // Runs before the refresh because the flying labels take their numbers from _frames, which the
    // refresh overwrites. Attributes without a change get no label.
    for (int n = 1; n <= 4; ++n)
        if (_frames[static_cast<size_t>(n - 1)].addValue != 0) flyAttrLabel(n);
    if (auto holder = part("Image_pet")) {
        auto mark = platform::Sprite::create(kResultImage);
        mark->setPosition(platform::Vec2(holder->getContentSize().width / 2, 50));
        holder->addChild(mark, 20);
        // Stands for 1 second, then rises and fades for 0.8, so it outlasts the refresh at 1.5
        // seconds. That does no harm, as updateUI does not touch the children of the picture.
        mark->runAction(platform::Sequence::create(
            {platform::DelayTime::create(1.0f),
             platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, 150)), platform::FadeTo::create(0.8f, 125)}),
             platform::RemoveSelf::create()}));
    }
    _refreshPending = true;
    // The wait of 1.5 seconds lets the labels finish their flight of 0.8 seconds before the new
    // values replace the old ones.
    delayCall(static_cast<float>(kRefreshDelay), [this] {
        _refreshPending = false;
        updateUI();
    });
}

// Flies a fresh copy of the change text, so the real label stays in place for the next refresh.
// The copy belongs to the frame, uses the frame's coordinates and removes itself at the end.
void GeniusTrainView::flyAttrLabel(int n) {
    const std::string suffix = std::to_string(n);
    auto frame = part("Panel_property_" + suffix);
    auto change = part("value_add_" + suffix);
    if (!frame || !change) return;
    const double add = _frames[static_cast<size_t>(n - 1)].addValue;
    auto label = platform::Label::createWithSystemFont(signedText(add), "", 22);
    label->setTextColor(add < 0 ? kRed : kGreen);
    label->setPosition(change->getPosition());
    frame->addChild(label, 30);
    label->runAction(platform::Sequence::create(
        {platform::Spawn::create({platform::MoveTo::create(0.8f, platform::Vec2(57, 121)), platform::ScaleTo::create(0.8f, 1.3f)}),
         platform::RemoveSelf::create()}));
    if (auto effect = getAnim("scene", "eft_ui_14", {}, true)) {
        effect->setPosition(platform::Vec2(57, 55));
        frame->addChild(effect, 31);
    }
}

// Compares for exact equality, using the unrounded current values: 119.5 of 120 is not full,
// although it is shown as 119. Without a pet the answer is false.
bool GeniusTrainView::isAttrMax() const {
    if (!_data) return false;
    for (int n = 1; n <= 4; ++n)
        if (_frames[static_cast<size_t>(n - 1)].curValue != static_cast<double>(_data->getMaxTrainValue(n))) return false;
    return true;
}

// A pending candidate has to be settled first, then the pet must have room to grow, then the stock
// must cover at least ten cultures in the selected mode; the first test that fails decides the
// message. At 5 items each that means 50 items, and in the diamond mode ten times the diamond
// price as well.
void GeniusTrainView::oneKeyUpgrade() {
    if (!_data || !g_tipManager) return;
    if (state() != State::idle) {
        g_tipManager->flyMsg(texts::get(kTextPending));
        return;
    }
    if (isAttrMax()) {
        g_tipManager->flyMsg(texts::get(kTextAllMax));
        return;
    }
    const bool diamond = _trainType == DiamondTrain;
    const bool short_ = diamond ? itemCount(consumeDiamondItemId) < 10 * consumeDiamondItemNum ||
                                      diamonds() < 10 * consumeDiamondNum
                                : itemCount(consumeNormalItemId) < 10 * consumeNormalItemNum;
    if (short_) {
        g_tipManager->flyMsg(texts::get(kTextTooFew));
        return;
    }
    // The question may stay open longer than the pet exists, so its callback holds the pet weakly
    // and does nothing if it is gone. The mode is copied, so the dialog opens in the one that was
    // checked here.
    std::weak_ptr<Pet> pet = _data;
    auto node = g_tipManager->showSysTip(Json::object(), [pet, diamond] {
        if (auto held = pet.lock()) TrainPanels::openOneKeyTrain(held, !diamond);
    });
    if (auto* tip = dynamic_cast<SysTip*>(node.get())) {
        tip->setContent(texts::get(kTextOneKeyAsk));
        tip->setlblCenterAlign();
        tip->setTip("");
    }
}

void GeniusTrainView::reCharge() {
    TrainPanels::offerRecharge(kTextRechargeTitle, kTextRechargeBody, kTextRechargeLater, kTextRechargeTopUp);
}

// There is no wrap-around: at either end showPet ignores the step.
void GeniusTrainView::changePetLeft() { showPet(_idex - 1); }
void GeniusTrainView::changePetRight() { showPet(_idex + 1); }

// Positions count from 1. With three pets in the team, stepping right from 3 asks for 4 and
// changes nothing. The selected mode and batch size carry over to the next pet.
void GeniusTrainView::showPet(int64_t idex) {
    // The conditional yields a temporary whose life the reference extends, so this is a copy of
    // the list; listeners of the event below cannot change it before the pet is read from it.
    const auto& team = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    if (idex < 1 || idex > static_cast<int64_t>(team.size())) return;
    // Set before the event and before setData, so a listener that asks for getIdex and the arrow
    // display both see the new position.
    _idex = idex;
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", SELETE_PET::SET_IDEX}, {"param", {{"idex", idex}}}});
    setData(team[static_cast<size_t>(idex - 1)]);
}
