/*
 * Draws one team slot, either filled with a pet or empty, and reacts to taps and to slot events.
 * The slot's type decides where its content comes from: a battle-pet slot asks its manager, the
 * others use the record or row they were given. Both ways of setting data pass through start,
 * which redraws every time but attaches listeners only once. Update events replace the record and
 * redraw; click events move the selection effect between cards.
 */
#include "app/common/c_PetCard.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "platform/anim/Armature.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "data/BaseData.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "engine/VerticalLabel.h"
#include "managers/BattlePetManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kNameSize = 20;
constexpr float kTipBob = 6, kTipSeconds = 0.5f;
constexpr float kShake = 6, kShakeSeconds = 0.1f;
constexpr int kShakes = 3;

// Names missing from the layout are skipped, so callers can list parts without checking for them.
void setShown(const c_Base& view, std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names)
        if (auto node = view.getUI(name)) node->setVisible(visible);
}

int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// Slots count from 1. A slot outside the list gives 0, a level that any player has reached. The
// text is wrapped in a small object so that JsonField does the conversion to a number.
int64_t entryOf(const std::vector<std::string>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size())) return 0;
    return JsonField::wholeOr(Json{{"v", list[index - 1]}}, "v", 0);
}

// Only the fade is stopped, by its tag, so other actions on the node go on. It may stop half-way,
// hence the full opacity.
void stopBlink(const std::shared_ptr<platform::Node>& node) {
    if (!node) return;
    node->stopActionByTag(lazy::kFadeEverTag);
    node->setOpacity(255);
}

}  // namespace

void c_PetCard::setData(std::shared_ptr<BaseData> pet, int index) {
    setData(std::move(pet), index, Arrange_PetToType::Formation);
}

void c_PetCard::setData(std::shared_ptr<BaseData> pet, int index, int type) {
    _petData = std::move(pet);
    // Record and row exclude each other: drawFilled prefers the row, so a row left here would hide
    // the new record.
    _petRow.reset();
    start(index, type);
}

void c_PetCard::setRowData(const Json& row, int index, int type) {
    _petData.reset();
    _petRow = std::make_shared<const Json>(row);
    start(index, type);
}

// The first call records the layout's places and attaches the listeners; later calls only change
// the slot and redraw it.
void c_PetCard::start(int index, int type) {
    _index = index;
    _petType = type;
    if (auto lock = getUI("Panel_Lock")) {
        // Recorded once only, because a later call could come in mid-shake and take a shifted
        // place as the resting one.
        if (!_started) _Panel_Lock_Pos = lock->getPosition();
        lock->setVisible(false);
    }
    // Has to come before the redraw, since drawName moves this panel and drawRow needs its
    // original height.
    if (auto name = getUI("Panel_Name"); name && !_namePos) _namePos = name->getPosition();
    updatePetUI();
    if (_started) return;
    _started = true;
    if (auto card = part<platform::ui::Widget>("Panel_Card")) {
        card->setTouchEnabled(true);
        card->setSwallowTouches(false);
        card->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            if (type != platform::ui::Widget::TouchEventType::ENDED) return;
            if (!sender->hitTest(sender->getTouchEndPosition())) return;
            // The card's own reaction comes before the owner's callback.
            onTouch();
            if (auto fn = _touchCallFunc) fn(*this);
        }));
        // The tutorial points at the card while it is on the stage.
        const std::string target = "layer.l_TeamLayerIcon." + std::to_string(_index);
        // The card stores these callbacks itself, so a shared pointer in them would keep it alive
        // for ever.
        std::weak_ptr<platform::Node> weakCard = card;
        auto enter = [target, weakCard] {
            if (auto live = weakCard.lock(); live && g_guideManager) g_guideManager->register_(target, live);
        };
        card->setOnEnterCallback(enter);
        card->setOnExitCallback([target] {
            if (g_guideManager) g_guideManager->unregister(target);
        });
        // A card already on the stage has missed its enter event, so it is registered here
        // directly.
        if (card->isRunning()) enter();
    }
    auto& events = platform::Director::getInstance().getEventDispatcher();
    keep(events.addCustomEventListener(kClickEvent, whileAlive([this](platform::EventCustom& event) {
                                           if (const Json* data = event.getUserDataAs<Json>()) onClickEvt(*data);
                                       })));
    keep(events.addCustomEventListener(kUpdateEvent, whileAlive([this](platform::EventCustom& event) {
                                           if (const Update* data = event.getUserDataAs<Update>()) onUpdateEvt(*data);
                                       })));
}

