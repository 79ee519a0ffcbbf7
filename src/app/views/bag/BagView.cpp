/*
 * Fills the bag's two tabs and routes a click on a row to the dialog, request or screen that
 * handles it. The `init` method builds the list and buttons, then selects tab 1; `showListByType`
 * gathers records from the tab's manager and hands them to the list with `onItemClicked` as its
 * handler. Requests and dialogs are given callbacks that end in `refresh`, so the rows follow the
 * managers' state once a reply has arrived. These callbacks are wrapped in `whileAlive`, because a
 * reply or dialog can outlast the view.
 */
#include "app/views/bag/BagView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/views/CityViewClass.h"
#include "app/views/bag/BagList.h"
#include "app/views/bag/BoxRoom.h"
#include "app/views/bag/OneKeyChooseReward.h"
#include "app/views/bag/OneKeyUse.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "data/BaseData.h"
#include "data/Item.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/AwakeItemManager.h"
#include "managers/GuideManager.h"
#include "managers/ItemManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Evaluated during static initialisation: the variable exists so that the registration call runs
// before the view is first asked for.
const bool registered = CityViewClass::addReceiving<BagView>([] { return BagView::create(); });

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

// Gives a record's configuration row, or a shared empty object when the record or its row is
// missing, so field reads fall back to their defaults. The result is a reference into the record's
// data: keep the record alive while using it.
const Json& rowOf(const std::shared_ptr<BaseData>& record) {
    static const Json empty = Json::object();
    return record && record->getBase() ? *record->getBase() : empty;
}

// Without a self model the level counts as 0, so any positive `needLevel` refuses the box.
int64_t teamLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

}  // namespace

std::shared_ptr<BagView> BagView::create() {
    std::vector<std::string> labels;
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("bag")) labels = *names;
    // The labels must number exactly `kTabs`. A shorter, longer or missing list of system names is
    // dropped whole in favour of the fixed texts, so the two sources are never mixed.
    if (labels.size() != kTabs) {
        labels.clear();
        for (int id : kTextTabs) labels.push_back(texts::get(id));
    }
    return platform::ui::create<BagView>(labels, Options{});
}

BagView::BagView(const std::vector<std::string>& labels, Options options) : Screen(labels, options) { setName(VIEW); }

BagView::~BagView() = default;

void BagView::init() {
    CityScene::putBackground(kBackground);
    // The sub height lowers the bottom edge while the top stays put, so the list takes up the
    // extra screen: with a sub height of 100 the bottom is 115 - 100 = 15 and the list is 815 - 15
    // = 800 high.
    const float top = kListTop, bottom = kListBottom - subHeight();
    _list = BagList::create(platform::Size(BagList::kRowWidth, top - bottom));
    _list->setPosition(platform::Vec2(0, bottom));
    addChild(_list, kFrameZ + 1);

    _charge = platform::ui::Button::create(kChargeImage);
    _charge->setName("btnCharge");
    _charge->setPosition(platform::Vec2(580, 852));
    addChild(_charge, kFrameZ + 1);
    _charge->addClickEventListener(whileAlive([](platform::ui::Widget*) {
        if (g_tipManager) g_tipManager->showVipTips("CHARGE");
    }));

    _handBook = platform::ui::Button::create(kHandBookImage);
    _handBook->setName("btnHandBook");
    _handBook->setPosition(platform::Vec2(500, 852));
    // Hidden at first; `showListByType` shows it for tab 2 and hides it again for tab 1.
    _handBook->setVisible(false);
    addChild(_handBook, kFrameZ + 1);
    _handBook->addClickEventListener(whileAlive([](platform::ui::Widget*) {
        if (g_sceneManager && g_tipManager)
            if (auto tips = g_tipManager->getTipsLayer()) g_sceneManager->showCCSView("l_Awake.HandBook", tips);
    }));
    // The tab states and the selection come last, after the list and buttons exist:
    // `showListByType` returns without filling anything while `_list` is null.
    updateTabStates();
    setCurrentCheckBox(1);
}

