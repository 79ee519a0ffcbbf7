/*
 * Builds the formation dialog and turns touches on its battle grid into server requests. updateUI
 * loads the layout, reads the team from the pet manager and puts a card on the cell of each pet,
 * so a rebuild starts from the manager's data and not from the old nodes. A tap goes through
 * onClickPetItem to a picker, whose choice comes back as an event to sendTeamPetAddMsg; a drag
 * goes through cellUnder to adjustFromation. One flag, _lockTouch, ties the press, the return
 * animation and the swap request together: each path that takes it has to give it back, or the
 * cells stop answering presses.
 */
#include "app/views/team/ArrangeTeam.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battle/BattleConstants.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/scenes/CityScene.h"
#include "app/views/team/ReinforceSpriteInfo.h"
#include "app/views/team/SelectBattlePetView.h"
#include "app/views/team/SelectPetView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "engine/TextFormat.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/LevelManager.h"
#include "managers/MiJingManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TeamChangeResult.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using TouchType = platform::ui::Widget::TouchEventType;

namespace {

// Initialising this constant registers the opener, so the dialog can be opened by name without any
// other call here. The notForm argument counts only when it is a real boolean, and the source only
// when it is a string; anything else leaves false and no return target.
const bool registered = [] {
    TipManager::setOpener("ArrangeTeam", [](const TipManager::TipArgs& args) {
        auto tip = std::make_shared<ArrangeTeam>(args.arg("petList"), args.arg("notForm").is_boolean() &&
                                                                          args.arg("notForm").get<bool>());
        if (args.arg("source").is_string()) tip->setClockSource(args.arg("source").get<std::string>());
        return tip;
    });
    return true;
}();

constexpr const char* kTeamLayerUpdate = "l_TeamLayer_update";
constexpr const char* kTypeBadge = "pet/petRelated/petType_";
constexpr const char* kFateBadge = "pet/petRelated/petYuanfen.png";


// Without a tip manager the message is dropped silently, so callers need no check of their own.
void flyMsg(const std::string& message, std::optional<platform::Size> dimensions = std::nullopt) {
    if (g_tipManager) g_tipManager->flyMsg(message, false, dimensions);
}

// A null id means no pet, which lets callers pass a missing JSON field straight in.
std::shared_ptr<Pet> petOfId(const Json& id) {
    if (!g_petManager || id.is_null()) return nullptr;
    return g_petManager->getPetByID(id);
}

}  // namespace

// The pet list argument is ignored: updateUI fills _teamPetList from the pet manager, so what the
// opener passes has no effect on the cards.
ArrangeTeam::ArrangeTeam(const Json&, bool notForm) : _notForm(notForm) {
    // Shown at once, over a dark shade that takes every touch the cells leave.
    _bAni = false;
    setBGColor(platform::Color3B(0, 0, 0), kShadeOpacity);
    setPositionX(getPositionX() + static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X));
}

ArrangeTeam::~ArrangeTeam() = default;

void ArrangeTeam::onEnter() {
    TipBase::onEnter();
    // A dialog that comes back on stage with its layout still standing keeps it. The listener, the
    // tutorial button and the hold on the idle battle are taken anew on each entry, because they
    // do not depend on the rebuild.
    if (!_node) updateUI();
    // The screen that opened the dialog lets go of its own listener of the picks; other
    // owners' listeners are theirs. The dialog's goes when it leaves the stage.
    if (g_gameContext)
        keep(g_gameContext->addEvt(TEAM_MSG::PETADDTOTEAM, whileAlive([this](Json& event) { sendTeamPetAddMsg(event); })));
    if (g_guideManager && _node)
        if (auto close = part("btnClose")) g_guideManager->register_(kGuideClose, close);
    if (g_battleManager) keep(g_battleManager->holdIdleFight());
}

void ArrangeTeam::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideClose);
    // With the pressed cell back at 0, later move and end events of a touch that was under way
    // match no cell and are ignored.
    _scheduleList.clear();
    _pressedCell = 0;
    TipBase::onExit();
}

// ---- the layout ---------------------------------------------------------------------

