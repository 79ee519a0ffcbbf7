/*
 * Puts up the game's pop-up dialogs, flying messages and attribute labels on the tips layer of the
 * current scene. The dialogs are built elsewhere: a process-wide table maps an entry name to an
 * opener, and the show methods pack their arguments into a TipArgs for make(), which finds the
 * opener and runs it. Usually open() then passes the result to addChild(), which refuses a class
 * put up within the guard time, attaches the node and shows it. Network errors, chat and a few
 * others attach their nodes themselves. An opener has to be registered before its show method is
 * called, or the player gets the "not open yet" message instead.
 */
#include "managers/TipManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeComponent.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ViewScope.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

// Empty until something creates the manager, which is why the reply handler in askOpponentInfo
// tests it before use.
std::unique_ptr<TipManager> g_tipManager;

namespace {

// How far a flying label moves along one axis; a value beyond any screen moves it nowhere.
float flyOffset(const platform::Json& entry, const char* axis) {
    // The test is written as "within the limit" so that NaN, which fails every comparison, also
    // ends up as 0. An offset of 1000000 is still kept, while 1000001 gives 0.
    double value = platform::JsonField::numberOr(entry, axis, 0);
    return std::fabs(value) <= 1e6 ? static_cast<float>(value) : 0.0f;
}

// A function-local static is built on first use, so openers can be registered during static
// initialisation in any order. The table belongs to no manager instance, so entries outlast a
// manager that is destroyed and made again.
std::map<std::string, TipManager::Opener>& openers() {
    static std::map<std::string, TipManager::Opener> table;
    return table;
}

// Held the same way as the opener table. An empty function means no road is set, and show() then
// just makes the tip visible.
TipManager::ShowRoad& showRoad() {
    static TipManager::ShowRoad road;
    return road;
}

// "app/tips/ChooseTip", "app.tips.ChooseTip" and "ChooseTip" name one entry.
std::string entryName(const std::string& name) {
    // Keeps what follows the last slash or dot: in "app.tips.ChooseTip" the last dot is at index
    // 8, so the entry is the text from index 9. Two paths that end in the same word therefore
    // share one entry, and the later registration replaces the earlier.
    const auto cut = name.find_last_of("/.");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

constexpr double kDefaultHold = 1.5;
constexpr float kDefaultAttrSize = 24;
// Text table keys for showDiamondCostConfirmTips. The top-up texts serve the dialog for too few
// diamonds; the spend texts are the fallbacks for button texts the caller left empty.
constexpr int kTextDiamondTitle = 200057, kTextTopUp = 200185, kTextTopUpLeft = 112020, kTextTopUpRight = 112021;
constexpr int kTextSpendLeft = 200059, kTextSpendRight = 200058;


// Half of the visible size on each axis, so 960 by 640 gives (480, 320). It is read anew on each
// call and so follows a change of the visible size.
platform::Vec2 screenCentre() {
    platform::Size size = platform::Director::getInstance().getVisibleSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

// Lets an opener read an argument without checking first: missing data, data that is not an object
// and an unknown key all give the same static null value. A reference to a found value points into
// `data`, so it must not be kept longer than these arguments or a copy of them.
const Json& TipManager::TipArgs::arg(const char* name) const {
    static const Json none;
    if (!data || !data->is_object()) return none;
    auto it = data->find(name);
    return it == data->end() ? none : *it;
}

TipManager::TipManager() = default;
TipManager::~TipManager() = default;

// ---- the registry ---------------------------------------------------------------------

void TipManager::setOpener(const std::string& name, Opener opener) {
    // An empty opener removes the entry, after which make() treats the name as unknown. A second
    // opener for the same entry replaces the first.
    if (opener)
        openers()[entryName(name)] = std::move(opener);
    else
        openers().erase(entryName(name));
}

bool TipManager::hasOpener(const std::string& name) { return openers().count(entryName(name)) != 0; }

// Passing an empty function takes the road away again, and tips go back to simply being made
// visible.
void TipManager::setShowRoad(ShowRoad road) { showRoad() = std::move(road); }

// The result is the key of the repeat guard in addChild(). A tip without a view component falls
// back to its node kind, so all such tips of one kind share a guard.
std::string TipManager::classNameOf(const platform::Node& tip) {
    if (auto* view = tip.getComponent()) return view->getClassName();
    return tip.kind();
}

// Empties the layer but leaves the network-error dialog, recognised by its tag, so a flying
// message that clears the layer cannot take that dialog away while it waits for an answer.
void TipManager::clearLayer(platform::Node& tipsLayer) {
    // A copy: removing changes the list.
    auto children = tipsLayer.getChildren();
    for (auto& child : children)
        if (child->getTag() != NETWORK_ERROR_TAG) child->removeFromParent();
}

// The data goes into a shared constant object, so copying a TipArgs copies a pointer and not the
// whole JSON tree. An opener can keep the arguments cheaply but cannot change them for other
// holders.
TipManager::TipArgs TipManager::withData(Json data, Reply reply) {
    TipArgs args = withReply(std::move(reply));
    args.data = std::make_shared<const Json>(std::move(data));
    return args;
}

// Leaves `data` null; make() puts an empty object there before the opener runs.
TipManager::TipArgs TipManager::withReply(Reply reply) {
    TipArgs args;
    args.reply = std::move(reply);
    return args;
}

// Runs the opener and returns its node without attaching or showing it, so callers can still move
// or name the node first. Null means either that no opener is registered, which also shows a
// message to the player, or that the opener itself gave nothing.
std::shared_ptr<platform::Node> TipManager::make(const std::string& name, const TipArgs& args) {
    auto it = openers().find(entryName(name));
    if (it == openers().end()) {
        platform::Log::warning("tips: no opener for {}", name);
        showNotOpenYet();
        return nullptr;
    }
    Opener opener = it->second;  // the opener may replace itself while it runs
    // Works on a copy because the caller's arguments are constant. Filling in an empty object
    // means an opener can always dereference `data`, even for calls made with `{}` or withReply().
    TipArgs given = args;
    if (!given.data) given.data = std::make_shared<const Json>(Json::object());
    return opener(given);
}

// The guard is checked in addChild(), after the opener has run. A repeated call within the guard
// time therefore still builds the tip, and the new node is then dropped and null returned.
std::shared_ptr<platform::Node> TipManager::open(const std::string& name, const TipArgs& args, int z, bool noShow) {
    auto tip = make(name, args);
    return tip ? addChild(tip, z, noShow) : nullptr;
}

void TipManager::show(platform::Node& tip) {
    ShowRoad road = showRoad();  // a copy: the road may be replaced while it runs
    if (road)
        road(tip);
    else
        tip.setVisible(true);
}

// Adds to the position the opener chose, so it must run once per tip, after make() and before the
// tip is shown.
void TipManager::moveRightBySideOffset(platform::Node& tip) {
    tip.setPositionX(tip.getPositionX() + static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X));
}

// Prefers the scene manager's own layer and falls back to the running scene itself, so tips still
// work before a tips layer exists. With no director or no running scene the result is null, and
// callers must check for that.
std::shared_ptr<platform::Node> TipManager::getTipsLayer() const {
    if (g_sceneManager)
        if (auto layer = g_sceneManager->getTipsLayer()) return layer;
    platform::Director* director = platform::Director::current();
    return director ? std::static_pointer_cast<platform::Node>(director->getRunningScene()) : nullptr;
}

std::shared_ptr<platform::Node> TipManager::getTipsByName(const std::string& name) const {
    auto layer = getTipsLayer();
    return layer ? layer->getChildByName(name) : nullptr;
}

// ---- core -----------------------------------------------------------------------------

std::shared_ptr<platform::Node> TipManager::addChild(const std::shared_ptr<platform::Node>& tip, int z, bool noShow) {
    // Accepting null lets callers hand over an opener's result unchecked.
    if (!tip) return nullptr;
    const std::string name = classNameOf(*tip);
    // The guard goes by the class of the made node and not by the entry name, so two entries that
    // build the same class block each other for the guard time.
    if (_flags.count(name)) {
        platform::Log::info("=== clicked too fast {}", name);
        return nullptr;
    }
    // The layer is looked up before the flag is set, so a try that fails for lack of a scene does
    // not block the next one.
    auto layer = getTipsLayer();
    if (!layer) {
        platform::Log::warning("tips: no scene for {}", name);
        return nullptr;
    }
    // The flag clears after the guard time whatever became of the tip; the manager holds
    // the delay, so one that outlives the manager does nothing.
    _flags.emplace(name, platform::Director::getInstance().getScheduler().performWithDelayGlobal(
                             [this, name] { _flags.erase(name); }, kRepeatGuardSeconds));
    layer->addChild(tip, z);
    // With noShow the tip is attached but neither the show road nor setVisible is run, so its
    // visibility stays as the opener left it.
    if (!noShow) show(*tip);
    return tip;
}

std::shared_ptr<platform::Node> TipManager::showTipLayer(const std::string& name, TipArgs args) {
    return open(name, args);
}

std::shared_ptr<platform::Node> TipManager::showTipLayerWithParam(const std::string& name, const Json& a) {
    return open(name, withData({{"a", a}}));
}

// All five keys are always present, with null where the list is too short: [7, 8] gives a = 7, b =
// 8 and null for c, d and e. List items after the fifth are dropped, and a value that is neither a
// list nor an object leaves all five null.
std::shared_ptr<platform::Node> TipManager::showTipLayerWithParams(const std::string& name, const Json& params) {
    Json data = Json::object();
    const char* keys[] = {"a", "b", "c", "d", "e"};
    for (size_t i = 0; i < 5; ++i) data[keys[i]] = params.is_array() && i < params.size() ? params[i] : Json();
    // One table of named values (not a list) is the first argument, not lost.
    if (params.is_object()) data["a"] = params;
    return open(name, withData(std::move(data)));
}

// Runs an opener on a view that already exists, passed as the target. Nothing is attached or shown
// and the repeat guard plays no part, so the caller stays in charge of where the view sits.
std::shared_ptr<platform::Node> TipManager::setUpView(const std::string& name, std::shared_ptr<platform::Node> view,
                                                      Json data) {
    if (!view) return nullptr;
    TipArgs args = withData(std::move(data));
    args.target = std::move(view);
    return make(name, args);
}

std::shared_ptr<platform::Sprite> TipManager::flyMsg(const std::string& text, bool clearLayer,
                                                     std::optional<platform::Size> dimensions,
                                                     std::optional<double> hold) {
    auto layer = getTipsLayer();
    if (!layer) return nullptr;
    // The class name is needed here because the parameter `clearLayer` hides the method of the
    // same name. Clearing comes before the new text is added, or the message would remove itself.
    if (clearLayer) TipManager::clearLayer(*layer);
    if (g_audioManager) g_audioManager->playFlyMsgSound();
    const platform::Vec2 centre = screenCentre();
    return lazy::flyTxt(layer, text, centre.x, centre.y, dimensions, false, hold.value_or(kDefaultHold));
}

// Does not go through make(), which calls this for unknown names, so a missing opener cannot lead
// to endless recursion.
std::shared_ptr<platform::Sprite> TipManager::showNotOpenYet() { return flyMsg(texts::get(kTextNotOpenYet)); }

void TipManager::showAttrChange(const Json& entries, const std::vector<platform::Color3B>& colours,
                                std::optional<float> size) {
    auto layer = getTipsLayer();
    // An empty list passes this test and simply adds no labels.
    if (!layer || !entries.is_array()) return;
    const platform::Vec2 centre = screenCentre();
    const float n = static_cast<float>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Json& entry = entries[i];
        // Each entry must be an object, because value() throws on other types. A missing "txt"
        // gives an empty label.
        auto label = lazy::newLabel(entry.value("txt", std::string()), size.value_or(kDefaultAttrSize));
        // Colours are matched to entries by index, and entries beyond the end of the list are
        // green.
        const platform::Color3B colour = i < colours.size() ? colours[i] : platform::Color3B(0, 255, 0);
        label->setTextColor(platform::Color4B(colour, 255));
        label->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        label->setPosition(centre);
        layer->addChild(label);
        // The rows are 30 apart and the first one rises with the number of entries. With three
        // entries they lie 60, 30 and 0 above the centre; with one entry it lies 20 above.
        const float y = centre.y + 20 * n - 30 * static_cast<float>(i);
        auto steps = lazy::flyAttrLabel(centre.x, y, flyOffset(entry, "x"), flyOffset(entry, "y"));
        label->runAction(platform::Sequence::create(steps));
    }
}

// Chooses the dialog for a clicked icon by the kind of its ID. Items, awake items, machas and
// experience pets get their information tips; the kinds listed as browsable open the detail
// browser.
void TipManager::showIconClick(const std::shared_ptr<BaseData>& record, std::optional<int> page) {
    if (!record) return;
    const Json* base = record->getBase();
    // The ID of the table row wins, and the record's own data is used only when there is no row.
    auto id = base ? platform::JsonField::wholeAt(*base, "ID") : platform::JsonField::wholeAt(record->getData(), "ID");
    if (!id) return;  // nothing to name the object by
    const int64_t kind = UIHelper::getClientTypeByTypeID(*id);
    switch (kind) {
        case T_ITEM:
            // An item without a table row opens nothing.
            if (base) showItemInfoTips(*id);
            return;
        case T_AWAKE_ITEM:
            showAwakeItemInfoTips(record);
            return;
        case T_MACHA:
            // Here the order is reversed: the ID in the record's own data comes first, and the one
            // found above is only the fallback.
            showItemInfoTips(platform::JsonField::wholeAt(record->getData(), "ID").value_or(*id));
            return;
        default:
            break;
    }
    // Pets whose row has expItem 1 are shown as items and not in the pet browser.
    if (kind == T_PET && platform::JsonField::wholeOr(base, "expItem", 0) == 1) {
        showItemInfoTips(*id);
        return;
    }
    std::shared_ptr<BaseData> shown = record;
    // A battle pet fragment is shown as the whole pet. The player's own pet with the same ID is
    // preferred; failing that, one is created from the ID so the browser still has a record to
    // show.
    if (kind == T_BATTLE_PET && record->isFragment()) {
        std::shared_ptr<BattlePet> pet;
        if (g_battlePetManager) {
            // `id` is known to hold a value here, so an owned pet whose row lacks an ID cannot
            // match it. The loop runs to the end, so with several matches the last one is used.
            for (const auto& owned : g_battlePetManager->getPetList())
                if (owned && platform::JsonField::wholeAt(owned->getBase(), "ID") == id) pet = owned;
            if (!pet) pet = g_battlePetManager->createBattlePet(*id);
        }
        if (!pet) return;
        shown = pet;
    }
    const bool browsable = kind == T_PET || kind == T_SPIRITE || kind == T_EQUIP || kind == T_EQUIP_FRAGMENT ||
                           kind == T_HOLY || kind == T_HOLY_FRAGMENT || kind == T_BATTLE_PET ||
                           kind == T_BATTLE_PET_FRAGMENT;
    if (!browsable || !base) {
        // The browser has no page for this kind (title items) or the object has no row:
        // the item information of the row, or nothing, never a page of another kind.
        if (base) showItemInfoTips(*id);
        return;
    }
    auto layer = getTipsLayer();
    if (!g_sceneManager || !layer) return;
    // The scene manager makes the view here, and the opener only sets it up, receiving it as the
    // target. That is why make()'s result is not used and addChild() is not called.
    auto browser = g_sceneManager->showCCSView(DETAIL_BROWSER, layer);
    if (!browser) return;
    // Without a page from the caller, fragments open on page 1 and whole objects on page 2. The
    // test looks at `shown`, so a battle pet fragment swapped above is judged by its replacement.
    TipArgs args = withData({{"page", page.value_or(shown->isFragment() ? 1 : 2)}});
    args.record = shown;
    args.target = browser;
    make(DETAIL_BROWSER, args);
}

std::shared_ptr<platform::Node> TipManager::showNetworkErrorTips(std::function<void(int button)> callback,
                                                                 const std::string& text,
                                                                 const std::vector<std::string>& buttons) {
    auto layer = getTipsLayer();
    if (!layer) {
        platform::Log::warning("tips: no scene for the network-error dialog");
        return nullptr;
    }
    // Only one network-error dialog can be up at a time. A second call returns null and its
    // callback is dropped, so callers must not count on being called back.
    if (layer->getChildByTag(NETWORK_ERROR_TAG)) return nullptr;
    TipArgs args;
    args.callback = std::move(callback);
    args.text = text;
    args.buttons = buttons;
    auto dialog = make(NETWORK_ERROR_TIPS, args);
    if (!dialog) return nullptr;
    // Attached directly, without the repeat guard, because a new error right after a closed dialog
    // has to appear. The tag is what both the check above and clearLayer() look for.
    layer->addChild(dialog, NETWORK_ERROR_Z, NETWORK_ERROR_TAG);
    show(*dialog);
    return dialog;
}

std::shared_ptr<platform::Node> TipManager::showChatDialog() { return showChatDialog(Json()); }

std::shared_ptr<platform::Node> TipManager::showChatDialog(const Json& data) {
    // Without an SDK manager the chat counts as open; only a manager whose switch is off blocks
    // it.
    if (g_sdkManager && !g_sdkManager->openChat) {
        flyMsg(texts::get(kTextChatClosed));
        return nullptr;
    }
    auto layer = getTipsLayer();
    // The tag on the holder keeps the chat single: while it is on the layer, further calls return
    // null.
    if (!layer || layer->getChildByTag(CHAT_LAYER_TAG)) return nullptr;
    auto chat = make("ChatDialog", withData({{"data", data}}));
    if (!chat) return nullptr;
    // The chat sits inside a holder layer, and it is the holder that carries the tag and is
    // returned. Removing the returned node therefore takes the chat away with it.
    auto holder = platform::Layer::create();
    holder->setName(CHAT_LAYER_NAME);
    chat->setName(CHAT_NAME);
    holder->addChild(chat);
    layer->addChild(holder, 0, CHAT_LAYER_TAG);
    return holder;
}

std::shared_ptr<platform::Node> TipManager::showDiamondCostConfirmTips(std::function<void()> onConfirm,
                                                                       const std::string& description, int64_t cost,
                                                                       const std::string& leftText,
                                                                       const std::string& rightText) {
    // Without a player model the balance counts as 0, so any positive cost leads to the top-up
    // offer.
    const int64_t diamonds = g_selfModel ? g_selfModel->getDiamond() : 0;
    // An exact balance is enough: with 100 diamonds a cost of 100 asks for confirmation, while 101
    // offers the top-up and never calls onConfirm.
    if (diamonds < cost) {
        const std::string offer = texts::get(kTextTopUp, cost);
        // The callback holds a plain pointer to this manager, so the manager must outlive the
        // dialog.
        return showConfirm(
            [this](int button) {
                if (button == 2) showVipTips("CHARGE");
            },
            texts::get(kTextDiamondTitle), offer, texts::get(kTextTopUpLeft), texts::get(kTextTopUpRight));
    }
    return showConfirm(
        [onConfirm = std::move(onConfirm)](int button) {
            // Button 2 is the confirming one. No diamonds are taken here; the spending is left to
            // onConfirm.
            if (button == 2 && onConfirm) onConfirm();
        },
        texts::get(kTextDiamondTitle), description, leftText.empty() ? texts::get(kTextSpendLeft) : leftText,
        rightText.empty() ? texts::get(kTextSpendRight) : rightText);
}

// ---- the shared dialogs ---------------------------------------------------------------

std::shared_ptr<platform::Node> TipManager::showConfirm(std::function<void(int button)> callback,
                                                        const std::string& title, const Json& description,
                                                        const std::string& leftText, const std::string& rightText,
                                                        int z) {
    // The description travels as JSON, so it can be a plain text or a structured value. The button
    // texts go in as left, then right.
    TipArgs args = withData({{"description", description}});
    args.callback = std::move(callback);
    args.title = title;
    args.buttons = {leftText, rightText};
    auto tip = make("TipConfirm", args);
    if (!tip) return nullptr;
    // The shift has to come after make(), which sets the starting position, and before addChild(),
    // which shows the tip. This is why open() is not used.
    moveRightBySideOffset(*tip);
    return addChild(tip, z);
}

std::shared_ptr<platform::Node> TipManager::showSysTip(const Json& options, std::function<void()> onConfirm) {
    TipArgs args = withData({{"options", options}});
    args.action = std::move(onConfirm);
    return open("SysTip", args);
}

std::shared_ptr<platform::Node> TipManager::showSystemConfrimTip(const std::string& title, const std::string& message,
                                                                 std::function<void()> onClose) {
    // No data is set, so the opener finds an empty object there and takes its texts from `title`
    // and `text`.
    TipArgs args;
    args.title = title;
    args.text = message;
    args.action = std::move(onClose);
    return open("SystemConfrimTip", args);
}

// ---- information, help and reward dialogs --------------------------------------------

std::shared_ptr<platform::Node> TipManager::showItemInfoTips(int64_t itemID) {
    // Has its own default depth, since an item tip can be opened from an icon inside another
    // dialog.
    return open("ItemInfoTips", withData({{"itemID", itemID}}), ITEM_INFO_Z);
}

// Takes the ID out of a JSON item; without a whole-number itemID it only logs and returns null.
std::shared_ptr<platform::Node> TipManager::showItemInfoTip(const Json& item) {
    auto id = platform::JsonField::wholeAt(item, "itemID");
    if (!id) {
        platform::Log::warning("tips: an item tip without an itemID");
        return nullptr;
    }
    return showItemInfoTips(*id);
}

std::shared_ptr<platform::Node> TipManager::showGiftRewardPreview(const Json& gift, const Json& list) {
    return open("GiftRewardPreview", withData({{"gift", gift}, {"list", list}}));
}

std::shared_ptr<platform::Node> TipManager::showGetReward(const Json& rewards, int z, bool withMask) {
    // The sound comes first, so it is heard even when the dialog has no opener or the guard
    // refuses it.
    if (g_audioManager) g_audioManager->playEffectByConfig("GET_REW_SOUND");
    auto tip = make("STipGetReward", withData({{"rewards", rewards}, {"withMask", withMask}}));
    if (!tip) return nullptr;
    moveRightBySideOffset(*tip);
    return addChild(tip, z);
}

void TipManager::showAward(const Json& rewards) { showGetReward(rewards); }

std::shared_ptr<platform::Node> TipManager::showHelp(const std::string& title, const Json& content) {
    TipArgs args = withData({{"content", content}});
    args.title = title;
    return open("HelpTips", args);
}

std::shared_ptr<platform::Node> TipManager::showHelpNew(const std::string& title, const Json& content) {
    TipArgs args = withData({{"content", content}});
    args.title = title;
    return open("HelpTipsNew", args);
}

std::shared_ptr<platform::Node> TipManager::showNewHelp(const Json& titles, const Json& contents) {
    return open("NewHelpTips", withData({{"titles", titles}, {"contents", contents}}));
}

std::shared_ptr<platform::Node> TipManager::showChooseTip(const Json& a, const Json& b) {
    return open("ChooseTip", withData({{"a", a}, {"b", b}}));
}

std::shared_ptr<platform::Node> TipManager::showFindResourceTip(const Json& a, const Json& b, const Json& c) {
    return open("FindResourceTip", withData({{"a", a}, {"b", b}, {"c", c}}));
}

// The three sell tips pass the same flag and hand their result to `sellReport`, a separate field
// from the general `reply`. They differ in the entry they open, and the third also passes the
// selection switches.
std::shared_ptr<platform::Node> TipManager::showSellTip1(SellReport callback) {
    TipArgs args = withData({{"flag", false}});
    args.sellReport = std::move(callback);
    return open("QualityTip", args);
}

std::shared_ptr<platform::Node> TipManager::showSellTip2(SellReport callback) {
    TipArgs args = withData({{"flag", false}});
    args.sellReport = std::move(callback);
    return open("QualityTip2", args);
}

std::shared_ptr<platform::Node> TipManager::showSellTip3(SellReport callback, const std::vector<bool>& canSelect) {
    // The opener hands the selection switches over before the tip is shown.
    TipArgs args = withData({{"flag", false}, {"canSelect", canSelect}});
    args.sellReport = std::move(callback);
    return open("QualityTip3", args);
}

std::shared_ptr<platform::Node> TipManager::showOneKeyTip(int showType, const std::shared_ptr<BaseData>& itemData,
                                                          Reply callback, int64_t maxCount) {
    // The item goes in as `record` and not in the JSON data, because the opener needs the shared
    // object itself.
    TipArgs args = withData({{"showType", showType}, {"maxCount", maxCount}}, std::move(callback));
    args.record = itemData;
    return open("OneKeyTip", args);
}

// ---- the features' dialogs ------------------------------------------------------------

std::shared_ptr<platform::Node> TipManager::showPetInfoTip(const std::shared_ptr<BaseData>& pet, const Json& infoType,
                                                           std::function<void(int button)> allyIcon) {
    // An experience pet has no pet page and is sent to the item tip, or to nothing when its row
    // has no ID. In that case infoType and allyIcon are not used.
    if (!pet) return nullptr;
    if (platform::JsonField::wholeOr(pet->getBase(), "expItem", 0) == 1) {
        if (auto id = platform::JsonField::wholeAt(pet->getBase(), "ID")) return showItemInfoTips(*id);
        return nullptr;
    }
    TipArgs args = withData({{"infoType", infoType}});
    args.record = pet;
    args.callback = std::move(allyIcon);
    auto tip = make("NewPetInfo", args);
    if (!tip) return nullptr;
    if (g_audioManager) g_audioManager->playViewOpenEffect();
    moveRightBySideOffset(*tip);
    // Attached with noShow, so the show road is not run for this dialog; the opening sound is
    // played above instead.
    return addChild(tip, 0, true);
}

std::shared_ptr<platform::Node> TipManager::showCallTip(Reply callback, int type, const Json& time,
                                                        std::weak_ptr<platform::Node> delegate, int camp) {
    auto layer = getTipsLayer();
    if (!g_sceneManager || !layer) return nullptr;
    // Only type 3 uses the second layout. The layout name is also the entry name, so each layout
    // needs an opener of its own to set it up.
    const std::string name = type == 3 ? "l_CallTipTwo" : "l_CallTip";
    auto view = g_sceneManager->showCCSView(name, layer);
    if (!view) return nullptr;
    view->setPosition(screenCentre());
    // The entry of the layout name sets the made view up: camp (type 3), type and time,
    // the button callback and the delegate.
    TipArgs args = withData({{"type", type}, {"time", time}, {"camp", camp}}, std::move(callback));
    // Kept as a weak pointer, so the dialog does not keep the delegate alive; the opener must lock
    // it before use.
    args.delegate = std::move(delegate);
    args.target = view;
    make(name, args);
    // The view is returned whatever the opener did, since the scene manager has already made it.
    return view;
}

std::shared_ptr<platform::Node> TipManager::showArrangeTeamTip(const Json& petList, bool notForm,
                                                               const std::string& source) {
    Json data = {{"petList", petList}, {"notForm", notForm}};
    // The key is left out when there is no source, so an opener must be ready for it to be absent.
    if (!source.empty()) data["source"] = source;
    auto tip = make("ArrangeTeam", withData(std::move(data)));
    if (!tip) return nullptr;
    if (g_audioManager) g_audioManager->playViewOpenEffect();
    addChild(tip, 0, true);
    // Returns the made tip whatever addChild() answered, so a non-null result does not prove that
    // the tip is on the layer.
    return tip;
}

std::shared_ptr<platform::Node> TipManager::showArrangeCurrentTeam(bool notForm, const std::string& source) {
    // Sends the IDs of the current team in list order. Empty slots are skipped, not sent as null,
    // so an index in this list need not be the team slot. Without a pet manager the list is empty.
    Json pets = Json::array();
    if (g_petManager)
        for (const auto& pet : g_petManager->getTeamPetList())
            if (pet) pets.push_back(pet->getID());
    return showArrangeTeamTip(pets, notForm, source);
}

std::shared_ptr<platform::Node> TipManager::showAwakeItemInfoTips(const std::shared_ptr<BaseData>& item) {
    return showAwakeItemInfoTips(item, Json(), {});
}

std::shared_ptr<platform::Node> TipManager::showAwakeItemInfoTips(const std::shared_ptr<BaseData>& item,
                                                                  const Json& style, Reply callback) {
    TipArgs args = withData({{"style", style}}, std::move(callback));
    args.record = item;
    return open("AwakeItemInfoTips", args);
}

std::shared_ptr<platform::Node> TipManager::showAwakeItemCompose(const std::shared_ptr<BaseData>& item) {
    TipArgs args = withData(Json::object());
    args.record = item;
    return open("AwakeItemCompose", args);
}

std::shared_ptr<platform::Node> TipManager::showAwakeItemPreview(const Json& rows) {
    return open("AwakeItemPreview", withData({{"rows", rows}}));
}

std::shared_ptr<platform::Node> TipManager::showAwakeItemDecompose(const std::shared_ptr<BaseData>& item,
                                                                   Reply callback) {
    TipArgs args = withData(Json::object(), std::move(callback));
    args.record = item;
    return open("AwakeItemDecompose", args);
}

std::shared_ptr<platform::Node> TipManager::showEquipInfoTip(const std::shared_ptr<BaseData>& equip,
                                                             const Json& infoType, const Json& index,
                                                             const std::shared_ptr<BaseData>& pet) {
    // Two objects travel side by side: the equipment as `record` and the pet as `owner`.
    TipArgs args = withData({{"infoType", infoType}, {"index", index}});
    args.record = equip;
    args.owner = pet;
    return open("EquipInfo", args);
}

std::shared_ptr<platform::Node> TipManager::showHolyInfoTip(const std::shared_ptr<BaseData>& holy,
                                                            const Json& infoType, const Json& index) {
    TipArgs args = withData({{"infoType", infoType}, {"index", index}});
    args.record = holy;
    return open("HolyInfo", args);
}

std::shared_ptr<platform::Node> TipManager::showOneKeySysTip(const Json& options, const Json& type) {
    return open("OneKeySysTip", withData({{"options", options}, {"type", type}}));
}

std::shared_ptr<platform::Node> TipManager::showHolySweepInfo(const Json& list, Reply callback) {
    TipArgs args = withData({{"list", list}}, std::move(callback));
    auto tip = make("HolySweepInfo", args);
    if (!tip) return nullptr;
    // Overrides whatever position the opener gave, and must come before the tip is attached.
    tip->setPosition(0, 0);
    return addChild(tip, 0, true);
}

std::shared_ptr<platform::Node> TipManager::showLevelPassChapter(const Json& mapID) {
    return open("LevelPassChapter", withData({{"mapID", mapID}}));
}

std::shared_ptr<platform::Node> TipManager::showLevelRewardTip() { return open("LevelRewardTip", {}); }
std::shared_ptr<platform::Node> TipManager::showExpeditionRank() { return open("ExpeditionRank", {}); }

std::shared_ptr<platform::Node> TipManager::showExpeditionChooseDifficulty(const Json& barrierID) {
    return open("ExpeditionChooseDifficulty", withData({{"barrierID", barrierID}}));
}

std::shared_ptr<platform::Node> TipManager::showExpeditionRewardPreview(const Json& groupNum) {
    return open("ExpeditionRewardPreview", withData({{"groupNum", groupNum}}));
}

std::shared_ptr<platform::Node> TipManager::showExpeditionChooseBuff(Reply callback) {
    return open("ExpeditionChooseBuff", withReply(std::move(callback)));
}

std::shared_ptr<platform::Node> TipManager::showExpeditionMopup(Reply callback, const Json& mapNum) {
    return open("ExpeditionMopup", withData({{"mapNum", mapNum}}, std::move(callback)));
}

std::shared_ptr<platform::Node> TipManager::showExpeditionBuyEquip(Reply callback) {
    return open("ExpeditionBuyEquip", withReply(std::move(callback)));
}

std::shared_ptr<platform::Node> TipManager::showExpeditionGetReward(Reply callback, const Json& data) {
    return open("ExpeditionGetReward", withData({{"data", data}}, std::move(callback)));
}

std::shared_ptr<platform::Node> TipManager::showArenaRank() { return open("ArenaRank", {}); }

std::shared_ptr<platform::Node> TipManager::showOpponentInfo(const Json& reply, int z) {
    return open("OpponentInfo", withData({{"reply", reply}}), z);
}

// Asks the server for a player's details and opens the dialog when the answer comes. Nothing is
// shown in the meantime, and without a server manager the call does nothing.
void TipManager::askOpponentInfo(const Json& targetID, int z, const platform::ViewScope* asker) {
    if (!g_svrManager) return;
    // Captures only the depth and reaches the manager through the global when the reply arrives,
    // so a manager destroyed or replaced while waiting does no harm.
    auto show = [z](const Json& reply, const std::string&) {
        if (g_tipManager) g_tipManager->showOpponentInfo(reply, z);
    };
    SvrManager::Callback callback = show;
    // With an asker, the handler is tied to that view's life. Without one, the dialog can open
    // after the caller has gone.
    if (asker) callback = asker->whileAlive(show);
    g_svrManager->s_httpRequest("QueryRoleDetailInfo", std::move(callback), Json{{"targetID", targetID}});
}

std::shared_ptr<platform::Node> TipManager::showMechaInfoTip(const std::shared_ptr<BaseData>& outfit) {
    TipArgs args = withData(Json::object());
    args.record = outfit;
    return open("MachaInfoView", args);
}

// Opens the same entry as the overload above but passes JSON and leaves `record` null, so the
// opener has to tell the two cases apart.
std::shared_ptr<platform::Node> TipManager::showMechaInfoTip(const Json& entry) {
    return open("MachaInfoView", withData({{"entry", entry}}));
}

std::shared_ptr<platform::Node> TipManager::showGuildCreateView() { return open("GuildCreateView", {}); }

std::shared_ptr<platform::Node> TipManager::showGuildInputView(const Json& noticeType, const std::string& text) {
    TipArgs args = withData({{"noticeType", noticeType}});
    args.text = text;
    return open("GuildInputView", args);
}

std::shared_ptr<platform::Node> TipManager::showGuildApplyCheckView() { return open("GuildApplyCheckView", {}); }
std::shared_ptr<platform::Node> TipManager::showGuildLogoView() { return open("GuildLogoView", {}); }
std::shared_ptr<platform::Node> TipManager::showAddFriend() { return open("FriendAdd", {}); }
std::shared_ptr<platform::Node> TipManager::showRecommendFriend() { return open("FriendRecommend", {}); }

std::shared_ptr<platform::Node> TipManager::showPlayerInfo(const Json& player, int z) {
    return open("FriendInfo", withData({{"player", player}}), z);
}

std::shared_ptr<platform::Node> TipManager::showMailSend(const Json& data) {
    return open("MailSend", withData({{"data", data}}));
}

std::shared_ptr<platform::Node> TipManager::showMailAns(const Json& mail, const Json& b) {
    return open("MailAns", withData({{"mail", mail}, {"b", b}}));
}

std::shared_ptr<platform::Node> TipManager::showGoldMineTip(Reply callback) {
    return open("GoldMineTip", withReply(std::move(callback)));
}

std::shared_ptr<platform::Node> TipManager::showGiftCodeTips(const std::string& title, const std::string& description,
                                                             const Json& itemID, const Json& count) {
    TipArgs args = withData({{"itemID", itemID}, {"count", count}});
    args.title = title;
    args.text = description;
    return open("GiftCodeTips", args);
}

std::shared_ptr<platform::Node> TipManager::showPromoteInputView(const Json& activityID,
                                                                 const std::string& placeholder) {
    TipArgs args = withData({{"activityID", activityID}});
    // `text` carries the placeholder here, whereas showGiftCodeTips uses the same field for its
    // description.
    args.text = placeholder;
    return open("PromoteInputView", args);
}

std::shared_ptr<platform::Node> TipManager::showRankView(const Json& rankType, const Json& data) {
    return open("RankView", withData({{"rankType", rankType}, {"data", data}}));
}

std::shared_ptr<platform::Node> TipManager::showEasyBuyTip(const Json& itemID, int z) {
    return showEasyBuyTip(itemID, z, nullptr);
}

std::shared_ptr<platform::Node> TipManager::showEasyBuyTip(const Json& itemID, int z, std::function<void()> onBought) {
    // `action` is empty when the shorter overload is used, so the opener must test it before
    // calling.
    TipArgs args = withData({{"itemID", itemID}});
    args.action = std::move(onBought);
    return open("EasyBuyItemTips", args, z);
}

std::shared_ptr<platform::Node> TipManager::showBuyItemTip(const Json& shopType, const Json& goods, Reply callback,
                                                           const Json& index) {
    return open("BuyItemTipNew",
                withData({{"shopType", shopType}, {"goods", goods}, {"index", index}}, std::move(callback)));
}

std::shared_ptr<platform::Node> TipManager::showVipTips(const Json& mode, int z) {
    auto tip = make("VipTips", withData({{"mode", mode}}));
    // As in showArrangeTeamTip, the made tip is returned even if the guard refused to attach it.
    if (tip) addChild(tip, z);
    return tip;
}

// Entry names are matched with case, so the opener must be registered with the small first letter
// used here.
std::shared_ptr<platform::Node> TipManager::showGiftBagTip() { return open("giftBagTip", {}); }

std::shared_ptr<platform::Node> TipManager::showDecomposeTip(const Json& data, Reply callback) {
    return open("DecomposeTip", withData({{"data", data}}, std::move(callback)));
}

std::shared_ptr<platform::Node> TipManager::showDecomposeConfirm(const Json& args) {
    return open("DecomposeConfirmTips", withData({{"args", args}}));
}

std::shared_ptr<platform::Node> TipManager::showPlayerInfoTip() { return open("PlayerInfoTip", {}); }

std::shared_ptr<platform::Node> TipManager::showChangeHead() {
    // Put up and shown directly, without the guard.
    auto layer = getTipsLayer();
    // The opener runs only when there is a layer to put its node on, so without a scene nothing is
    // built and no message is tried.
    auto tip = layer ? make("ChangeHead", {}) : nullptr;
    if (!tip) return nullptr;
    layer->addChild(tip);
    show(*tip);
    return tip;
}

// Takes the same direct way as showChangeHead, so calls in quick succession are not held back and
// each puts up its own dialog.
std::shared_ptr<platform::Node> TipManager::showRename() {
    auto layer = getTipsLayer();
    auto tip = layer ? make("Rename", {}) : nullptr;
    if (!tip) return nullptr;
    layer->addChild(tip);
    show(*tip);
    return tip;
}

std::shared_ptr<platform::Node> TipManager::showBroadCast(const Json& a) {
    return open("BroadCast", withData({{"a", a}}));
}

std::shared_ptr<platform::Node> TipManager::showClientSvr(const Json& a) {
    return open("ClientSvr", withData({{"a", a}}));
}

std::shared_ptr<platform::Node> TipManager::showDeviationMsgTip() {
    auto tip = make("DeviationMsgTips", {});
    if (!tip) return nullptr;
    // Raises the tip from the position its opener chose by a quarter of the height setting: a
    // value of 80 moves it up by 20. This has to happen before addChild(), which shows it.
    tip->setPositionY(tip->getPositionY() + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT / 4));
    return addChild(tip);
}