void BagView::onEnter() {
    Screen::onEnter();
    // A composed awake item changes what is held without a request from this view, so the event
    // refills the current tab. The listener is handed to `keep` rather than stored here.
    if (g_gameContext) keep(g_gameContext->addEvt(AWAKE_ITEM::COMPOSE, whileAlive([this](Json&) { refresh(); })));
    if (g_guideManager) g_guideManager->register_(kGuideName, shared_from_this());
}

void BagView::onExit() {
    // Pairs with the registration in `onEnter`, which handed the guide manager a shared pointer to
    // this view.
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    Screen::onExit();
}

// The `selViewIndex` key must match the one `receive` reads, or the way back would land on the
// default tab.
Json BagView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", _index}}; }

void BagView::updateTabStates() {
    Json entries = Json::array();
    if (g_systemModelManager)
        if (auto state = g_systemModelManager->getSystemState("bag"))
            if (const Json* found = JsonField::find(*state, "entries"); found && found->is_array()) entries = *found;
    for (int tab = 1; tab <= kTabs; ++tab) {
        // A tab beyond the end of the entries falls back to the default, where tab 1 is open and
        // the others closed. With one entry, tab 1 follows that entry and tab 2 is disabled; with
        // no system state at all, just tab 1 can be used.
        const bool open = size_t(tab) <= entries.size() ? entries[size_t(tab - 1)].value("open", false) : tab == 1;
        setBtnDisable(tab, !open);
    }
}

void BagView::receive(const Json& data) {
    // A missing or non-whole index means tab 1, and one out of range is pulled to the nearest tab:
    // 0 becomes 1 and 7 becomes 2. The later narrowing to `int` is therefore lossless.
    const int64_t tab = std::clamp<int64_t>(JsonField::wholeOr(data, "selViewIndex", 1), 1, kTabs);
    if (tab != _index) setCurrentCheckBox(int(tab));
}

// Expects a tab from 1 to `kTabs`, as it indexes `_shown` with `tab - 1`. The records are passed
// unfiltered, and a missing manager gives an empty list, which still goes to `updateList` so that
// old rows don't linger.
void BagView::showListByType(int tab) {
    if (_handBook) _handBook->setVisible(tab == 2);
    if (!_list) return;
    std::vector<std::shared_ptr<BaseData>> records;
    if (tab == 2) {
        if (g_awakeItemManager)
            for (const auto& item : g_awakeItemManager->getItemList()) records.push_back(item);
    } else if (g_itemManager) {
        for (const auto& item : g_itemManager->getItemList()) records.push_back(item);
    }
    // The entry animation is asked for on a tab's first filling. The flag is set before the list
    // is updated and stays set for the life of the view.
    const bool first = !_shown[tab - 1];
    _shown[tab - 1] = true;
    _list->updateList(tab, records, whileAlive([this](int64_t id, int64_t quick) { onItemClicked(id, quick); }), first);
}

// Refills the current tab without the entry animation. The flag is raised for the call so that
// `showListByType` sees the tab as already shown, then put back, so a refresh doesn't use up the
// animation of a tab that has yet to be opened normally.
void BagView::refresh() {
    const bool shown = _shown[_index - 1];
    _shown[_index - 1] = true;
    showListByType(_index);
    _shown[_index - 1] = shown;
}