void ArrangeTeam::updateUI() {
    // The picker is a child of the dialog and not of the layout, so dropping the layout alone
    // would leave it standing over the new one.
    removeChildByTag(kPickerTag);
    if (_node) {
        _node->removeFromParent();
        _node.reset();
    }
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto fates = part<platform::ui::Text>("Text_Yuanfen")) {
        fates->setString(texts::get(kTextFates));
        fates->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto close = part<platform::ui::Widget>("btnClose")) {
        // The shift is added to the position in the layout, which is loaded afresh on each
        // rebuild, so it does not add up over several rebuilds.
        close->setPositionY(close->getPositionY() + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT / 2));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onClickClose(); }));
        // A rebuild makes a new button, so the tutorial must be given that one in place of the
        // removed one. Off stage this is left to onEnter.
        if (g_guideManager && isRunning()) g_guideManager->register_(kGuideClose, close);
    }
    // Must come before buildGrid, which places its cards from this list; petOnCell reads it too.
    _teamPetList = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    initFatePanel();
    buildGrid();
    initBattlePetAttrUI();
    if (auto showAlly = part<platform::ui::Widget>("Bt_ShowAlly")) {
        showAlly->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (g_audioManager) g_audioManager->playViewCloseEffect();
            show("btnClose", false);
            show("infoPanel");
        }));
    }
    // Cell 0 means that no pet has joined through this dialog yet. After a join this lookup, made
    // on the fresh list, turns _selPetData from the replaced pet (or none) into the pet that now
    // stands on the cell, and updateChangePet relies on that.
    if (_selBattlePos != 0) {
        _selNode = getCell(_selBattlePos);
        _selPetData = petOnCell(_selBattlePos);
    }
}

// Cells are found by name in the current layout on each call, so the result is right after a
// rebuild. Null comes back when there is no layout, no grid or no such cell, and callers must test
// for it.
std::shared_ptr<platform::ui::Widget> ArrangeTeam::getCell(int cell) const {
    if (!_node) return nullptr;
    auto grid = part("Panel_Formation");
    if (!grid) return nullptr;
    // Quiet: a drop beside the grid asks for cell 0.
    return platform::ui::findPart<platform::ui::Widget>(grid, "Panel_Item_" + std::to_string(cell), kind(), true);
}

// The card is whatever child of the cell bears the card name. Since a successful swap re-parents
// the cards, this lookup follows them without any table to update.
std::shared_ptr<platform::Node> ArrangeTeam::getCard(int cell) const {
    auto holder = getCell(cell);
    return holder ? holder->getChildByName(kCardName) : nullptr;
}

// Goes by the battle position stored in the pet, not by where a card is drawn; during a drag the
// two can differ.
std::shared_ptr<Pet> ArrangeTeam::petOnCell(int cell) const {
    for (const auto& pet : _teamPetList)
        if (pet->getBattlePos() == cell) return pet;
    return nullptr;
}

// The result is in the cell's own space, which is the space a card's position uses while it is a
// child of that cell.
platform::Vec2 ArrangeTeam::centreOf(const platform::Node& cell) const {
    const platform::Size size = cell.getContentSize();
    return {size.width / 2, size.height / 2};
}

void ArrangeTeam::buildGrid() {
    for (int n = 1; n <= G_BATTLE_POS_MAX_COUNT; ++n) {
        auto cell = getCell(n);
        if (!cell) continue;
        // The tag carries the cell number to onFormationTouch, which knows the touched cell only
        // by its widget.
        cell->setTag(n);
        cell->setTouchEnabled(true);
        // Taps reach the shade below too; the shade does nothing with them.
        cell->setSwallowTouches(false);
        cell->addTouchEventListener(
            whileAlive([this](platform::ui::Widget* sender, TouchType type) { onFormationTouch(sender, static_cast<int>(type)); }));
    }
    for (const auto& pet : _teamPetList) putCard(pet);
}

