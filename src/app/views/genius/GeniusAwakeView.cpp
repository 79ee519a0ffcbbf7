/*
 * Draws the awakening of one pet and runs its two server requests, wearing an item and awakening.
 * The drawing is centred on updateView, which rebuilds the slot row, needs and highlight from the
 * pet and the "petwake" row of its next level; init, a compose event, a pet switch and both
 * replies all lead to it. Clicks are checked locally before anything is sent, and the reply
 * handlers redraw before they show the gains. Slots and highlight belong to the node tree and are
 * held here weakly. The level cap is stored by updateView, so the awaken and preview code depend
 * on it having run.
 */
#include "app/views/genius/GeniusAwakeView.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/common/c_AwakeItem.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/GeniusAwakeLevelUp.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/AwakeItemManager.h"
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
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// The variable exists for its initialiser, which registers the tab while the program's statics are
// set up, so no explicit call is needed.
const bool registered = [] {
    GeniusAwakeView::registerTab();
    return true;
}();

const platform::Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255);
// Widgets that describe the next step. updateView shows them together below the cap and hides them
// at it; the four that belong to the copies block are then switched again by whether the step
// takes copies.
constexpr const char* kNeedWidgets[] = {"Image_29",      "lblUplevel", "Image_62",  "Image_64",    "lblDesc",
                                        "Image_90_0",    "lblEquip",   "ProjectNode_1", "ProjectNode_2", "lblItem",
                                        "lblNum1",       "lblNum2",    "Image_105", "Image_105_0", "lblName1",
                                        "lblName2",      "nodeIcon",   "imgGold",   "lblGold"};

void flyMsg(int text) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text));
}

void openObtainWay(int64_t itemID) {
    if (!g_sceneManager || !g_tipManager) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(itemID);
}

// Reads an array field as whole numbers. A missing or non-array field gives an empty list, while
// an element that does not read as a whole number becomes 0 instead of being dropped, so the
// positions still match the row.
std::vector<int64_t> wholes(const Json& row, const char* name) {
    std::vector<int64_t> out;
    if (const Json* list = JsonField::find(row, name); list && list->is_array())
        for (const Json& value : *list) out.push_back(JsonField::whole(value).value_or(0));
    return out;
}

// Looks up the row of one awakening level by a key made of config id and level. The row is copied
// out, and an empty result covers both a missing database and a level without a row.
std::optional<Json> rowOf(const Pet& pet, int64_t level) {
    if (!g_clientDB) return std::nullopt;
    const Json* row = g_clientDB->table("petwake").findById(Pet::awakeKey(pet.getConfigID(), level));
    return row ? std::optional<Json>(*row) : std::nullopt;
}

platform::Color4B qualityColour(const Json& quality) {
    return platform::Color4B(UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(quality)), 255);
}

}  // namespace

// The factory ignores the two Json arguments the frame passes and hands on just the pet and its
// team index.
void GeniusAwakeView::registerTab() {
    FuncsView::registerPanel(5, [](const std::shared_ptr<Pet>& pet, const Json&, const Json&, int64_t idex) {
        return platform::ui::create<GeniusAwakeView>(pet, idex);
    });
}

GeniusAwakeView::GeniusAwakeView(std::shared_ptr<Pet> pet, int64_t idex) : _idex(idex) {
    setName("GeniusAwakeView");
    // The roster's own record of the pet the frame hands over.
    if (pet && g_petManager)
        if (auto own = g_petManager->getPetByID(pet->getID())) pet = own;
    _data = std::move(pet);
}

GeniusAwakeView::~GeniusAwakeView() = default;

std::string GeniusAwakeView::text(const std::string& name) const {
    auto l = part<platform::ui::Text>(name);
    return l ? l->getString() : "";
}

// Skips slots whose node is gone. The returned pointers do not own anything: the next updateView
// empties the row, so they must not be kept past it.
const std::vector<c_AwakeItem*> GeniusAwakeView::slots() const {
    std::vector<c_AwakeItem*> out;
    for (const auto& weak : iconList)
        if (auto node = weak.lock())
            if (auto* slot = c_Base::viewOf<c_AwakeItem>(node.get())) out.push_back(slot);
    return out;
}