void BagView::onItemClicked(int64_t id, int64_t quick) {
    // Tested before the item's type, so a `quick` of 1 goes to the one-key open whatever kind of
    // id the row carries.
    if (quick == 1) return oneKeyOpen(id);
    if (UIHelper::getClientTypeByTypeID(id) == T_AWAKE_ITEM) {
        auto item = g_awakeItemManager ? g_awakeItemManager->getItem(id) : nullptr;
        if (!item || !g_tipManager) return;
        // The chosen count goes into the request as the dialog delivers it. The outer callback
        // guards the wait for the player, the inner one the wait for the reply.
        g_tipManager->showAwakeItemDecompose(item, whileAlive([this, id](const Json& count) {
            if (!g_svrManager) return;
            g_svrManager->s_httpRequest("decomposeAwakeItem",
                                        whileAlive([this](const Json&, const std::string&) { refresh(); }),
                                        Json{{"itemID", id}, {"itemCount", count}});
        }));
        return;
    }
    // The record is looked up again at click time, so a row whose item is no longer held does
    // nothing.
    auto record = g_itemManager ? g_itemManager->getMyItemByTypeID(id) : nullptr;
    if (!record) return;
    // The row refers into `record`, which this function holds until the chosen action returns.
    const Json& row = rowOf(record);
    switch (JsonField::wholeOr(row, "buttonType", 0)) {
        case 1: return openBox(record);
        case 2: return usePotion(record);
        default: return goByButtonType(row);
    }
}

// Handles the button types that lead to another screen; `onItemClicked` has already taken 1 and 2.
// Types 3 and 4 return silently, while an unlisted type, including the 0 of a row without the
// field, is logged with the item's ID.
void BagView::goByButtonType(const Json& row) {
    if (!g_sceneManager) return;
    const int64_t type = JsonField::wholeOr(row, "buttonType", 0);
    const Json pos = {{"posEffect", true}};
    switch (type) {
        case 5: case 6: case 11: case 13:
            return g_sceneManager->NewChangeView(Json{{"folder", "genius"}, {"view", "GeniusView"}}, pos);
        case 7: return g_sceneManager->NewChangeView(Json{{"folder", "mall"}, {"view", "ShopView"}}, Json::object());
        case 8: return g_sceneManager->NewChangeView(Json{{"folder", "equip"}, {"view", "EquipView"}}, pos);
        case 9: return g_sceneManager->NewChangeView(Json{{"folder", "holy"}, {"view", "HolyView"}}, pos);
        case 10: return g_sceneManager->changeViewBySysID(1450, Json{{"shopType", SHOP_TYPE::kPetShop}});
        case 12: return g_sceneManager->changeViewBySysID(1000);
        case 14:
            return g_sceneManager->changeViewBySysID(3900, Json{{"title_id", JsonField::wholeOr(row, "effect", 0)}});
        case 15: case 16: case 17: return g_sceneManager->changeViewBySysID(5200);
        case 3: case 4: return;  // a use button that leads nowhere
        default:
            platform::Log::warning("bag: item {} has no action for button type {}", JsonField::wholeOr(row, "ID", 0),
                                   type);
    }
}

// Checks for room first, so a full store stops the opening before a choice is offered or a request
// sent. A choosable box then goes through two dialogs, the choice and the one-key use; others are
// sent directly according to `itemType`, one box or package per click.
void BagView::openBox(const std::shared_ptr<BaseData>& record) {
    const Json& row = rowOf(record);
    if (BoxRoom::checkIsBagFull(row)) return;
    if (JsonField::wholeOr(row, "rewardChoosable", 0) == 1) {
        // The record is captured by value, which keeps its row alive until the player confirms.
        OneKeyChooseReward::open(record, whileAlive([this, record](int slot, int64_t number) {
            const Json& rewards = rowOf(record).value("reward", Json::array());
            // Slots count from 1 and the reward list from 0: slot 2 of [301, 302, 303] gives 302.
            // A slot past the end gives 0, the same value an unchosen opening sends.
            const Json choose = rewards.is_array() && size_t(slot) <= rewards.size() ? rewards[size_t(slot - 1)] : Json(0);
            openOneKeyDialog(record, JsonField::whole(choose).value_or(0), number);
        }));
        return;
    }
    if (!g_svrManager) return;
    const int64_t id = JsonField::wholeOr(row, "ID", 0);
    // One reply handler serves both requests below; it ignores the reply's content and reads the
    // managers again through `refresh`.
    auto done = whileAlive([this](const Json&, const std::string&) { refresh(); });
    switch (JsonField::wholeOr(row, "itemType", 0)) {
        case 2:
            if (teamLevel() < JsonField::wholeOr(row, "needLevel", 0)) {
                if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLowLevel));
                return;
            }
            return g_svrManager->s_httpRequest("OpenBox", done, Json{{"choose", 0}, {"itemID", id}});
        case 3: return g_svrManager->s_httpRequest("OpenPkg", done, Json{{"useNum", 1}, {"itemID", id}});
        default: return;
    }
}

