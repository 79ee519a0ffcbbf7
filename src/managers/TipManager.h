#pragma once
// The tip manager, `g_tipManager`: the one way popups reach the screen. Every popup goes
// onto the tips layer of the running scene.
//
// The dialogs are views of the UI toolkit and of the features, above this layer, so the
// manager does not know their classes: each dialog has a named opener in a registry,
// filled by the layer that owns the dialog when it is built (the toolkit installs its
// own at start). An opener makes the dialog from the arguments the manager hands on
// (TipArgs); the manager puts it on the tips layer. A dialog whose opener is not
// installed (a feature not built yet) is a log line and the "not open yet" message, so a
// tap that asked for it is never left unanswered.
//
// The same-class guard: a tip of a class opened less than 0.2 s ago is refused ("===
// clicked too fast"), so a double tap opens one dialog. The class name is the one the
// tip declares (its view's class name, else its node kind), so dialogs that declare a
// namesake's name share its guard.
//
// Two popups exist at most once: the network-error dialog (tag 1000) and the private
// chat layer (tag 1001). Clearing the tips layer (a floating message that asks for it, a
// city view change) removes every tip but the network-error dialog: it is the only way
// back from a failed request, and the server link would otherwise stay failed.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

namespace platform {
class Node;
class Sprite;
class ViewScope;
}  // namespace platform

class BaseData;

class TipManager {
public:
    static constexpr const char* NETWORK_ERROR_TIPS = "NetworkErrorTips";
    static constexpr int NETWORK_ERROR_TAG = 1000;
    static constexpr int NETWORK_ERROR_Z = 101;
    static constexpr int CHAT_LAYER_TAG = 1001;
    static constexpr const char* CHAT_LAYER_NAME = "chat_whisper_layer";
    static constexpr const char* CHAT_NAME = "chat_whisper";
    static constexpr int ITEM_INFO_Z = 2000;
    static constexpr float kRepeatGuardSeconds = 0.2f;
    // The detail browser that shows pets, equipment, relics and their parts.
    static constexpr const char* DETAIL_BROWSER = "l_DetailedInfo";
    static constexpr int kTextChatClosed = 200186;
    // "This is not open yet.": the answer to a tap on a feature that has no screen yet.
    static constexpr int kTextNotOpenYet = 204001;

    // What an opener gets. Each named opener documents which fields it reads; a field the
    // caller did not give is empty.
    struct TipArgs {
        std::function<void(int button)> callback;  // an answer by button number (1-based)
        std::string text;                          // the dialog's main text
        std::vector<std::string> buttons;          // button texts
        std::string title;
        std::function<void()> action;                         // a plain callback (confirm, close)
        std::function<void(const platform::Json&)> reply;     // a callback that hands back a value
        std::shared_ptr<const platform::Json> data;           // the other arguments, by name
        std::shared_ptr<BaseData> record;                     // the object the dialog shows
        std::shared_ptr<BaseData> owner;                      // the pet that wears it, when asked
        std::weak_ptr<platform::Node> delegate;               // the view the dialog reports to
        // The sell dialogs' report: every toggle's flag, the toggle tapped, its tick.
        std::function<void(const std::vector<bool>&, int, const std::shared_ptr<platform::Node>&)> sellReport;
        std::shared_ptr<platform::Node> target;               // a view already made, to set up
        // The value of a data argument, or null.
        const platform::Json& arg(const char* name) const;
    };
    using Opener = std::function<std::shared_ptr<platform::Node>(const TipArgs& args)>;
    // How a tip pops in: the dialog base's show, a view's show, or for a plain node
    // making it visible. The toolkit installs it.
    using ShowRoad = std::function<void(platform::Node& tip)>;

    TipManager();
    ~TipManager();
    TipManager(const TipManager&) = delete;
    TipManager& operator=(const TipManager&) = delete;

    // ---- the registry (it outlives the manager: a restart makes a new manager) ----
    // An empty opener removes one. A name may be a class name or the path of its source
    // ("app/tips/ChooseTip", "app.tips.ChooseTip"): the last segment names the entry.
    static void setOpener(const std::string& name, Opener opener);
    static bool hasOpener(const std::string& name);
    static void setShowRoad(ShowRoad road);
    // The class name the guard compares: the node's view class name, else its kind.
    static std::string classNameOf(const platform::Node& tip);
    // Removes every child of a tips layer but the network-error dialog.
    static void clearLayer(platform::Node& tipsLayer);