// Dresses the loaded layout, attaches the click handlers and ends with the first draw. The
// position shifts are added to the current values, so running it twice on the same nodes would
// move them twice.
void GeniusAwakeView::init() {
    // The tab has no size of its own: the frame places it at its own origin.
    if (!hasLayout()) {
        platform::Log::error("genius: the awakening layout {} is missing", kLayout);
        return;
    }
    for (const char* name : {"lblEquip", "lblStar", "lblUplevel", "lblMax", "lblNum1", "lblNum2", "lblGold", "lblName1", "lblName2"})
        if (auto l = part<platform::ui::Text>(name)) l->enableOutline({0, 0, 0, 255}, 1);
    if (auto l = part<platform::ui::Text>("lblItem")) l->enableOutline({0, 0, 0, 255}, 2);
    setText("lblEquip", texts::get(kEquipText));
    setText("lblItem", texts::get(kItemText));
    setText("lblMax", texts::get(kMaxText));
    // The extra screen height is shared out unevenly: with 80 extra, the description rises by 20
    // and the shop button and star image by the full 80.
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    if (auto node = part("Node_desc")) node->setPositionY(node->getPositionY() + extra / 4);
    for (const char* name : {"btnShop", "imgStar"})
        if (auto node = part(name)) node->setPositionY(node->getPositionY() + extra);
    // The placeholders become c_Icon views here. This has to come before the icon clicks are
    // attached below and before updateView sets their items, since both look the view up by that
    // type.
    for (const char* name : {"ProjectNode_1", "ProjectNode_2"})
        if (auto node = part(name)) c_Base::createNodeFromNode_ccs(node, "c_Icon");

    auto button = [this](const char* name) { return part<platform::ui::Button>(name); };
    if (auto b = button("btnAwake")) {
        b->setTitleText(texts::get(kAwakeText));
        b->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) {
            // A refused swallow layer drops the click, so a tap that comes while it cannot be
            // shown does not start a second awakening check.
            if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
            onAwakeClicked();
        }));
    }
    if (auto b = button("btnShop")) {
        b->setTitleText(texts::get(kShopText));
        b->setPressedActionEnabled(true);
        b->addClickEventListener(whileAliveForLife([](platform::ui::Widget*) {
            if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
            if (g_sceneManager)
                g_sceneManager->NewChangeView(Json{{"folder", "shop"}, {"view", "NewShopView"}},
                                              Json{{"shopType", SHOP_TYPE::kAwakeShop}});
        }));
    }
    if (auto b = button("btnPreview")) {
        b->setTitleText(texts::get(kPreviewText));
        b->setPressedActionEnabled(true);
        b->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onPreviewClicked(); }));
    }
    if (auto b = button("btnPet")) {
        b->setPressedActionEnabled(true);
        b->setZoomScale(0.2f);
        b->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { closeFrame(); }));
    }
    if (auto pill = part<platform::ui::Widget>("ProjectNode_1")) {
        if (auto* icon = c_Base::viewOf<c_Icon>(pill.get()))
            icon->enableIconClick(whileAliveForLife([](const std::shared_ptr<BaseData>&) { openObtainWay(ITEM_AWAKE_PILL); }));
    }
    if (auto copies = part<platform::ui::Widget>("ProjectNode_2")) {
        if (auto* icon = c_Base::viewOf<c_Icon>(copies.get()))
            icon->enableIconClick(whileAliveForLife([this](const std::shared_ptr<BaseData>&) {
                if (!_data || !g_petManager || !g_sceneManager || !g_tipManager) return;
                // The details panel gets a pet newly made from the config id, not the player's own
                // record, because the icon stands for the copies to be consumed.
                auto pet = g_petManager->createPetByTypeID(_data->getConfigID());
                auto panel = g_sceneManager->showCCSView("l_DetailedInfo", g_tipManager->getTipsLayer());
                if (auto* info = panel ? c_Base::viewOf<l_DetailedInfo>(panel.get()) : nullptr) info->initWithData(pet, 2);
            }));
    }
    for (const char* arrow : {"btn_left", "btn_right"})
        if (auto b = part<platform::ui::Widget>(arrow)) {
            // Index 0 means the pet was not opened from a team position, so there is no neighbour
            // to move to and the arrows are hidden.
            b->setVisible(_idex != 0);
            const bool left = std::string(arrow) == "btn_left";
            b->addTouchEventListener(
                whileAliveForLife([this, left](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                    // Reacts to the start of the touch alone; the move and end events of the same
                    // touch would otherwise switch the pet again.
                    if (type != platform::ui::Widget::TouchEventType::BEGAN) return;
                    left ? changePetLeft() : changePetRight();
                }));
        }
    updateView(_data);
}