// A pet whose battle position has no cell in the layout gets no card, and nothing else fails. The
// card is added under its cell, so its position is relative to the cell.
void ArrangeTeam::putCard(const std::shared_ptr<Pet>& pet) {
    auto cell = getCell(static_cast<int>(pet->getBattlePos()));
    if (!cell) return;
    auto card = c_Base::createNode_ccs("c_Icon");
    if (!card) return;
    if (auto* icon = c_Base::viewOf<c_Icon>(card.get())) icon->setItem(pet, c_Icon::ShowNoName);
    card->setName(kCardName);
    card->setScale(kCardScale);
    card->setPosition(centreOf(*cell));
    cell->addChild(card);

    // The badges stand around the card's centre: the kind at the top left, the fates at
    // the bottom right.
    const platform::Size size = card->getContentSize();
    // The anchor point in the card's own coordinates, from which both badges are measured. For a
    // card of 120 by 120 with its anchor in the middle this is (60, 60), which puts the kind
    // badge's top left corner at (10, 110) and the fate badge's bottom right corner at (110, 10).
    // A card of size zero gives (0, 0), and the badges still stand around its centre.
    const platform::Vec2 middle(size.width * card->getAnchorPoint().x, size.height * card->getAnchorPoint().y);
    auto type = platform::Sprite::create(kTypeBadge + std::to_string(pet->getDeviation()) + ".png");
    type->setAnchorPoint(platform::Vec2(0, 1));
    type->setPosition(middle + platform::Vec2(-50, 50));
    type->setScale(0.3f);
    card->addChild(type, 10);
    auto fate = platform::Sprite::create(kFateBadge);
    fate->setAnchorPoint(platform::Vec2(1, 0));
    fate->setPosition(middle + platform::Vec2(50, -50));
    card->addChild(fate, 10);
    auto count = platform::Label::createWithSystemFont(std::to_string(pet->getYfActiveCount()), "Arial", 14);
    count->setTextColor(platform::Color4B(210, 40, 75, 255));
    count->enableOutline({0, 0, 0, 255}, 1);
    count->setName("fateCount");
    const platform::Size badge = fate->getContentSize();
    count->setPosition(badge.width / 2, badge.height / 2);
    // The number hangs on the badge and not on the card, so it keeps to the badge's middle
    // wherever the badge is placed.
    fate->addChild(count);
}

// ---- touches on the cells -----------------------------------------------------------

void ArrangeTeam::onFormationTouch(platform::ui::Widget* cell, int typeValue) {
    // One touch runs from BEGAN through any MOVED events to an end or a cancel. BEGAN takes the
    // lock and notes the cell; the end then chooses between a tap, a swap and a way home, and each
    // of the three sees to the release of the lock.
    if (!cell) return;
    const auto type = static_cast<TouchType>(typeValue);
    const int n = cell->getTag();
    if (type == TouchType::BEGAN) {
        // A press, drag or swap is under way: this press does nothing.
        if (_lockTouch) return;
        _lockTouch = true;
        _pressedCell = n;
        _pressMoved = false;
        // The card is a child of its cell, so the whole cell has to be raised for the card to be
        // drawn above the neighbouring cells while it is dragged.
        cell->setLocalZOrder(kRaisedZ);
        _pressPoint = cell->convertToNodeSpace(cell->getTouchBeganPosition());
        // Keeps the card from jumping to the finger. In a cell of 100 by 100 pressed at (30, 60)
        // the offset is (20, -10); when the finger reaches (130, 60) the card's centre goes to
        // (150, 50), the same distance away as at the start.
        _pressOffset = centreOf(*cell) - _pressPoint;
        // A card still on its way back from a refused swap is home now.
        if (auto card = getCard(n)) {
            card->stopAllActions();
            card->setPosition(centreOf(*cell));
        }
        return;
    }
    if (_pressedCell != n) return;  // a refused press goes on without us
    if (type == TouchType::MOVED) {
        _pressMoved = true;
        if (auto card = getCard(n)) card->setPosition(cell->convertToNodeSpace(cell->getTouchMovePosition()) + _pressOffset);
        return;
    }
    // Cleared before the outcome is chosen, so further events of this touch are ignored. The lock
    // is separate and may last longer, through an animation or a request.
    _pressedCell = 0;
    // Only a release exactly where the press began, with no movement at all, is a tap.
    if (!_pressMoved && cell->getTouchEndPosition() == cell->getTouchBeganPosition()) {
        // The lock goes first, because onClickPetItem has several ways out and none of them gives
        // it back.
        releaseCell(n);
        onClickPetItem(n);
        return;
    }
    auto card = getCard(n);
    if (!card) {
        releaseCell(n);
        return;
    }
    // The widget reports a release away from the cell as a cancel; both end where the
    // finger was last, and the card's centre there picks the target.
    const platform::Vec2 centre =
        cell->convertToWorldSpace(cell->convertToNodeSpace(cell->getTouchEndPosition()) + _pressOffset);
    const int target = cellUnder(centre);
    if (target != 0 && target != n) {
        // The lock is not released here: adjustFromation takes it over and holds it until the
        // request has ended.
        adjustFromation(n, target);
        return;
    }
    // The cell stays raised and locked until the card is home, since the release runs as the last
    // step of the animation.
    returnCard(n, card, [this, n] { releaseCell(n); });
}