// Takes the record from the client database rather than the item manager and offers its whole
// count; `OneKeyUse` cuts that down to what fits in one request. A `choose` of 0 means no reward
// was picked.
void BagView::oneKeyOpen(int64_t id) {
    auto record = g_clientDB ? g_clientDB->getDataByID(id) : nullptr;
    if (!record || BoxRoom::checkIsBagFull(rowOf(record))) return;
    openOneKeyDialog(record, 0, record->getCount());
}

void BagView::openOneKeyDialog(const std::shared_ptr<BaseData>& record, int64_t choose, int64_t count) {
    OneKeyUse::open(record, Json{{"choose", choose}, {"count", count}}, whileAlive([this] { refresh(); }));
}

// The first test also keeps the division sound, as `effect` is then positive and the numerator at
// least one `effect`. With cap 100, current 35, effect 20 and 9 owned, 65 / 20 gives 3; with 2
// owned the result is 2.
int64_t BagView::usableCount(int64_t cap, int64_t current, int64_t effect, int64_t owned) {
    if (effect <= 0 || cap < current + effect) return 0;
    return std::min(owned, (cap - current) / effect);
}

void BagView::usePotion(const std::shared_ptr<BaseData>& record) {
    const Json& row = rowOf(record);
    const int64_t itemType = JsonField::wholeOr(row, "itemType", 0);
    // The item manager's table decides what counts as a potion, and also supplies the request name
    // and the message shown when the energy is full.
    const ItemManager::Energy* potion = ItemManager::energyOf(itemType);
    if (!potion) return;
    const int64_t id = JsonField::wholeOr(row, "ID", 0);
    const int64_t effect = JsonField::wholeOr(row, "effect", 0);
    // A potion that restores nothing cannot be drunk, and nothing divides by its effect.
    if (effect <= 0) {
        platform::Log::warning("bag: potion {} restores {}, not used", id, effect);
        return;
    }
    const int64_t room = ItemManager::energyRoom(*potion);
    // A potion must fit whole: with room for 5 and an effect of 10 the full message appears and
    // nothing is spent.
    if (room < effect) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(potion->full));
        return;
    }
    // `room` is already the distance to the cap, so it is passed as the cap with a current value
    // of 0. Room 25, effect 10 and 5 owned allow 2 potions. A result of 0 here can come just from
    // an owned count of 0 or less.
    const int64_t usable = usableCount(room, 0, effect, record->getCount());
    if (usable <= 0 || !g_tipManager) return;
    const char* request = potion->request;
    int done = 0;
    for (const PotionUsed& used : kPotionsUsed)
        if (used.itemType == itemType) done = used.done;
    // For this type the reply is read as a whole number and set into the message; the others show
    // a fixed text.
    const bool withGain = itemType == 13;
    g_tipManager->showOneKeyTip(
        int(kUsePotion), record,
        whileAlive([this, id, request, done, withGain](const Json& arguments) {
            // The chooser hands its answer over as an array whose first element is the count. An
            // empty array, another shape or a count below 1 sends nothing.
            const int64_t k = arguments.is_array() && !arguments.empty() ? JsonField::whole(arguments[0]).value_or(0) : 0;
            if (k <= 0 || !g_svrManager) return;
            g_svrManager->s_httpRequest(request,
                                        whileAlive([this, done, withGain](const Json& gain, const std::string&) {
                                            if (g_tipManager)
                                                g_tipManager->flyMsg(withGain ? texts::get(done, JsonField::whole(gain).value_or(0))
                                                                              : texts::get(done));
                                            refresh();
                                        }),
                                        Json{{"itemID", id}, {"itemCount", k}});
        }),
        usable);
}