// A battle-pet slot counts as filled by what the manager has in the fighting position, whatever
// `_petData` holds.
bool c_PetCard::isBattlePetShown() const {
    return _petType == Arrange_PetToType::BattlePet && g_battlePetManager &&
           g_battlePetManager->getPetByTeamPos(BattlePetManager::kFightingFormation);
}

// Gives the player level that opens this slot, with 0 when its source is not available.
int64_t c_PetCard::openLevel() const {
    if (_petType == Arrange_PetToType::Ally) return g_petManager ? entryOf(g_petManager->getAllyEnable(), _index) : 0;
    if (_petType == Arrange_PetToType::BattlePet) return g_battlePetManager ? g_battlePetManager->animal_level : 0;
    return g_uiHelper ? entryOf(g_uiHelper->getTeamPosOpenList(), _index) : 0;
}

void c_PetCard::updatePetUI() {
    if (!_petData && !_petRow && !isBattlePetShown())
        drawEmpty();
    else
        drawFilled();
}

// First everything of an empty slot is shown, then the parts that do not fit its state are hidden:
// the lock in an open slot, the add sign in a closed one. An ally slot gets Panel_Card back
// because the touch listener sits on it and onTouch serves empty ally slots.
void c_PetCard::drawEmpty() {
    setShown(*this, {"Panel_Card", "Img_Card", "Img_Type", "Panel_Name", "Text_GradeLevel", "Img_Tip"}, false);
    setShown(*this, {"Panel_Lock", "Img_Add"}, true);
    if (auto quality = part<platform::ui::ImageView>("Img_Quality")) quality->loadTexture(kEmptyQuality);
    if (auto num = part<platform::ui::Text>("Text_Num")) num->setString(std::to_string(_index));
    auto add = getUI("Img_Add");
    auto tip = part<platform::ui::Text>("Text_UnLockTip");
    bool open = true;
    if (_petType == Arrange_PetToType::Formation) {
        // Formation slots go by the number of open positions, not by level: with 3 open, slot 4 is
        // locked. The level is only used for its label.
        open = g_uiHelper && _index <= g_uiHelper->getMaxTeamPosCount();
    } else {
        // An ally or battle-pet slot shows its card whatever its state.
        if (_petType == Arrange_PetToType::Ally) setShown(*this, {"Panel_Card"}, true);
        open = roleLevel() >= openLevel();
    }
    if (open) {
        setShown(*this, {"Img_Lock", "Text_UnLockTip"}, false);
        if (add) lazy::fadeEver(add, kFadeSeconds);
        return;
    }
    if (add) {
        // The slot may have been open at the last redraw, with the add sign still blinking.
        stopBlink(add);
        add->setVisible(false);
    }
    setShown(*this, {"Img_Lock"}, true);
    if (tip) {
        tip->setVisible(true);
        tip->setString(std::to_string(openLevel()) + texts::get(kTextUnlockLevel));
        tip->enableOutline({0, 0, 0, 255}, 1);
    }
}