    // ---- core ----
    // Puts a ready tip on the tips layer at `z` and (unless `noShow`) shows it; null when
    // a tip of its class opened less than 0.2 s ago, or when there is no tips layer.
    std::shared_ptr<platform::Node> addChild(const std::shared_ptr<platform::Node>& tip, int z = 0,
                                             bool noShow = false);
    // Opens the tip of a registry name with the arguments through addChild.
    std::shared_ptr<platform::Node> showTipLayer(const std::string& name, TipArgs args = {});
    std::shared_ptr<platform::Node> showTipLayerWithParam(const std::string& name, const platform::Json& a);
    // `params`: up to five values, handed on as the arguments a to e; a table of named
    // values is handed on whole as the argument a.
    std::shared_ptr<platform::Node> showTipLayerWithParams(const std::string& name, const platform::Json& params);
    // Hands a view already shown (a layout-bound view a reply opened) to the entry of its
    // name to be set up with `data`; the view, or null without an entry.
    std::shared_ptr<platform::Node> setUpView(const std::string& name, std::shared_ptr<platform::Node> view,
                                              platform::Json data);

    // The floating message at the screen's centre of the tips layer, held `hold` seconds
    // (1.5 when not given); with `clearLayer` the tips go first (see clearLayer). Plays
    // the floating-message sound. Nothing when there is no scene.
    std::shared_ptr<platform::Sprite> flyMsg(const std::string& text, bool clearLayer = false,
                                             std::optional<platform::Size> dimensions = std::nullopt,
                                             std::optional<double> hold = std::nullopt);
    // The one answer to a dialog or view that is not built yet: the floating "not open
    // yet" message. Both the missing opener here and the city's missing view call it.
    std::shared_ptr<platform::Sprite> showNotOpenYet();
    // Flying attribute texts: entries [{txt, x, y}], one colour each (green when none),
    // font size 24 when not given.
    void showAttrChange(const platform::Json& entries, const std::vector<platform::Color3B>& colours = {},
                        std::optional<float> size = std::nullopt);
    // The information panel of a tapped icon: the item tip for items, outfits and
    // experience pets, the awakening-item tip, else the detail browser on `page` (1 for a
    // fragment, 2 otherwise). A kind the browser cannot show (title items, a record
    // without a row) opens the item tip when the row is an item's, else nothing.
    void showIconClick(const std::shared_ptr<BaseData>& record, std::optional<int> page = std::nullopt);

    // The network-error dialog, or nothing when one is already on the tips layer (or no
    // opener is installed, or there is no scene). Not guarded by class; the dialog's
    // buttons do not close it: the callback does.
    std::shared_ptr<platform::Node> showNetworkErrorTips(std::function<void(int button)> callback,
                                                         const std::string& text,
                                                         const std::vector<std::string>& buttons);
    // The private chat: text 200186 while the chat switch is off; nothing while a chat
    // layer is up; otherwise a full-screen layer holding the chat window.
    std::shared_ptr<platform::Node> showChatDialog();
    std::shared_ptr<platform::Node> showChatDialog(const platform::Json& data);
    // A confirmation before spending diamonds; the top-up offer when the player has fewer
    // than `cost`.
    std::shared_ptr<platform::Node> showDiamondCostConfirmTips(std::function<void()> onConfirm,
                                                               const std::string& description, int64_t cost,
                                                               const std::string& leftText = "",
                                                               const std::string& rightText = "");
    // The child of the tips layer with that name, or null.
    std::shared_ptr<platform::Node> getTipsByName(const std::string& name) const;
    // The running scene's tips layer (see SceneManager::getTipsLayer).
    std::shared_ptr<platform::Node> getTipsLayer() const;

    // ---- the shared dialogs ----
    // `description`: a text, or pieces {text: [...], color: [[r,g,b]...], size: [...]}.
    std::shared_ptr<platform::Node> showConfirm(std::function<void(int button)> callback, const std::string& title,
                                                const platform::Json& description, const std::string& leftText,
                                                const std::string& rightText, int z = 0);
    // options {txtOK?, txtCancel?, isOneBtn?}
    std::shared_ptr<platform::Node> showSysTip(const platform::Json& options, std::function<void()> onConfirm = {});
    std::shared_ptr<platform::Node> showSystemConfrimTip(const std::string& title, const std::string& message,
                                                         std::function<void()> onClose = {});