void GeniusAwakeView::onEnter() {
    Screen::onEnter();
    // Composing changes the item counts that slotState reads, so the slots are redrawn when it
    // happens.
    if (g_gameContext) keep(g_gameContext->addEvt(AWAKE_ITEM::COMPOSE, [this](Json&) { updateView(); }));
    // The slots fly in on the first entry only; coming back to the stage leaves them where they
    // are.
    if (!_flown) {
        _flown = true;
        fly();
    }
}

void GeniusAwakeView::onExit() {
    // Touches switched off by an awakening come back when the tab goes.
    _touchSwitch.on();
    Screen::onExit();
}

// Slides the slots in from both sides to the places updateView gave them, so the row must be
// filled first. The first two start at x -100 in the row's own space, the rest 100 beyond the
// right screen edge: on a 640 wide screen that is world x 740, converted into the row's space. The
// target is read before the node is moved, since the move overwrites it.
void GeniusAwakeView::fly() {
    const float width = platform::Director::getInstance().getVisibleSize().width;
    auto row = part("nodeIcon");
    size_t i = 0;
    for (const auto& weak : iconList) {
        auto node = weak.lock();
        if (!node || !row) continue;
        const platform::Vec2 place = node->getPosition();
        const float start = i < 2 ? -100 : row->convertToNodeSpace({width + 100, 0}).x;
        node->setPositionX(start);
        node->runAction(platform::EaseBackOut::create(platform::MoveTo::create(0.5f, place)));
        ++i;
    }
}

// Tests the states in order of precedence: worn, owned, composable, none. An item already worn
// counts as worn even when the bag holds more of it. Id 0 is never taken as worn, because a 0 in
// the wear list stands for no match here.
int GeniusAwakeView::slotState(int64_t id) const {
    if (_data) {
        for (int64_t worn : wholes(_data->getAwake(), "wear"))
            if (worn == id && id != 0) return c_AwakeItem::Default;
    }
    if (!g_awakeItemManager) return c_AwakeItem::None;
    if (g_awakeItemManager->getItem(id)->getCount() > 0) return c_AwakeItem::Avaliable;
    if (g_awakeItemManager->isComposeNeedNumOK(id)) return c_AwakeItem::Compose;
    return c_AwakeItem::None;
}