// Gives the number of the cell that contains the point, or 0 for none. The search runs from the
// highest number down, so where two cells overlap the higher one wins. The bounding box is in the
// parent's space, hence the conversion for each cell.
int ArrangeTeam::cellUnder(platform::Vec2 worldPoint) const {
    for (int n = G_BATTLE_POS_MAX_COUNT; n >= 1; --n) {
        auto cell = getCell(n);
        auto parent = cell ? cell->getParent() : nullptr;
        if (!parent) continue;
        if (cell->getBoundingBox().containsPoint(parent->convertToNodeSpace(worldPoint))) return n;
    }
    return 0;
}

// The lock opens even when the cell cannot be found, so a vanished layout cannot leave the dialog
// locked.
void ArrangeTeam::releaseCell(int cell) {
    _lockTouch = false;
    if (auto holder = getCell(cell)) holder->setLocalZOrder(kRestZ);
}

// Slides a card to the centre of its cell and then runs the callback. The card must still be a
// child of that cell, because the target is given in the cell's space. With no cell or no card the
// callback runs at once, so a lock release waiting in it is not lost.
void ArrangeTeam::returnCard(int cell, const std::shared_ptr<platform::Node>& card, std::function<void()> then) {
    auto holder = getCell(cell);
    if (!holder || !card) {
        if (then) then();
        return;
    }
    // A move still running would pull the card against the new one.
    card->stopAllActions();
    card->runAction(platform::Sequence::create({platform::MoveTo::create(kReturnSeconds, centreOf(*holder)),
                                                platform::CallFunc::create(whileAlive(std::move(then)))}));
}

// ---- a tap: the picker --------------------------------------------------------------

void ArrangeTeam::onClickPetItem(int cell) {
    const int open = g_uiHelper ? g_uiHelper->getMaxTeamPosCount() : 0;
    auto standing = petOnCell(cell);
    // An occupied cell can be tapped even when the team is full, as that replaces a pet and adds
    // none. With 5 places open and 5 pets in the team, a tap on an empty cell ends in the message
    // below, while a tap on a pet opens the picker.
    if (static_cast<int>(_teamPetList.size()) < open || standing) {
        auto candidates = g_petManager ? g_petManager->getUnTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
        if (candidates.empty()) {
            flyMsg(texts::get(kTextNoCandidates));
            return;
        }
        // Stays null for an empty cell, which is how the picker is told that no pet is being
        // replaced.
        _selPetData = standing;
        removeChildByTag(kPickerTag);
        auto picker = std::make_shared<SelectPetView>(true);
        addChild(picker, kPickerZ);
        auto self = std::static_pointer_cast<ArrangeTeam>(shared_from_this());
        // The picker is a child of the dialog, so it gets only a weak pointer back; a strong one
        // could make the two keep each other alive.
        picker->setOpener(std::weak_ptr<PickerOpener>(std::static_pointer_cast<PickerOpener>(self)));
        picker->setData(_selPetData, Arrange_PetToType::Formation, std::nullopt, std::move(candidates));
        // Taken now, while the team is still as it was before the player's choice.
        saveFormationStatus();
        return;
    }
    if (g_uiHelper) flyMsg(g_uiHelper->teamSlotClosedMessage(open, G_BATTLE_PET_MAX_COUNT));
}

