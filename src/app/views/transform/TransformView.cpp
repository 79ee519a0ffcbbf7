/*
 * Takes the player from choosing a pet and a target kind to seeing the new pet the server answers
 * with. The opening data fills the slots, a slot click leaves for a picker carrying that data, and
 * the transform button runs its checks, opens the confirm dialog and only then sends the request.
 * _state ties the steps together: the slots and the transform button do nothing while a request or
 * its animation runs, and the preview and the confirmation need both choices made. A failed
 * request undoes the lock; a reply either plays the change and ends with the new pet as source, or
 * empties the view.
 */
#include "app/views/transform/TransformView.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "app/views/transform/TransformConfirm.h"
#include "app/views/transform/TransformPreview.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/TransformManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The constant exists for the call that initialises it, which runs during static initialisation;
// nothing in this file reads its value.
const bool registered = CityViewClass::addReceiving<TransformView>();

// Colours of a cost amount: red when the player holds less than it, white otherwise, so holding
// exactly the cost is white.
const platform::Color4B kShort(255, 0, 0, 255);
const platform::Color4B kEnough(255, 255, 255, 255);
// Opacities for a fade's starting point and for slot buttons that stay shown but unseen once their
// slot is filled.
constexpr uint8_t kTransparent = 0, kOpaque = 255;

// Takes a text id, not words. Without a tip manager the message is dropped.
void flyMsg(int text) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text));
}

// True when the caller may go on. The call itself asks for the touch-swallowing layer, so handlers
// make their own refusals first and leave this check until just before the view change.
bool guarded() { return !g_sceneManager || g_sceneManager->showTouchSwallowLayer(); }

// A missing item manager and an item the player does not have both count as zero.
int64_t essenceHeld() {
    auto item = g_itemManager ? g_itemManager->getItem(ITEM_ESSENCE_SPR) : nullptr;
    return item ? item->getCount() : 0;
}

}  // namespace

TransformView::TransformView() { setName(VIEW); }

TransformView::~TransformView() = default;

// Without a layout only the size and the background are set, and no button is wired. The vertical
// shift is half the spare height: a screen 1400 high with a layout 1136 high moves the root up by
// 132.
void TransformView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    CityScene::putBackground(kBackground);
    if (!hasLayout()) return;
    // A taller screen keeps the layout in its middle.
    root()->setPositionY((screen.height - root()->getContentSize().height) / 2);
    setText("lbl_1", texts::get(kTextTitle));
    setText("lbl_2", texts::get(kTextCaption));
    setText("btnTransform", texts::get(kTextTransform));
    setText("btnPreview", texts::get(kTextPreview));
    setText("btnHelp", texts::get(kTextHelpButton));
    setText("btnBack", texts::get(kTextBack));

    // A button missing from the layout is skipped. The listener captures a bare this, so it is
    // wrapped in whileAlive to tie it to the view's life. btnBack does not go through here and so
    // gets no pressed zoom from this code.
    auto wire = [this](const char* name, void (TransformView::*action)()) {
        auto made = part<platform::ui::Button>(name);
        if (!made) return;
        made->setPressedActionEnabled(true);
        made->setZoomScale(kPressedScale);
        made->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { (this->*action)(); }));
    };
    wire("btnAdd1", &TransformView::onSourceSlot);
    wire("btnAdd2", &TransformView::onTargetSlot);
    wire("btnPreview", &TransformView::onPreview);
    wire("btnTransform", &TransformView::onTransformClicked);
    wire("btnHelp", &TransformView::onHelp);
    onClick("btnBack", [this] { onBack(); });
}

// Shown and transparent are separate: a filled slot keeps its button visible at opacity 0 instead
// of hiding it, so that the slot can still be clicked to choose again.
void TransformView::setButton(const char* name, bool shown, bool transparent) {
    if (auto made = part<platform::ui::Button>(name)) {
        made->setVisible(shown);
        made->setOpacity(transparent ? kTransparent : kOpaque);
    }
}

