// The openers of the shared dialogs, by the class names the tip manager opens them by.
// Each reads the arguments the manager's operation hands on.
#include "app/tips/TipOpeners.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/tips/ChooseTip.h"
#include "app/tips/CommentTip.h"
#include "app/tips/CorsairCampTip.h"
#include "app/tips/chat/ChatDialog.h"
#include "app/tips/FindResourceTip.h"
#include "app/tips/EasyBuyItemTips.h"
#include "app/tips/GiftCodeTips.h"
#include "app/tips/ChargeRebate/ChargeRebateTips.h"
#include "app/tips/localAds/LocalAdTips1.h"
#include "app/tips/localAds/LocalAdTips2.h"
#include "app/tips/GiftRewardPreview.h"
#include "app/tips/HelpTips.h"
#include "app/tips/HelpTipsNew.h"
#include "app/tips/ItemInfoTips.h"
#include "app/tips/NetworkErrorTips.h"
#include "app/tips/NewHelpTips.h"
#include "app/layer/l_CallTip.h"
#include "app/layer/l_CallTipTwo.h"
#include "app/tips/EquipInfo.h"
#include "app/tips/HolyInfo.h"
#include "app/tips/HolySkillTips.h"
#include "app/tips/NewPetInfo.h"
#include "app/tips/OneKeyTip.h"
#include "app/tips/OpponentInfo.h"
#include "app/tips/constellationAttrAdd/AttrAdd.h"
#include "app/layer/l_RewardChoose.h"
#include "app/tips/PlayerInfo.h"
#include "app/tips/QualityTip.h"
#include "app/tips/QualityTip2.h"
#include "app/tips/QualityTip3.h"
#include "app/tips/STipGetReward.h"
#include "app/tips/SysSetting/BroadCast.h"
#include "app/tips/SysSetting/ChangeHead.h"
#include "app/tips/SysSetting/ClientSvr.h"
#include "app/tips/SysSetting/Rename.h"
#include "app/tips/SysSetting/SysSetting.h"
#include "app/tips/SysTip.h"
#include "app/tips/SystemConfrimTip.h"
#include "app/tips/TipBase.h"
#include "app/tips/TipConfirm.h"
#include "app/tips/BootyRewardTip.h"
#include "app/tips/OfflineRewardTip.h"
#include "app/tips/SpeedRewardQueryTip.h"
#include "app/tips/SpeedRewardTip.h"
#include "app/tips/LevelTip.h"
#include "app/tips/MainAns.h"
#include "app/layer/LevelUpLayer.h"
#include "managers/HandUpManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "app/tips/awake/AwakeItemCompose.h"
#include "app/tips/awake/AwakeItemDecompose.h"
#include "app/tips/awake/AwakeItemInfoTips.h"
#include "app/tips/awake/AwakeItemMark.h"
#include "app/tips/awake/AwakeItemPreview.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "app/tips/BattleBoxReward.h"
#include "app/tips/TipBattleBoxReward.h"
#include "app/tips/LevelRewardTip.h"
#include "app/tips/SweepInfoTip.h"
#include "app/tips/DungeonOverViewTip.h"

using platform::Json;

namespace {

constexpr const char* kLevelUpName = "LevelUpLayer";
constexpr int kLevelUpZ = 999;

std::optional<std::string> textAt(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return std::nullopt;
    return object[key].get<std::string>();
}

uint8_t channel(const Json& value) {
    if (!value.is_number()) return 0;
    const double v = value.get<double>();
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A size of a piece of text: a number a font can take, or none.
std::optional<float> fontSize(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    auto size = platform::JsonField::number(value);
    if (!size || std::fabs(*size) > 1e4) return std::nullopt;
    return static_cast<float>(*size);
}

// A text, or pieces {text: [...], color: [[r, g, b] or null...], size: [number or null...]}.
TipConfirm::Description description(const Json& value) {
    if (!value.is_object()) return value.is_string() ? value.get<std::string>() : std::string();
    TipConfirm::Pieces pieces;
    for (const Json& piece : value.value("text", Json::array()))
        pieces.text.push_back(piece.is_string() ? piece.get<std::string>() : piece.dump());
    for (const Json& c : value.value("color", Json::array())) {
        if (c.is_array() && c.size() >= 3)
            pieces.color.emplace_back(platform::Color3B(channel(c[0]), channel(c[1]), channel(c[2])));
        else
            pieces.color.emplace_back(std::nullopt);
    }
    for (const Json& s : value.value("size", Json::array()))
        pieces.size.push_back(fontSize(s));
    return pieces;
}

std::string plainText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? std::string() : value.dump();
}

// A list of texts, or a single text taken as a list of one.
std::vector<std::string> texts(const Json& value) {
    std::vector<std::string> out;
    if (value.is_array()) {
        for (const Json& v : value) out.push_back(plainText(v));
    } else if (!value.is_null()) {
        out.push_back(plainText(value));
    }
    return out;
}

std::string buttonText(const TipManager::TipArgs& args, size_t i) {
    return i < args.buttons.size() ? args.buttons[i] : std::string();
}

}  // namespace