void c_PetCard::drawFilled() {
    setShown(*this, {"Panel_Card", "Img_Card", "Img_Type", "Panel_Name"}, true);
    setShown(*this, {"Panel_Lock"}, false);
    // Only the blink ends; the sign's visible flag stays as it was, and onTouch reads that flag
    // for ally slots.
    if (auto add = getUI("Img_Add")) stopBlink(add);
    if (_petType == Arrange_PetToType::BattlePet) {
        setShown(*this, {"Img_Tip", "Img_Type", "Text_GradeLevel"}, false);
        auto pet = g_battlePetManager ? g_battlePetManager->getPetByTeamPos(BattlePetManager::kFightingFormation) : nullptr;
        const Json* row = pet ? pet->getBase() : nullptr;
        if (!row || !JsonField::textAt(*row, "code1")) return;
        const auto quality = UIHelper::Quality::fromJson(row->value("quality", Json()));
        if (auto card = part<platform::ui::ImageView>("Img_Card"))
            card->loadTexture(UIHelper::getIconResByCode(JsonField::textOr(*row, "code1", ""), 4).value_or(""));
        if (auto frame = part<platform::ui::ImageView>("Img_Quality"))
            frame->loadTexture("pet/petRelated/cardBgQuality_" + std::to_string(quality.clamped()) + ".png");
        // The battle pet's name sits at height 0, unlike other pets' names, which start from the
        // layout's height.
        drawName(*row, 0);
        return;
    }
    // A record that is not a Pet, or a bare row, gives null here and so has no tip and grade 0.
    auto pet = std::dynamic_pointer_cast<Pet>(_petData);
    if (pet && (_petType == Arrange_PetToType::Ally || !_hideTips))
        drawTip(*pet);
    else
        setShown(*this, {"Img_Tip"}, false);
    const Json* row = _petRow ? _petRow.get() : (_petData ? _petData->getBase() : nullptr);
    if (!row) return;
    drawRow(*row, pet ? pet->getGrade() : 0);
}

// Upgrading comes before advancing: a pet that can do both shows the first picture. With neither
// possible the tip is hidden.
void c_PetCard::drawTip(const Pet& pet) {
    auto tip = part<platform::ui::ImageView>("Img_Tip");
    if (!tip || !g_petManager) return;
    // Each redraw starts the bobbing anew, so the old one has to stop or they would pile up.
    tip->stopAllActions();
    const char* picture = g_petManager->isPetCanGradeByPetData(pet)       ? "ui/team/img_tip.png"
                          : g_petManager->isPetCanAdvancedByPetData(pet) ? "ui/team/img_tip01.png"
                                                                          : nullptr;
    tip->setVisible(picture != nullptr);
    if (!picture) return;
    tip->loadTexture(picture);
    lazy::moveEver(tip, kTipSeconds, kTipBob);
}

void c_PetCard::drawRow(const Json& row, int64_t grade) {
    const auto quality = UIHelper::Quality::fromJson(row.value("quality", Json()));
    if (auto card = part<platform::ui::ImageView>("Img_Card"))
        card->loadTexture(UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 4).value_or(""));
    if (auto frame = part<platform::ui::ImageView>("Img_Quality"))
        frame->loadTexture("pet/petRelated/cardBgQuality_" + std::to_string(quality.clamped()) + ".png");
    if (auto type = part<platform::ui::ImageView>("Img_Type"))
        type->loadTexture("pet/petRelated/petType_" + std::to_string(JsonField::wholeOr(row, "deviation", 0)) + ".png");
    float raise = 0;
    auto gradeLabel = part<platform::ui::Text>("Text_GradeLevel");
    if (gradeLabel) {
        gradeLabel->setVisible(grade > 0);
        if (grade > 0) {
            gradeLabel->setString("+" + std::to_string(grade));
            gradeLabel->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
            gradeLabel->enableOutline({0, 0, 0, 255}, 2);
            // Lifts the name to make room for the grade. The text is set first because it decides
            // the height: a label 24 high gives 24 / 2 + 5 = 17.
            raise = gradeLabel->getContentSize().height / 2 + 5;
        }
    }
    drawName(row, (_namePos ? _namePos->y : 0) + raise);
}

void c_PetCard::drawName(const Json& row, float y) {
    auto panel = getUI("Panel_Name");
    if (!panel) return;
    // Each call builds a new label, so the previous name is removed first.
    panel->removeAllChildren();
    panel->setPositionY(y);
    const auto quality = UIHelper::Quality::fromJson(row.value("quality", Json()));
    VerticalLabel::CreateVerticalLabel(panel, JsonField::textOr(row, "name", ""), kNameSize,
                                       UIHelper::getLabelColorByQuality(quality), {0, 0, 0, 255}, 2);
}