// A target counts only together with a source that was found: data with a target id alone leaves
// the view empty. The row is kept as the view's own copy, shared through _target.
void TransformView::receive(const Json& data) {
    const Json* sourceID = JsonField::find(data, "source");
    const Json* targetID = JsonField::find(data, "target");
    _source = sourceID && g_petManager ? g_petManager->getPetByID(*sourceID) : nullptr;
    _target.reset();
    if (_source && targetID && g_clientDB)
        if (auto row = g_clientDB->getBaseVoById("pet", *targetID)) _target = std::make_shared<const Json>(std::move(*row));
    // The source must come first: showSource() sets the state to SourceChosen and makes the card
    // that showTarget() sets blinking, and showTarget() then raises the state to BothChosen.
    if (_source) showSource();
    if (_target) showTarget();
}

// An absent choice leaves its key out instead of writing null. After a finished transform the data
// therefore names only the new pet.
Json TransformView::viewData() const {
    Json data = Json::object();
    if (_source) data["source"] = _source->getID();
    if (_target) data["target"] = JsonField::wholeOr(*_target, "ID", 0);
    return data;
}

// Null when the row's code has no icon; callers test the card before adding it to a slot.
std::shared_ptr<platform::Node> TransformView::cardOf(const Json& row) const {
    auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 1);
    if (!res) return nullptr;
    auto card = platform::Sprite::create(*res);
    card->setScale(kCardScale);
    return card;
}

// The old card is taken off its slot before the new one replaces it. The target button becomes
// opaque here, as the next thing to choose, while the source button turns transparent.
void TransformView::showSource() {
    _state = State::SourceChosen;
    if (_sourceCard) _sourceCard->removeFromParent();
    _sourceCard = _source && _source->getBase() ? cardOf(*_source->getBase()) : nullptr;
    if (auto slot = part("sourceSlot"); slot && _sourceCard) slot->addChild(_sourceCard);
    show("imgShadow", true);
    setButton("btnAdd1", true, true);
    setButton("btnAdd2", true, false);
}

void TransformView::showTarget() {
    _state = State::BothChosen;
    setButton("btnAdd1", true, true);
    setButton("btnAdd2", true, true);
    // The source card fades out for 1 s and in for 1 s, repeating until the card is removed.
    if (_sourceCard)
        _sourceCard->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::FadeOut::create(kBlink), platform::FadeIn::create(kBlink)})));
    if (_targetCard) _targetCard->removeFromParent();
    _targetCard = cardOf(*_target);
    auto slot = part("targetSlot");
    if (slot && _targetCard) slot->addChild(_targetCard);
    if (_effect) _effect->removeFromParent();
    _effect = getAnim(kEffectFolder, kEffect, "daiji");
    // Order 1 puts the effect above the target card, which is added without an order of its own.
    if (slot && _effect) slot->addChild(_effect, 1);
    show("btnPreview", true);
    showCost();
}

// The three arrays run parallel to the cost list, so their order must stay diamonds, spirit,
// essence. A cost of {100, 5000} fills two cells and hides the third; with 80 diamonds held the
// first reads "x100" in red. Without a cost all three cells are hidden.
void TransformView::showCost() {
    const auto cost = _source && g_transformManager ? g_transformManager->getTransformCost(*_source) : std::nullopt;
    const int64_t held[] = {g_selfModel ? g_selfModel->getDiamond() : 0, g_selfModel ? g_selfModel->getSpirit() : 0,
                            essenceHeld()};
    const char* amounts[] = {"lbl_3", "lbl_4", "lbl_5"};
    const char* icons[] = {"icon1", "icon2", "icon3"};
    for (size_t i = 0; i < 3; ++i) {
        const bool shown = cost && i < cost->size();
        if (auto icon = part(icons[i])) icon->setVisible(shown);
        auto amount = part<platform::ui::Text>(amounts[i]);
        if (!amount) continue;
        amount->setVisible(shown);
        if (!shown) continue;
        amount->setString("x" + std::to_string((*cost)[i]));
        amount->setTextColor(held[i] < (*cost)[i] ? kShort : kEnough);
    }
}