void installTipOpeners() {
    TipManager::setShowRoad([](platform::Node& tip) {
        if (auto* dialog = dynamic_cast<TipBase*>(&tip))
            dialog->show();
        else if (auto* view = c_Base::of(&tip))
            view->show();
        else
            tip.setVisible(true);
    });
    TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, [](const TipManager::TipArgs& args) {
        return std::make_shared<NetworkErrorTips>(args.callback, args.text, args.buttons);
    });
    TipManager::setOpener("OpponentInfo", [](const TipManager::TipArgs& args) {
        return std::make_shared<OpponentInfo>(args.arg("reply"));
    });
    TipManager::setOpener(l_RewardChoose::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto tip = std::make_shared<l_RewardChoose>();
        tip->setRewardList(args.arg("list"));
        if (args.reply) tip->setHandlerEvent([reply = args.reply](int index) { reply(Json(index)); });
        return tip;
    });
    TipManager::setOpener(AttrAdd::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<AttrAdd>(args.arg("a"));
    });
    TipManager::setOpener("CommentTip", [](const TipManager::TipArgs&) { return std::make_shared<CommentTip>(); });
    TipManager::setOpener("TipConfirm", [](const TipManager::TipArgs& args) {
        return std::make_shared<TipConfirm>(args.callback, args.title, description(args.arg("description")),
                                            buttonText(args, 0), buttonText(args, 1));
    });
    TipManager::setOpener("SysTip", [](const TipManager::TipArgs& args) {
        const Json& options = args.arg("options");
        SysTip::Options given;
        given.txtOK = textAt(options, "txtOK");
        given.txtCancel = textAt(options, "txtCancel");
        given.isOneBtn = options.is_object() && options.contains("isOneBtn") && options["isOneBtn"].is_boolean() &&
                         options["isOneBtn"].get<bool>();
        // No cancel callback is handed on: the notice's cancel only closes it.
        return std::make_shared<SysTip>(given, args.action);
    });
    // The browser is already on the tips layer (the manager opened it by its layout);
    // the opener fills it.
    TipManager::setOpener(TipManager::DETAIL_BROWSER, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto* browser = args.target ? c_Base::viewOf<l_DetailedInfo>(args.target.get()) : nullptr;
        if (!browser) return nullptr;
        const Json& page = args.arg("page");
        std::optional<int> start;
        if (page.is_number_integer()) start = page.get<int>();
        return browser->initWithData(args.record, start) ? args.target : nullptr;
    });
    TipManager::setOpener("ItemInfoTips", [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const int64_t id = platform::JsonField::whole(args.arg("itemID")).value_or(0);
        if (!ItemInfoTips::knowsKind(id)) {
            platform::Log::warning("tips: no item information for {}", id);
            return nullptr;
        }
        return std::make_shared<ItemInfoTips>(id);
    });
    TipManager::setOpener("NewPetInfo", [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto pet = std::dynamic_pointer_cast<Pet>(args.record);
        if (!pet) {
            platform::Log::warning("tips: the pet information needs one of the player's pets");
            return nullptr;
        }
        auto tip = NewPetInfo::create();
        tip->setPetInfo(pet, static_cast<int>(platform::JsonField::whole(args.arg("infoType")).value_or(0)),
                        args.callback);
        return tip;
    });
    // The draw popups are made by the view opener; this sets the made one up.
    TipManager::setOpener(l_CallTip::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto* tip = args.target ? c_Base::viewOf<l_CallTip>(args.target.get()) : nullptr;
        if (!tip) return nullptr;
        const int kind = static_cast<int>(platform::JsonField::whole(args.arg("type")).value_or(1));
        tip->setType(kind, args.arg("time"));
        tip->setBtnCallBack(args.reply);
        if (!args.delegate.expired()) tip->setDelegate(args.delegate);
        return args.target;
    });
    TipManager::setOpener(l_CallTipTwo::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto* tip = args.target ? c_Base::viewOf<l_CallTipTwo>(args.target.get()) : nullptr;
        if (!tip) return nullptr;
        tip->setSeniorCamp(static_cast<int>(platform::JsonField::whole(args.arg("camp")).value_or(1)));
        tip->setBtnCallBack(args.reply);
        if (!args.delegate.expired()) tip->setDelegate(args.delegate);
        tip->setType(3, args.arg("time"));
        return args.target;
    });
    TipManager::setOpener("HelpTips", [](const TipManager::TipArgs& args) {
        return std::make_shared<HelpTips>(args.title, plainText(args.arg("content")));
    });
    TipManager::setOpener("HelpTipsNew", [](const TipManager::TipArgs& args) {
        return std::make_shared<HelpTipsNew>(args.title, plainText(args.arg("content")));
    });
    TipManager::setOpener("NewHelpTips", [](const TipManager::TipArgs& args) {
        return std::make_shared<NewHelpTips>(texts(args.arg("titles")), texts(args.arg("contents")));
    });
    // The first argument is the frame's title, the second the gift or the list.
    TipManager::setOpener("GiftRewardPreview", [](const TipManager::TipArgs& args) {
        return std::make_shared<GiftRewardPreview>(plainText(args.arg("gift")), args.arg("list"));
    });
    TipManager::setOpener("STipGetReward", [](const TipManager::TipArgs& args) {
        if (!args.arg("rewards").is_null()) {
            const Json& mask = args.arg("withMask");
            return std::make_shared<STipGetReward>(args.arg("rewards"), STipGetReward::tRmSelf,
                                                   mask.is_boolean() && mask.get<bool>());
        }
        // The generic opener: (list, show type, with mask).
        const Json& c = args.arg("c");
        return std::make_shared<STipGetReward>(args.arg("a"),
                                               static_cast<int>(platform::JsonField::whole(args.arg("b")).value_or(0)),
                                               c.is_boolean() && c.get<bool>());
    });
    TipManager::setOpener("ChooseTip", [](const TipManager::TipArgs& args) {
        return std::make_shared<ChooseTip>(platform::JsonField::textOr(args.arg("a"), "text", ""), args.action);
    });
    TipManager::setOpener("FindResourceTip", [](const TipManager::TipArgs& args) {
        auto reply = args.reply;
        return std::make_shared<FindResourceTip>(
            args.record, [reply](int64_t typeID) { if (reply) reply(Json(typeID)); }, nullptr);
    });
    TipManager::setOpener("SystemConfrimTip", [](const TipManager::TipArgs& args) {
        return std::make_shared<SystemConfrimTip>(args.title, args.text, args.action);
    });
    TipManager::setOpener("QualityTip", [](const TipManager::TipArgs& args) {
        return std::make_shared<QualityTip>(false, args.sellReport);
    });
    TipManager::setOpener("QualityTip2", [](const TipManager::TipArgs& args) {
        return std::make_shared<QualityTip2>(false, args.sellReport);
    });
    TipManager::setOpener("QualityTip3", [](const TipManager::TipArgs& args) {
        auto tip = std::make_shared<QualityTip3>(false, args.sellReport);
        std::array<bool, 3> canSelect{};
        const Json& given = args.arg("canSelect");
        for (size_t i = 0; i < canSelect.size() && given.is_array() && i < given.size(); ++i)
            canSelect[i] = given[i].is_boolean() && given[i].get<bool>();
        tip->isCanSelect(canSelect);
        return tip;
    });
    // By showOneKeyTip (type, record, callback, maximum), or by its path with the type,
    // the type id of the object and the maximum as arguments a, b and d.
    auto oneKeyTip = [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const Json& type = args.arg("showType").is_null() ? args.arg("a") : args.arg("showType");
        const Json& most = args.arg("maxCount").is_null() ? args.arg("d") : args.arg("maxCount");
        std::shared_ptr<BaseData> record = args.record;
        if (!record && g_clientDB) record = g_clientDB->getDataByID(platform::JsonField::whole(args.arg("b")).value_or(0));
        return std::make_shared<OneKeyTip>(static_cast<int>(platform::JsonField::whole(type).value_or(0)), record,
                                           args.reply, platform::JsonField::whole(most).value_or(0));
    };
    TipManager::setOpener("OneKeyTip", oneKeyTip);
    // The battle pet level tab opens the same dialog (kind 5) by its own name.
    TipManager::setOpener("BattlePetOneKeyTipLevel", oneKeyTip);
    // And the refine tab (kind 1) by its own.
    TipManager::setOpener("BattlePetOneKeyTipRefine", oneKeyTip);
    // The player's own settings and information.
    TipManager::setOpener("SysSetting", [](const TipManager::TipArgs&) { return std::make_shared<SysSetting>(); });
    TipManager::setOpener("BroadCast", [](const TipManager::TipArgs&) { return std::make_shared<BroadCast>(); });
    TipManager::setOpener("ClientSvr", [](const TipManager::TipArgs&) { return std::make_shared<ClientSvr>(); });
    TipManager::setOpener("Rename", [](const TipManager::TipArgs&) { return std::make_shared<Rename>(); });
    TipManager::setOpener("ChangeHead", [](const TipManager::TipArgs&) { return std::make_shared<ChangeHead>(); });
    TipManager::setOpener("PlayerInfoTip", [](const TipManager::TipArgs&) { return std::make_shared<PlayerInfo>(); });
    // A piece of equipment.
    EquipInfo::installOpener();
    // A relic's skills and its information.
    HolySkillTips::installOpener();
    HolyInfo::installOpener();
    // The idle battle's reward dialogs, and its level-up screen over the running scene.
    BootyRewardTip::installOpener();
    OfflineRewardTip::installOpener();
    SpeedRewardQueryTip::installOpener();
    SpeedRewardTip::installOpener();
    LevelTip::installOpener();
    HandUpManager::setLevelUpShower([](const Json& records) {
        auto scene = platform::Director::getInstance().getRunningScene();
        if (!scene) return;
        scene->removeChildByName(kLevelUpName);
        auto layer = platform::ui::create<LevelUpLayer>(records, std::string(LevelUpLayer::kSweep));
        if (!layer) return;
        layer->setName(kLevelUpName);
        scene->addChild(layer, kLevelUpZ);
    });
    // The web promotion's gift code reward.
    GiftCodeTips::installOpener();
    // The reply to a player's mail.
    MainAns::installOpener();
    // The top-up rebate and the two adverts of the new players' gifts: no screen opens
    // them by name; their openers are the way in.
    ChargeRebateTips::installOpener();
    LocalAdTips1::installOpener();
    LocalAdTips2::installOpener();
    // The awake item dialogs.
    AwakeItemInfoTips::installOpener();
    AwakeItemDecompose::installOpener();
    AwakeItemCompose::installOpener();
    AwakeItemPreview::installOpener();
    AwakeItemMark::installOpener();
    // The campaign's box dialogs.
    BattleBoxReward::installOpener();
    TipBattleBoxReward::installOpener();
    LevelRewardTip::installOpener();
    // The sweep results of the campaign and elite barrier dialogs.
    SweepInfoTip::installOpener();
    // The dungeon level dialog.
    DungeonOverViewTip::installOpener();
    // The camp choice of the pirate boss and of the league.
    CorsairCampTip::installOpener();
    // The private chat, in the tip manager's holder layer.
    ChatDialog::installOpener();
    // The quick use or purchase of an energy item.
    EasyBuyItemTips::installOpener();
}