// Redraws everything for the given pet, or for the current one when called with null. The old
// slots and highlight are removed before the early returns below, so a pet at its cap or without a
// next row keeps none of them.
void GeniusAwakeView::updateView(const std::shared_ptr<Pet>& pet) {
    if (pet) _data = pet;
    if (!_data || !hasLayout()) return;
    wakeMaxLevel = _data->getWakeMaxLevel();
    auto row = part("nodeIcon");
    if (row) row->removeAllChildren();
    iconList.clear();
    // The highlight hangs beside the awaken button, not in the slot row, so emptying the row does
    // not take it away.
    if (auto old = _btnAwakeEft.lock()) old->removeFromParent();

    if (auto holder = part("btnPet")) {
        holder->removeAllChildren();
        if (auto card = PetCard::createActorCard(std::static_pointer_cast<BaseData>(_data))) {
            std::string name = _data->getBase() ? JsonField::textOr(*_data->getBase(), "name", "") : "";
            if (_data->getGrade() > 0) name += " +" + std::to_string(_data->getGrade());
            card->setName(name);
            card->setScale(1.3f);
            card->setPosition(holder->getContentSize().width / 2, -115);
            holder->addChild(card);
        }
    }
    // The level packs stars and steps as tens and units: level 23 enables stars 1 and 2 and fills
    // the text with 2 and 3.
    const int64_t level = _data->getAwakeLevel();
    for (int i = 1; i <= 5; ++i)
        if (auto star = part<platform::ui::Widget>("star" + std::to_string(i)))
            star->setEnabled(i <= level / 10);
    setText("lblStar", texts::get(kStarText, level / 10, level % 10));
    // Matches previewRows, which leaves out the level that reaches the cap. With a cap of 50,
    // level 48 still has row 49 to preview, while level 49 has none and the button goes.
    show("btnPreview", level < wakeMaxLevel - 1);

    const bool cap = level >= wakeMaxLevel;
    for (const char* name : kNeedWidgets)
        show(name, !cap);
    show("lblMax", cap);
    auto awake = part<platform::ui::Button>("btnAwake");
    if (awake) awake->setEnabled(!cap);
    if (cap) return;
    // Everything from here on describes the step to the next level, so its row is read at level +
    // 1.
    const auto next = rowOf(*_data, level + 1);
    if (!next) return;

    const int64_t needLevel = JsonField::wholeOr(*next, "needLevel", 0);
    // While the pet's own level is too low, that demand takes the place of the forecast and the
    // description is blanked.
    if (_data->getLevel() < needLevel) {
        setText("lblUplevel", texts::get(kNeedLevelText, needLevel));
        setText("lblDesc", "");
    } else {
        // The forecast level splits like the awakening level: 30 gives 3 and 0. A forecast of 0
        // leaves the description empty.
        const int64_t foresee = JsonField::wholeOr(*next, "foreseeLevel", 0);
        setText("lblUplevel", texts::get(kForeseeText, foresee / 10, foresee % 10));
        const std::string foreseeText = JsonField::textOr(*next, "foreseeTxt", "");
        setText("lblDesc", foresee > 0 ? foreseeText : "");
    }

    const auto needs = wholes(*next, "needObj");
    for (size_t i = 0; i < needs.size() && row; ++i) {
        auto node = c_Base::createNode_ccs("c_AwakeItem");
        auto* slot = node ? c_Base::viewOf<c_AwakeItem>(node.get()) : nullptr;
        if (!slot) continue;
        // The place follows the index in the need list, giving x 0, 125, 250 and so on; a slot
        // that cannot be made leaves its gap instead of shifting the later ones.
        node->setPosition({static_cast<float>(i) * kSlotStep, 0});
        row->addChild(node);
        slot->updateView(needs[i], slotState(needs[i]));
        // The slots are new on every redraw, so the click handler has to be attached again each
        // time.
        slot->enableIconClick(whileAliveForLife([this](const std::shared_ptr<AwakeItem>& item) { onWearClicked(item); }));
        iconList.push_back(node);
    }

    // A negative count is shown as 0.
    const int64_t pills = g_itemManager ? std::max<int64_t>(0, g_itemManager->getItem(ITEM_AWAKE_PILL)->getCount()) : 0;
    const int64_t needPills = JsonField::wholeOr(*next, "needItemNum", 0);
    const int64_t needPets = JsonField::wholeOr(*next, "needPetNum", 0);
    if (auto node = part("ProjectNode_1"))
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) icon->setItemId(ITEM_AWAKE_PILL, c_Icon::ShowNoName);
    if (auto l = part<platform::ui::Text>("lblName1")) {
        auto row1 = g_clientDB ? g_clientDB->getBaseVoById("item", ITEM_AWAKE_PILL) : std::nullopt;
        l->setString(row1 ? JsonField::textOr(*row1, "name", "") : "");
        l->setTextColor(qualityColour(row1 ? row1->value("quality", Json()) : Json()));
    }
    if (auto l = part<platform::ui::Text>("lblNum1")) {
        l->setString(std::to_string(pills) + "/" + std::to_string(needPills));
        // Reaching the need exactly is enough: 9/10 is red, 10/10 green.
        l->setTextColor(pills < needPills ? kRed : kGreen);
    }
    // The copies block only when the step takes copies; the pill block alone stands in
    // the middle of the row.
    const bool copies = needPets > 0;
    for (const char* name : {"ProjectNode_2", "lblName2", "lblNum2", "Image_105_0"})
        show(name, copies);
    if (auto block = part("nodePills")) block->setPositionX(copies ? kPillsLeftX : kPillsMiddleX);
    if (copies) {
        const int64_t have = g_petManager ? g_petManager->getCanAwakePetNumByID(_data->getConfigID()) : 0;
        if (auto node = part("ProjectNode_2"))
            if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) icon->setItemId(_data->getConfigID(), c_Icon::ShowNoName);
        if (auto l = part<platform::ui::Text>("lblName2")) {
            l->setString(_data->getBase() ? JsonField::textOr(*_data->getBase(), "name", "") : "");
            l->setTextColor(qualityColour(_data->getBase() ? _data->getBase()->value("quality", Json()) : Json()));
        }
        if (auto l = part<platform::ui::Text>("lblNum2")) {
            l->setString(std::to_string(have) + "/" + std::to_string(needPets));
            l->setTextColor(have < needPets ? kRed : kGreen);
        }
    }
    setText("lblGold", std::to_string(JsonField::wholeOr(*next, "needGold", 0)));

    // The highlight appears when the pet reports all needs met. It is placed one layer above the
    // button under the same parent, and remembered so that the next redraw or the awakening reply
    // can remove it.
    if (_data->isAwakeNeedOK() && awake && awake->getParent())
        if (auto effect = getAnim("scene", kHighlight)) {
            effect->setPosition(awake->getPosition());
            awake->getParent()->addChild(effect, awake->getLocalZOrder() + 1);
            _btnAwakeEft = effect;
        }
}