void ArrangeTeam::sendTeamPetAddMsg(const Json& event) {
    const Json param = event.contains("param") ? event["param"] : Json::object();
    // Events without an object as param, and those whose data names no known pet, end without a
    // request.
    if (!param.is_object() || !g_svrManager) return;
    auto chosen = petOfId(param.value("data", Json()));
    if (!chosen) return;
    const int64_t posType = JsonField::wholeOr(param, "posType", 0);
    if (posType == Arrange_PetToType::Formation) {
        auto old = petOfId(param.value("oldPet", Json()));
        // A replaced pet hands on its team slot. With no old pet, or one without a slot above 0,
        // the first free slot is asked for instead.
        int64_t slot = old ? old->getTeamPos() : 0;
        if (slot <= 0) slot = g_petManager ? g_petManager->getFirstFreeTeamPos(G_BATTLE_PET_MAX_COUNT) : 1;
        // A replacement keeps the replaced pet's cell; a new pet takes the first cell of
        // the default order that no team pet stands on.
        const auto joinCell = g_petManager ? g_petManager->getJoinBattleCell(
                                                 slot, std::vector<int64_t>(G_DEFUALT_BATTLE_POS_TAB.begin(),
                                                                            G_DEFUALT_BATTLE_POS_TAB.end()))
                                           : std::nullopt;
        // Cell numbers start at 1, so 0 can stand for no cell found; the request is then not sent.
        const int cell = static_cast<int>(joinCell.value_or(0));
        if (cell == 0) {
            flyMsg(texts::get(kTextNoCell), platform::Size(500, 30));
            return;
        }
        g_svrManager->s_httpRequest(
            "JoinFormation",
            whileAlive([this, cell](const Json& result, const std::string&) {
                // Set before updateChangePet, whose rebuild uses it to find the pet that has just
                // joined.
                _selBattlePos = cell;
                const bool wasEmpty = TeamChangeResult::toEmptyPlace(result);
                updateChangePet(Arrange_PetToType::Formation, wasEmpty);
            }),
            Json{{"petID", chosen->getID()}, {"slot", slot}, {"formation_p", cell}});
        return;
    }
    // Allies fill their slots from 1 without gaps.
    const int64_t allies = g_petManager ? static_cast<int64_t>(g_petManager->getAllyPetList().size()) : 0;
    // The asked slot is capped at one past the current allies: with 3 allies, posIndex 6 becomes
    // 4, while posIndex 2 stays 2 and names a slot already in use.
    const int64_t slot = std::min<int64_t>(JsonField::wholeOr(param, "posIndex", 1), allies + 1);
    g_svrManager->s_httpRequest("JoinAlly",
                                whileAlive([this, posType](const Json&, const std::string&) {
                                    updateChangePet(static_cast<int>(posType), false);
                                }),
                                Json{{"petID", chosen->getID()}, {"slot", slot}});
}

void ArrangeTeam::onBtReplaceAlly(const std::shared_ptr<Pet>& pet, int posType, int64_t index) {
    // The open picker goes before the candidates are checked, so it is closed even when there is
    // nobody to choose from. In onClickPetItem it stays in that case.
    removeChildByTag(kPickerTag);
    auto candidates = g_petManager ? g_petManager->getUnTeamPetList(pet) : std::vector<std::shared_ptr<Pet>>{};
    if (candidates.empty()) {
        flyMsg(texts::get(kTextNoCandidates));
        return;
    }
    auto picker = std::make_shared<SelectPetView>(true);
    addChild(picker, kPickerZ);
    auto self = std::static_pointer_cast<ArrangeTeam>(shared_from_this());
    picker->setOpener(std::weak_ptr<PickerOpener>(std::static_pointer_cast<PickerOpener>(self)));
    picker->setData(pet, posType, index, std::move(candidates));
}

// The reply is reported as an ally change, so updateChangePet rebuilds the dialog and shows no
// property changes.
void ArrangeTeam::sendAllyPetLevel(const std::shared_ptr<Pet>& pet) {
    if (!pet || !g_svrManager) return;
    g_svrManager->s_httpRequest(
        "LeaveAlly",
        whileAlive([this](const Json&, const std::string&) { updateChangePet(Arrange_PetToType::Ally, false); }),
        Json{{"petID", pet->getID()}});
}

void ArrangeTeam::updateChangePet(int kind, bool slotWasEmpty) {
    // The rebuild has to come first: it refreshes the team list and _selPetData, and the feedback
    // at the end is shown for that pet. Ally changes stop after the rebuild.
    updateUI();
    if (kind != Arrange_PetToType::Formation || !g_petCalculateManager) return;
    if (slotWasEmpty) {
        // A pet in an empty slot gains everything it brings.
        g_petCalculateManager->resetChangeValues();
    }
    showPropertyChangeAction(_selPetData, true);
}