    // ---- information, help and reward dialogs ----
    std::shared_ptr<platform::Node> showItemInfoTips(int64_t itemID);
    // A table holding `itemID`.
    std::shared_ptr<platform::Node> showItemInfoTip(const platform::Json& item);
    std::shared_ptr<platform::Node> showGiftRewardPreview(const platform::Json& gift, const platform::Json& list);
    std::shared_ptr<platform::Node> showGetReward(const platform::Json& rewards, int z = 0, bool withMask = false);
    // The reward list of the server link's callbacks: the list of showGetReward.
    void showAward(const platform::Json& rewards);
    std::shared_ptr<platform::Node> showHelp(const std::string& title, const platform::Json& content);
    std::shared_ptr<platform::Node> showHelpNew(const std::string& title, const platform::Json& content);
    std::shared_ptr<platform::Node> showNewHelp(const platform::Json& titles, const platform::Json& contents);
    std::shared_ptr<platform::Node> showChooseTip(const platform::Json& a, const platform::Json& b);
    std::shared_ptr<platform::Node> showFindResourceTip(const platform::Json& a, const platform::Json& b,
                                                        const platform::Json& c);
    using Reply = std::function<void(const platform::Json&)>;
    using SellReport = std::function<void(const std::vector<bool>& flags, int index,
                                          const std::shared_ptr<platform::Node>& tick)>;
    std::shared_ptr<platform::Node> showSellTip1(SellReport callback);
    std::shared_ptr<platform::Node> showSellTip2(SellReport callback);
    // `canSelect`: which of the three toggles may change.
    std::shared_ptr<platform::Node> showSellTip3(SellReport callback, const std::vector<bool>& canSelect);
    // The count chooser of a record; the callback takes the chosen arguments as a list.
    std::shared_ptr<platform::Node> showOneKeyTip(int showType, const std::shared_ptr<BaseData>& itemData,
                                                  Reply callback, int64_t maxCount);