// Stops at the first need that fails, in the order pet level, worn items, materials, gold, so the
// player sees one reason at a time. Missing gold opens the panel of ways to obtain it instead of a
// message. At the cap, or without a next level, the click does nothing.
void GeniusAwakeView::onAwakeClicked() {
    if (!_data || _data->getAwakeLevel() >= wakeMaxLevel || !_data->getNextLevelVo()) return;
    if (!_data->isAwakeNeedLevelOK()) return flyMsg(kLowLevelText);
    if (!_data->isAwakeItemNeedOK()) return flyMsg(kNotWornText);
    if (!_data->isAwakeMaterialNeedOK()) return flyMsg(kShortText);
    if (!_data->isAwakeGoldNeedOK()) return openObtainWay(ITEM_GOLD);
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("PetAwake", whileAlive([this](const Json&, const std::string&) { onAwakeRsp(); }),
                                Json{{"petID", _data->getID()}});
}

void GeniusAwakeView::onWearClicked(const std::shared_ptr<AwakeItem>& item) {
    if (!item || !_data || !g_svrManager) return;
    // Kept for onWearRsp, which is not given the reply's contents and needs the item to list its
    // bonuses.
    wearItemData = item;
    g_svrManager->s_httpRequest("wearAwakeEquip", whileAlive([this](const Json&, const std::string&) { onWearRsp(); }),
                                Json{{"petID", _data->getID()}, {"equipID", item->getID()}});
}

// Redraws the slots, then lists the bonuses of the item just worn. An item has up to three type
// and value pairs; a pair missing either half, or with a type that has no name, is left out.
void GeniusAwakeView::onWearRsp() {
    updateView();
    if (!wearItemData || !g_clientDB) return;
    const Json* row = wearItemData->getBase();
    std::vector<std::pair<std::string, platform::Color3B>> lines;
    for (int i = 1; i <= 3 && row; ++i) {
        const std::string n = std::to_string(i);
        auto type = JsonField::wholeAt(*row, "effectType" + n);
        auto value = JsonField::wholeAt(*row, "effectValue" + n);
        if (!type || !value) continue;
        if (auto name = g_clientDB->getEffectTypeStr(*type)) lines.push_back({*name + " +" + std::to_string(*value), {0, 255, 0}});
    }
    showAttriTips(lines);
}