// The list is checked before guarded(), so an empty one gives its message without calling up the
// layer. The picker receives the current choices plus the ids of the pets it may offer.
void TransformView::onSourceSlot() {
    if (_state == State::Sending || _state == State::Animating) return;
    const auto list = g_transformManager ? g_transformManager->getSourcePetList() : TransformManager::PetList{};
    if (list.empty()) {
        flyMsg(kTextNoPets);
        return;
    }
    if (!guarded()) return;
    Json data = viewData();
    data["dataSource"] = Json::array();
    for (const auto& pet : list) data["dataSource"].push_back(pet->getID());
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kSourcePicker, data);
}

// Needs a source, since the kinds on offer depend on it; without one the click is ignored
// silently.
void TransformView::onTargetSlot() {
    if (!_source || _state == State::Sending || _state == State::Animating) return;
    if (!guarded()) return;
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kTargetPicker, viewData());
}

// The state is tested besides the pointers because _target is still set while a request is being
// sent.
void TransformView::onPreview() {
    if (!_source || !_target || _state != State::BothChosen) return;
    if (g_tipManager) g_tipManager->addChild(std::make_shared<TransformPreview>(_source, *_target));
}

// Nothing is spent or sent here: the last step only opens the dialog, whose OK calls
// onTransformConfirm().
void TransformView::onTransformClicked() {
    if (_state == State::Sending || _state == State::Animating) return;
    if (!_source) return flyMsg(kTextNoSource);
    if (!_target) return flyMsg(kTextNoTarget);
    const auto cost = g_transformManager ? g_transformManager->getTransformCost(*_source) : std::nullopt;
    // This return must stay ahead of the checks below, which dereference the cost.
    if (!cost) {
        platform::Log::warning("transform: no cost of quality {} is configured as two numbers or more",
                               _source->getQuality());
        return flyMsg(kTextUnavailable);
    }
    // Too few diamonds open the charge tip instead of a flying message.
    if (g_selfModel && g_selfModel->getDiamond() < (*cost)[TransformManager::kCostDiamond]) {
        if (g_tipManager) g_tipManager->showVipTips("CHARGE");
        return;
    }
    if (g_selfModel && g_selfModel->getSpirit() < (*cost)[TransformManager::kCostSpirit]) return flyMsg(kTextNoSpirit);
    // Essence is an optional third number, so the size is tested before it is read; a cost of two
    // numbers asks for none.
    if (cost->size() > TransformManager::kCostEssence && essenceHeld() < (*cost)[TransformManager::kCostEssence])
        return flyMsg(kTextNoEssence);
    if (g_tipManager)
        g_tipManager->addChild(std::make_shared<TransformConfirm>(whileAlive([this] { onTransformConfirm(); }),
                                                                  _source, *_target));
}

// The cards stay up while the request runs. The transform button is disabled but remains visible;
// the other controls are hidden. The failure path and both outcomes of the reply enable it again.
void TransformView::lockForSending() {
    _state = State::Sending;
    if (auto transform = part<platform::ui::Button>("btnTransform")) transform->setEnabled(false);
    for (const char* name : {"btnPreview", "lbl_3", "lbl_4", "lbl_5", "icon1", "icon2", "icon3", "btnAdd1", "btnAdd2"})
        if (auto node = part(name)) node->setVisible(false);
}

// Acts only in Sending, so a failure reported in another state changes nothing. showCost() decides
// afresh which cost cells return, as the lock hid all three.
void TransformView::backToBothChosen() {
    if (_state != State::Sending) return;
    _state = State::BothChosen;
    if (auto transform = part<platform::ui::Button>("btnTransform")) transform->setEnabled(true);
    setButton("btnAdd1", true, true);
    setButton("btnAdd2", true, true);
    show("btnPreview", true);
    showCost();
}

// The state test makes a second OK harmless, since the first has already moved the view to
// Sending. Locking comes before the request because backToBothChosen() ignores a failure that
// finds the view in another state.
void TransformView::onTransformConfirm() {
    if (!_source || !_target || _state != State::BothChosen) return;
    lockForSending();
    const Json params = {{"PetID", _source->getID()}, {"OpponetID", JsonField::wholeOr(*_target, "ID", 0)}};
    SvrManager::SendOptions options;
    options.onFailure = whileAlive([this] { backToBothChosen(); });
    if (g_svrManager)
        g_svrManager->s_httpRequest(
            "PetSwitchSwitchPet",
            whileAlive([this](const Json& result, const std::string&) { onSwitchPetRsp(result); }), params, options);
}