    // ---- the features' dialogs ----
    // The pet information tip in mode `infoType` (0 single, 1 browsing, 2 ally); an
    // experience pet shows its item tip instead. In ally mode the ally slot icon answers
    // the replace (1) and remove (2) buttons. Added without the pop-in; null when a tip of
    // its class opened less than 0.2 s ago.
    std::shared_ptr<platform::Node> showPetInfoTip(const std::shared_ptr<BaseData>& pet, const platform::Json& infoType,
                                                   std::function<void(int button)> allyIcon = {});
    std::shared_ptr<platform::Node> showCallTip(Reply callback, int type, const platform::Json& time,
                                                std::weak_ptr<platform::Node> delegate = {},
                                                int camp = 0);
    // `source` names the screen the dialog reopens as it closes ("mijing": the realm's node tip).
    std::shared_ptr<platform::Node> showArrangeTeamTip(const platform::Json& petList, bool notForm,
                                                       const std::string& source = "");
    // The same for the player's team as it stands (the ids of its pets, in order; none
    // without the pet manager).
    std::shared_ptr<platform::Node> showArrangeCurrentTeam(bool notForm, const std::string& source = "");
    std::shared_ptr<platform::Node> showAwakeItemInfoTips(const std::shared_ptr<BaseData>& item,
                                                          const platform::Json& style, Reply callback = {});
    std::shared_ptr<platform::Node> showAwakeItemInfoTips(const std::shared_ptr<BaseData>& item);
    std::shared_ptr<platform::Node> showAwakeItemCompose(const std::shared_ptr<BaseData>& item);
    // The "petwake" rows of the coming awakening steps (a list).
    std::shared_ptr<platform::Node> showAwakeItemPreview(const platform::Json& rows);
    std::shared_ptr<platform::Node> showAwakeItemDecompose(const std::shared_ptr<BaseData>& item, Reply callback);
    std::shared_ptr<platform::Node> showEquipInfoTip(const std::shared_ptr<BaseData>& equip,
                                                     const platform::Json& infoType, const platform::Json& index,
                                                     const std::shared_ptr<BaseData>& pet = nullptr);
    std::shared_ptr<platform::Node> showHolyInfoTip(const std::shared_ptr<BaseData>& holy,
                                                    const platform::Json& infoType, const platform::Json& index);
    std::shared_ptr<platform::Node> showOneKeySysTip(const platform::Json& options, const platform::Json& type);
    std::shared_ptr<platform::Node> showHolySweepInfo(const platform::Json& list, Reply callback);
    std::shared_ptr<platform::Node> showLevelPassChapter(const platform::Json& mapID);
    std::shared_ptr<platform::Node> showLevelRewardTip();
    std::shared_ptr<platform::Node> showExpeditionRank();
    std::shared_ptr<platform::Node> showExpeditionChooseDifficulty(const platform::Json& barrierID);
    std::shared_ptr<platform::Node> showExpeditionRewardPreview(const platform::Json& groupNum);
    std::shared_ptr<platform::Node> showExpeditionChooseBuff(Reply callback);
    std::shared_ptr<platform::Node> showExpeditionMopup(Reply callback, const platform::Json& mapNum);
    std::shared_ptr<platform::Node> showExpeditionBuyEquip(Reply callback);
    std::shared_ptr<platform::Node> showExpeditionGetReward(Reply callback, const platform::Json& data);
    std::shared_ptr<platform::Node> showArenaRank();
    std::shared_ptr<platform::Node> showOpponentInfo(const platform::Json& reply, int z = 0);
    // Asks the server for the role `targetID`'s team and shows it (showOpponentInfo) when
    // the answer comes; with `asker`, only while the asking node is still on the stage.
    void askOpponentInfo(const platform::Json& targetID, int z = 0, const platform::ViewScope* asker = nullptr);
    std::shared_ptr<platform::Node> showMechaInfoTip(const std::shared_ptr<BaseData>& outfit);
    // The same for an outfit entry (its `mecha` row with `level`, `state` and `feeds`).
    std::shared_ptr<platform::Node> showMechaInfoTip(const platform::Json& entry);
    std::shared_ptr<platform::Node> showGuildCreateView();
    std::shared_ptr<platform::Node> showGuildInputView(const platform::Json& noticeType, const std::string& text);
    std::shared_ptr<platform::Node> showGuildApplyCheckView();
    std::shared_ptr<platform::Node> showGuildLogoView();
    std::shared_ptr<platform::Node> showAddFriend();
    std::shared_ptr<platform::Node> showRecommendFriend();
    std::shared_ptr<platform::Node> showPlayerInfo(const platform::Json& player, int z = 0);
    std::shared_ptr<platform::Node> showMailSend(const platform::Json& data);
    std::shared_ptr<platform::Node> showMailAns(const platform::Json& mail, const platform::Json& b);
    std::shared_ptr<platform::Node> showGoldMineTip(Reply callback);
    std::shared_ptr<platform::Node> showGiftCodeTips(const std::string& title, const std::string& description,
                                                     const platform::Json& itemID, const platform::Json& count);
    std::shared_ptr<platform::Node> showPromoteInputView(const platform::Json& activityID,
                                                         const std::string& placeholder);
    std::shared_ptr<platform::Node> showRankView(const platform::Json& rankType, const platform::Json& data);
    std::shared_ptr<platform::Node> showEasyBuyTip(const platform::Json& itemID, int z = 0);
    // `onBought` runs after each purchase the dialog makes.
    std::shared_ptr<platform::Node> showEasyBuyTip(const platform::Json& itemID, int z, std::function<void()> onBought);
    std::shared_ptr<platform::Node> showBuyItemTip(const platform::Json& shopType, const platform::Json& goods,
                                                   Reply callback, const platform::Json& index);
    // Returns the tip even when the guard refused it (then it is not on screen): callers
    // set a field on the result.
    std::shared_ptr<platform::Node> showVipTips(const platform::Json& mode, int z = 0);
    std::shared_ptr<platform::Node> showGiftBagTip();
    std::shared_ptr<platform::Node> showDecomposeTip(const platform::Json& data, Reply callback);
    std::shared_ptr<platform::Node> showDecomposeConfirm(const platform::Json& args);
    std::shared_ptr<platform::Node> showPlayerInfoTip();
    std::shared_ptr<platform::Node> showChangeHead();
    std::shared_ptr<platform::Node> showRename();
    std::shared_ptr<platform::Node> showBroadCast(const platform::Json& a);
    std::shared_ptr<platform::Node> showClientSvr(const platform::Json& a);
    std::shared_ptr<platform::Node> showDeviationMsgTip();

private:
    // Makes the tip of a registry entry; null without an opener (logged, and the "not
    // open yet" message floats).
    std::shared_ptr<platform::Node> make(const std::string& name, const TipArgs& args);
    // make, then addChild.
    std::shared_ptr<platform::Node> open(const std::string& name, const TipArgs& args, int z = 0,
                                         bool noShow = false);
    // The arguments of a dialog: its data by name, and the callback that hands back its
    // value (withReply: the callback alone, no data).
    static TipArgs withData(platform::Json data, Reply reply = {});
    static TipArgs withReply(Reply reply);
    static void moveRightBySideOffset(platform::Node& tip);
    static void show(platform::Node& tip);

    // Tip classes opened within the guard time, each with the delay that clears it.
    std::map<std::string, platform::Registration> _flags;
};

extern std::unique_ptr<TipManager> g_tipManager;