void GeniusAwakeView::onAwakeRsp() {
    if (auto effect = _btnAwakeEft.lock()) effect->removeFromParent();
    _touchSwitch.off(kTouchTimeout);
    auto target = part("nodePet");
    const platform::Vec2 goal = target ? target->convertToWorldSpace({0, 0}) : platform::Vec2{320, 600};
    int i = 0;
    for (auto* slot : slots()) {
        ++i;
        auto* icon = slot->icon();
        auto picture = icon ? icon->self() : nullptr;
        if (!picture || !picture->getParent()) continue;
        picture->setLocalZOrder(9);
        // The goal is a world point, while MoveTo works in the parent's space, so it is converted
        // for each picture separately.
        const platform::Vec2 local = picture->getParent()->convertToNodeSpace(goal);
        // Each picture hops, waits its turn and flies. Slot i needs 0.65 + 0.2 * (i - 1) seconds,
        // so the first arrives after 0.65 and the fourth after 1.25.
        picture->runAction(platform::Sequence::create(
            {platform::MoveBy::create(0.2f, {0, 100}), platform::MoveBy::create(0.1f, {0, -10}),
             platform::MoveBy::create(0.05f, {0, 5}), platform::DelayTime::create(0.2f * static_cast<float>(i - 1)),
             platform::DelayTime::create(0.1f), platform::MoveTo::create(0.2f, local), platform::Hide::create()}));
    }
    // Shared by both endings, the effect finishing and the effect not being made. The redraw comes
    // before the tips so that the pulsing star label already shows the new step.
    std::function<void()> done = whileAlive([this] {
        _touchSwitch.on();
        updateView();
        showAwakeTips();
    });
    delayCall(0.6f, [this, done] {
        auto effect = getAnim("scene", kAwakeEffect, {}, true, done);
        auto target = part("nodePet");
        if (!effect || !target) {
            // Without the effect the step still ends, and the touches come back.
            if (effect) effect->removeFromParent();
            done();
            return;
        }
        target->addChild(effect, 5);
    });
}

// Expects the pet to carry its new level already. Level 20 completes a star and opens the dialog;
// level 23 lists bonuses from row 23, which names the items just used, since the needs of a step
// are stored under the level it leads to.
void GeniusAwakeView::showAwakeTips() {
    if (!_data) return;
    const int64_t level = _data->getAwakeLevel();
    if (level % 10 == 0) {
        GeniusAwakeLevelUp::open(_data);
        return;
    }
    const auto row = rowOf(*_data, level);
    if (!row || !g_clientDB) return;
    // Bonuses of the same type are added up across the items, so 10 from one and 15 from another
    // give a single line of +25. The map also puts the lines in order of type.
    std::map<int64_t, int64_t> sums;
    for (int64_t id : wholes(*row, "needObj")) {
        auto item = g_clientDB->getBaseVoById("wakeitem", id);
        for (int i = 1; i <= 3 && item; ++i) {
            const std::string n = std::to_string(i);
            auto type = JsonField::wholeAt(*item, "effectType" + n);
            auto value = JsonField::wholeAt(*item, "effectValue" + n);
            if (type && value) sums[*type] += *value;
        }
    }
    std::vector<std::pair<std::string, platform::Color3B>> lines{{texts::get(kAwakenedText), {255, 255, 255}}};
    for (const auto& [type, sum] : sums)
        if (auto name = g_clientDB->getEffectTypeStr(type)) lines.push_back({*name + " +" + std::to_string(sum), {0, 255, 0}});
    showAttriTips(lines);
    if (auto star = part("lblStar"))
        star->runAction(platform::Sequence::create({platform::ScaleTo::create(0.2f, 2), platform::ScaleTo::create(0.1f, 1)}));
}