void c_PetCard::hideUpdateTip() {
    // The flag keeps later redraws from bringing the tip back. Ally slots ignore it in drawFilled
    // and can show a tip again.
    _hideTips = true;
    if (auto tip = getUI("Img_Tip")) {
        tip->stopAllActions();
        tip->setVisible(false);
    }
}

// Needs start to have run, as the resting place comes from there. Each round goes 6 left and 6
// back; three rounds and the final move take 3 x 0.2 + 0.1 = 0.7 s.
void c_PetCard::onLockPanelShake() {
    auto lock = getUI("Panel_Lock");
    if (!lock) return;
    lock->stopAllActions();
    // An interrupted shake may have left the panel aside, and the relative moves would start from
    // there.
    lock->setPosition(_Panel_Lock_Pos);
    std::vector<platform::FiniteTimeActionPtr> steps;
    for (int i = 0; i < kShakes; ++i) {
        steps.push_back(platform::MoveBy::create(kShakeSeconds, {-kShake, 0}));
        steps.push_back(platform::MoveBy::create(kShakeSeconds, {kShake, 0}));
    }
    steps.push_back(platform::MoveTo::create(kShakeSeconds, _Panel_Lock_Pos));
    lock->runAction(platform::Sequence::create(std::move(steps)));
}

void c_PetCard::onUpdateEvt(const Update& event) {
    if (event.index != _index || !event.petType || *event.petType != _petType) return;
    // An event without a pet cannot empty a slot, except for the battle pet, whose drawing reads
    // the manager and needs no record.
    if (!event.pet && _petType != Arrange_PetToType::BattlePet) return;
    _petData = event.pet;
    _petRow.reset();
    updatePetUI();
}

// Each listening card gets the same event, so the chosen one marks itself and the others drop
// their mark. An event without a whole `id` matches no card.
void c_PetCard::onClickEvt(const Json& event) {
    const bool mine = JsonField::wholeAt(event, "id") == std::optional<int64_t>(_index);
    c_PetCard::markSelected(node().get(), _selectEft, mine, kSelectEffect, kEffectZ);
}

// The root owns the effect and the caller keeps a weak pointer, which empties by itself if the
// root drops the effect. Selecting twice keeps the one already shown.
void c_PetCard::markSelected(platform::Node* root, std::weak_ptr<platform::Node>& effect, bool selected,
                             const char* effectName, int z) {
    auto shown = effect.lock();
    if (!selected) {
        if (shown) shown->removeFromParent();
        effect.reset();
        return;
    }
    if (shown || !root) return;
    auto made = getAnim("scene", effectName);
    if (!made) return;
    const platform::Size size = root->getContentSize();
    made->setPosition(size.width / 2, size.height / 2);
    root->addChild(made, z);
    effect = made;
}

void c_PetCard::onTouch() {
    if (_petType == Arrange_PetToType::Ally) {
        auto add = getUI("Img_Add");
        // For an ally slot the visible add sign means it is open. The owner is then given the ally
        // standing at this position, or null when there is none.
        if (add && add->isVisible()) {
            std::shared_ptr<Pet> ally;
            if (g_petManager)
                for (const auto& pet : g_petManager->getAllyPetList())
                    if (pet && pet->getAllyPos() == _index) ally = pet;
            if (auto host = _baseNode) host(ally, Arrange_PetToType::Ally, _index);
        } else if (!_petData && roleLevel() < openLevel() && g_tipManager && g_clientDB) {
            // Reached only by a closed ally slot without a record; the message names the level
            // that opens it.
            g_tipManager->flyMsg(g_clientDB->getTextByID(kTextAllyLocked, openLevel()));
        }
    }
    // Runs for every slot type, after any ally handling; the tutorial moves on only if the swallow
    // layer call reports success.
    if (g_sceneManager && g_sceneManager->showTouchSwallowLayer() && g_guideManager) g_guideManager->nextStep();
}