// ---- a drag: the swap ---------------------------------------------------------------

void ArrangeTeam::adjustFromation(int source, int target) {
    auto from = getCell(source);
    auto to = getCell(target);
    auto sourceCard = getCard(source);
    // A drag arrives here with the lock held, so giving up must release it.
    if (!from || !to || !sourceCard || !g_svrManager) {
        releaseCell(source);
        return;
    }
    auto targetCard = getCard(target);
    // Already set after a drag, but this method is public and can be called without one.
    _lockTouch = true;
    from->setLocalZOrder(kRaisedZ);
    to->setLocalZOrder(kRaisedZ);

    // Each card stays a child of its old cell during the animation, so the other cell's centre is
    // needed in the old cell's space. For two unscaled cells of 100 by 100 with the target 120 to
    // the right, the source card moves to (170, 50) and the target card to (-70, 50).
    const platform::Vec2 toCentreInFrom = from->convertToNodeSpace(to->convertToWorldSpace(centreOf(*to)));
    const platform::Vec2 fromCentreInTo = to->convertToNodeSpace(from->convertToWorldSpace(centreOf(*from)));
    if (targetCard) {
        targetCard->stopAllActions();
        targetCard->runAction(platform::MoveTo::create(kReturnSeconds, fromCentreInTo));
    }

    // Every team pet keeps its cell but the two that trade theirs.
    Json cells = Json::object();
    // The request carries the cell of every team pet, keyed by pet id. For a swap of 3 and 7 the
    // pet on 3 is sent with 7, the pet on 7 with 3, and one on 12 with 12. If 7 is empty, only the
    // first of these changes.
    for (const auto& pet : _teamPetList) {
        int64_t cell = pet->getBattlePos();
        if (cell == source)
            cell = target;
        else if (cell == target)
            cell = source;
        cells[std::to_string(pet->getID())] = cell;
    }

    // A rebuild can remove the cards while the request is under way, so they are held weakly and
    // checked again when the answer comes. An empty target cell simply gives a pointer that locks
    // to null.
    std::weak_ptr<platform::Node> weakSource = sourceCard, weakTarget = targetCard;
    auto send = [this, source, target, cells, weakSource, weakTarget] {
        SvrManager::SendOptions options;
        // The swap hears the end of its own request, whatever ended it.
        options.onFailure = whileAlive([this, source, target, weakSource, weakTarget] {
            rollBackSwap(source, target, weakSource.lock(), weakTarget.lock());
        });
        g_svrManager->s_httpRequest(
            "AdjustFormation",
            whileAlive([this, source, target, weakSource, weakTarget](const Json&, const std::string&) {
                // The cells are looked up again and not captured, as the layout may have been
                // replaced since the drag.
                auto from = getCell(source);
                auto to = getCell(target);
                if (auto card = weakSource.lock(); card && to) {
                    card->stopAllActions();
                    // Re-parenting comes before the position, because the position is read in the
                    // parent's space: the card stood at an offset seen from its old cell and must
                    // now stand at the centre of its new one.
                    card->reparent(to);
                    card->setPosition(centreOf(*to));
                }
                if (auto card = weakTarget.lock(); card && from) {
                    card->stopAllActions();
                    card->reparent(from);
                    card->setPosition(centreOf(*from));
                }
                if (from) from->setLocalZOrder(kRestZ);
                if (to) to->setLocalZOrder(kRestZ);
                _lockTouch = false;
            }),
            Json{{"formation_p", cells}}, options);
    };
    // The request leaves only when the dragged card has arrived, kReturnSeconds after the drop.
    // The target card's move was started at the same moment and lasts as long.
    sourceCard->stopAllActions();
    sourceCard->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kReturnSeconds, toCentreInFrom), platform::CallFunc::create(whileAlive(send))}));
}