// Shows the lines as a block that pops up over the pet, rises and fades. The texts are recorded
// for lastLines before the checks, so they are kept even when nothing can be drawn.
void GeniusAwakeView::showAttriTips(const std::vector<std::pair<std::string, platform::Color3B>>& lines) {
    _lastLines.clear();
    for (const auto& line : lines) _lastLines.push_back(line.first);
    auto scene = platform::Director::getInstance().getRunningScene();
    auto target = part("nodePet");
    if (!scene || !target || lines.empty()) return;
    auto holder = platform::Node::create();
    holder->setName("awakeAttrTips");
    // The block hangs on the running scene, not on the tab, so it takes world coordinates and is
    // not removed with the tab.
    holder->setPosition(target->convertToWorldSpace({0, 0}));
    holder->setScale(0);
    scene->addChild(holder, 9999);
    const float step = 36;
    // Centres the block on the pet: three lines stand at 36, 0 and -36. The size is unsigned, so
    // the subtraction relies on the empty list having returned above.
    const float top = step * static_cast<float>(lines.size() - 1) / 2;
    std::vector<std::shared_ptr<platform::ui::Text>> labels;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto l = platform::ui::Text::create(lines[i].first, "", 30);
        l->setAnchorPoint({0.5f, 0.5f});
        l->setTextColor(platform::Color4B(lines[i].second, 255));
        l->enableOutline(platform::Color4B(lines[i].second, 255), 2);
        l->setPosition({0, top - static_cast<float>(i) * step});
        holder->addChild(l);
        labels.push_back(l);
    }
    std::weak_ptr<platform::Node> weak = holder;
    // After popping up and resting for 1.3 seconds, the labels start their own fades while the
    // holder rises. The spawn lasts as long as its longest part, 0.65 seconds, so the holder is
    // removed only once the fade time is over.
    holder->runAction(platform::Sequence::create(
        {platform::ScaleTo::create(0.2f, 1.3f), platform::ScaleTo::create(0.1f, 1), platform::DelayTime::create(1),
         platform::CallFunc::create([labels] {
             for (const auto& l : labels) l->runAction(platform::FadeOut::create(0.65f));
         }),
         platform::Spawn::create({platform::MoveBy::create(0.6f, {0, 100}), platform::FadeOut::create(0.65f)}),
         platform::RemoveSelf::create()}));
}

// Walks up from the current level and stops at the first missing row, so the list has no gaps.
// With level 47 and a cap of 50 it returns rows 48 and 49.
std::vector<Json> GeniusAwakeView::previewRows() const {
    std::vector<Json> rows;
    if (!_data) return rows;
    const int64_t level = _data->getAwakeLevel();
    for (int64_t next = level + 1; next <= level + kPreviewRows; ++next) {
        if (next >= wakeMaxLevel) break;
        auto row = rowOf(*_data, next);
        if (!row) break;
        rows.push_back(*row);
    }
    return rows;
}

void GeniusAwakeView::onPreviewClicked() {
    if (g_tipManager) g_tipManager->showAwakeItemPreview(Json(previewRows()));
}

// Needs a pet manager and an index from 1 to the team size; both callers check this. Team
// positions count from 1, hence the subtraction. The event tells the rest of the interface which
// position is now selected.
void GeniusAwakeView::switchTo(int64_t idex) {
    const auto& team = g_petManager->getTeamPetList();
    _idex = idex;
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", SELETE_PET::SET_IDEX}, {"param", {{"idex", _idex}}}});
    updateView(team[static_cast<size_t>(idex - 1)]);
}

// Stops at the first pet without wrapping round. The size is checked as well, since the team may
// have become shorter than the stored index.
void GeniusAwakeView::changePetLeft() {
    if (!g_petManager || _idex <= 1) return;
    if (_idex - 1 > static_cast<int64_t>(g_petManager->getTeamPetList().size())) return;
    switchTo(_idex - 1);
}

// Stops at the last pet: in a team of 5, position 5 would lead to 6 and is refused. Index 0, a pet
// outside the team, never moves.
void GeniusAwakeView::changePetRight() {
    if (!g_petManager || _idex < 1) return;
    if (_idex + 1 > static_cast<int64_t>(g_petManager->getTeamPetList().size())) return;
    switchTo(_idex + 1);
}

void GeniusAwakeView::closeFrame() {
    if (auto* frame = FuncsView::frameOf(*this)) frame->closeBtnClick();
}