// The reply carries only an id, so the roster must already hold the new pet when this runs.
void TransformView::onSwitchPetRsp(const Json& data) {
    const Json* newID = JsonField::find(data, "newPetID");
    auto made = newID && g_petManager ? g_petManager->getPetByID(*newID) : nullptr;
    if (!made) {
        // The server took the source but named no pet the roster holds: nothing is left to
        // show in either slot, so the view starts empty again rather than stay locked.
        platform::Log::warning("transform: the reply's new pet is not in the roster ({})", data.dump());
        showEmpty();
        return;
    }
    _state = State::Animating;
    // From here viewData() describes the result: the new pet as source and no target.
    _source = made;
    _target.reset();
    if (_sourceCard) _sourceCard->removeFromParent();
    _sourceCard.reset();
    show("imgShadow", false);
    if (_effect) _effect->removeFromParent();
    auto slot = part("targetSlot");
    _effect = getAnim(kEffectFolder, kEffect, "zhuanhuan");
    if (slot && _effect) slot->addChild(_effect, 1);
    if (_targetCard) {
        // The member is cleared at once so that later code cannot touch a card that is on its way
        // out. The card removes itself after 0.5 + 1.0 = 1.5 s, just as the new pet begins to
        // appear.
        auto leaving = _targetCard;
        _targetCard.reset();
        leaving->runAction(platform::Sequence::create({platform::DelayTime::create(kTargetFadeDelay),
                                                       platform::FadeOut::create(kTargetFade),
                                                       platform::RemoveSelf::create()}));
    }
    _sourceCard = _source->getBase() ? cardOf(*_source->getBase()) : nullptr;
    if (auto sourceSlot = part("sourceSlot"); sourceSlot && _sourceCard) {
        // Set before the card joins the slot; otherwise the new pet would be seen during the 1.5 s
        // before its fade begins.
        _sourceCard->setOpacity(kTransparent);
        sourceSlot->addChild(_sourceCard);
        // The 1.5 s delay and the 1.5 s fade end together at 3 s, when the controls return. These
        // constants have to be changed together.
        _sourceCard->runAction(platform::Sequence::create({platform::DelayTime::create(kNewPetDelay),
                                                           platform::FadeIn::create(kNewPetFade)}));
    }
    delayCall(kNewPetDelay, [this] {
        show("imgShadow", true);
    });
    // Preview and cost stay hidden, as the new pet has no target yet; the opaque target button
    // invites the next choice.
    delayCall(kAnimationEnd, [this] {
        _state = State::SourceChosen;
        setButton("btnAdd1", true, true);
        setButton("btnAdd2", true, false);
        if (auto transform = part<platform::ui::Button>("btnTransform")) transform->setEnabled(true);
    });
}

void TransformView::showEmpty() {
    _state = State::Empty;
    _source.reset();
    _target.reset();
    // Goes over the members' addresses, so that reset() clears the members themselves and not
    // copies.
    for (auto* card : {&_sourceCard, &_targetCard})
        if (*card) {
            (*card)->removeFromParent();
            card->reset();
        }
    if (_effect) _effect->removeFromParent();
    _effect.reset();
    for (const char* name : {"imgShadow", "btnAdd2", "btnPreview", "lbl_3", "lbl_4", "lbl_5", "icon1", "icon2", "icon3"})
        if (auto node = part(name)) node->setVisible(false);
    setButton("btnAdd1", true, false);
    // Enabled even with nothing chosen: a click is then answered with the "no source" message.
    if (auto transform = part<platform::ui::Button>("btnTransform")) transform->setEnabled(true);
}

// Joins the help texts into one body with a blank line between paragraphs and none before the
// first.
void TransformView::onHelp() {
    std::string body;
    for (size_t i = 0; i < std::size(kTextHelp); ++i) {
        if (i > 0) body += "\n\n";
        body += texts::get(kTextHelp[i]);
    }
    body += "\n";
    if (g_tipManager) g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle)}), Json::array({body}));
}

// Has no state check, unlike the slots, so it also leaves while a request is being sent or the
// change is playing.
void TransformView::onBack() {
    if (!guarded()) return;
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kCityMain);
}