void ArrangeTeam::rollBackSwap(int source, int target, const std::shared_ptr<platform::Node>& sourceCard,
                               const std::shared_ptr<platform::Node>& targetCard) {
    // Nothing is pending any more: the cells take presses at once (a press stops a card
    // on its way back), and the cards go home.
    _lockTouch = false;
    // Cards change parents only on success, so here each is still a child of its old cell and
    // returning it to that cell's centre undoes the swap.
    if (targetCard) returnCard(target, targetCard, {});
    auto settle = [this, source, target] {
        if (auto cell = getCell(source)) cell->setLocalZOrder(kRestZ);
        if (auto cell = getCell(target)) cell->setLocalZOrder(kRestZ);
    };
    // The raised order is kept until the dragged card is home, so that it does not slide beneath
    // other cells. Without that card there is nothing to wait for.
    if (sourceCard)
        returnCard(source, sourceCard, settle);
    else
        settle();
}

// ---- the battle pet -----------------------------------------------------------------

void ArrangeTeam::initBattlePetAttrUI() {
    // Also runs on a layout that already stands, after another battle pet was chosen. That is why
    // both outcomes set the visibility of both panels and do not count on the layout's initial
    // state.
    if (!_node) return;
    auto attrAdd = part("Panel_AttrAdd");
    auto tipPanel = part("Panel_BattlePetTip");
    const bool open = g_systemModelManager && g_systemModelManager->isSystemOpen(kBattlePetSystem).value_or(false);
    auto fighting = g_battlePetManager ? g_battlePetManager->getPetByTeamPos(kBattlePetSlot) : nullptr;
    if (open && fighting) {
        if (attrAdd) attrAdd->setVisible(true);
        if (tipPanel) tipPanel->setVisible(false);
        const auto effects = fighting->getTeamEffectValues();
        for (int i = 1; i <= 6; ++i) {
            auto label = part<platform::ui::Text>("Text_Add_" + std::to_string(i));
            if (!label) continue;
            std::string line;
            // The labels count from 1 and the effects from 0. A label beyond the end of the list,
            // or one whose effect type is 0, shows the dashes.
            if (static_cast<size_t>(i) <= effects.size() && effects[static_cast<size_t>(i - 1)].first != 0) {
                const auto [type, value] = effects[static_cast<size_t>(i - 1)];
                const auto row = g_clientDB ? g_clientDB->getBaseVoById("effecttype", Json(type)) : std::nullopt;
                const bool percent = row && JsonField::wholeOr(*row, "descPercent", 0) == 1;
                // Percent effects are stored in hundredths of a percent and cut, not rounded: a
                // value of 1250 is shown as 12%. Without a row in the table the value is shown as
                // a plain number.
                const std::string shown = percent ? std::to_string(static_cast<int64_t>(std::trunc(value / 100))) + "%"
                                                  : TextFormat::numberText(value);
                line = (g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string()) + " +" + shown;
            }
            label->setString(line.empty() ? kNoEffect : line);
        }
        return;
    }
    if (attrAdd) attrAdd->setVisible(false);
    if (tipPanel) tipPanel->setVisible(true);
    auto tip = part<platform::ui::Text>("Text_Tip");
    // The panel serves two cases: with the system closed it shows the text and the lock, and with
    // the system open but no pet fighting it leaves room for the button.
    if (tip) tip->setVisible(!open);
    show("Img_Lock", !open);
    auto button = part<platform::ui::Widget>("Bt_SelBattlePet");
    const bool switchedOn = g_clientDB && g_clientDB->getCtrlWhole("is_open_animal_system").value_or(0) > 0;
    if (button) {
        // Two conditions must hold: the system is open for the player, and the control value in
        // the client tables is above 0. A missing value counts as 0 and hides the button.
        button->setVisible(open && switchedOn);
        button->setPressedActionEnabled(true);
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            removeChildByTag(kPickerTag);
            auto picker = std::make_shared<SelectBattlePetView>(true);
            // The tag is what lets removeChildByTag find this picker later, when another one opens
            // or the layout is rebuilt.
            picker->setTag(kPickerTag);
            picker->setSelectedCallback(
                whileAlive([this](const std::shared_ptr<BattlePet>& chosen) { onPetSelectedCallback(chosen); }));
            addChild(picker, kPickerZ);
        }));
    }
    if (tip && !open)
        tip->setString(std::to_string(g_battlePetManager ? g_battlePetManager->animal_level : 0) + texts::get(kTextBattlePetLevel));
}

void ArrangeTeam::onPetSelectedCallback(const std::shared_ptr<BattlePet>& battlePet) {
    if (!battlePet || !g_svrManager) return;
    auto fighting = g_battlePetManager ? g_battlePetManager->getPetByTeamPos(kBattlePetSlot) : nullptr;
    // Choosing the pet that already fights sends nothing. The ids are compared as well, since two
    // objects may stand for the same pet.
    if (fighting == battlePet || (fighting && fighting->getID() == battlePet->getID())) return;
    g_svrManager->s_httpRequest("BattlePetjoinFormation", whileAlive([this](const Json&, const std::string&) {
                                    // Only this panel is refreshed; the grid holds no battle pet
                                    // and needs no rebuild. The event then tells its listeners of
                                    // the change, with an index one past the last team slot.
                                    initBattlePetAttrUI();
                                    if (g_gameContext)
                                        g_gameContext->dispatchEvt(
                                            Json{{"name", kTeamLayerUpdate}, {"index", G_BATTLE_PET_MAX_COUNT + 1}});
                                }),
                                Json{{"slot", kBattlePetSlot}, {"battlepetID", battlePet->getID()}});
}

// ---- the fate panel -----------------------------------------------------------------

void ArrangeTeam::initFatePanel() {
    auto holder = _node ? part("infoPanel") : nullptr;
    if (!holder) return;
    holder->setLocalZOrder(9999);
    auto* panel = ReinforceSpriteInfo::mixInto(holder);
    // The panel is given a weak pointer, because it lives inside the dialog's own layout and must
    // not keep the dialog alive.
    if (panel) panel->setPetInfo(weak_from_this());
    // Hidden until the Bt_ShowAlly button set up in updateUI shows it and hides the close button
    // in its place.
    holder->setVisible(false);
}

// ---- closing ------------------------------------------------------------------------

void ArrangeTeam::onClickClose() {
    if (g_guideManager) g_guideManager->nextStep();
    // The team change is announced and the return target opened while the dialog still stands;
    // hide comes last because the steps before it use the dialog's members.
    confirmArrange();
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    reopenReturnTarget();
    hide();
}

void ArrangeTeam::confirmArrange() {
    // The team screen takes its own listener back when the dialog leaves the stage.
    if (!_notForm && g_gameContext) g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETCHANGE}});
}

// Opens the screen the player came from, using the data its manager kept from before. With no
// source, an unknown one, or one whose manager is missing, nothing is opened and the dialog just
// closes.
void ArrangeTeam::reopenReturnTarget() {
    if (!_closeSource || !g_tipManager) return;
    const std::string& source = *_closeSource;
    if (source == "level" && g_levelManager) {
        g_tipManager->showTipLayerWithParams(
            "LevelTip", Json::array({g_levelManager->getDataBeforeArrange(), g_levelManager->getIndexBeforeArrange()}));
    } else if (source == "dungeon" && g_dungeonManager) {
        g_tipManager->showTipLayerWithParams("DungeonOverViewTip", Json::array({g_dungeonManager->getDataBeforeArrange()}));
    } else if (source == "guild" && g_guildManager) {
        g_tipManager->showTipLayerWithParams(
            "GuildTip", Json::array({g_guildManager->getDataBeforeArrange(), g_guildManager->getIndexBeforeArrange()}));
    } else if (source == "elite" && g_eliteManager) {
        g_tipManager->showTipLayerWithParams(
            "EliteTip",
            Json::array({g_eliteManager->getDataBeforeArrange(), g_eliteManager->getIndexBeforeArrange(), true}));
    } else if (source == "mijing" && g_miJingManager) {
        // The realm tip is set up from the two arguments it is opened with.
        g_tipManager->showTipLayerWithParams(
            "MiJingTip", Json::array({g_miJingManager->getMapIndex(), g_miJingManager->getFightInfo()}));
    } else if (source == "BattleView") {
        // Here no tip is opened: only the header is brought back, and only when the running scene
        // really is the city, which the cast tests.
        if (auto* city = dynamic_cast<CityScene*>(platform::Director::getInstance().getRunningScene().get()))
            city->setHeader("header", "show", CityScene::HEADER_ZORDER);
    }
}
