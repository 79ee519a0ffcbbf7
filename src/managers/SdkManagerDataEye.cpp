// Analytics reports. They are built in full and sent nowhere while `_isOpenDataEye` is
// off, which it always is: nothing in the game switches it on.
#include <nlohmann/json.hpp>

#include "launcher/Launcher.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/SdkManager.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

// Event labels carry the level as text: level 12 becomes "Lv.12".
std::string lv(int64_t level) { return "Lv." + std::to_string(level); }
std::string no(const std::string& id) { return "No." + id; }
// Yields 0 while there is no role model, so a report sent before then says level 0 and the event
// labels read "Lv.0".
int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// Writes an amount without needless decimals: 6.0 gives "6", and 6.5 goes through "6.500000" to
// "6.5".
std::string amountText(double amount) {
    // Whole amounts must leave here: the zero stripping below would stop at the decimal point and
    // turn 6.0 into "6.".
    if (amount == static_cast<double>(static_cast<int64_t>(amount))) return std::to_string(static_cast<int64_t>(amount));
    std::string text = std::to_string(amount);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

}  // namespace

// The campaign level put into reports as `levelId`; without a level manager it falls back to the
// first scene's id, so the field is never missing.
std::string SdkManager::levelText() const {
    return std::to_string(g_levelManager ? g_levelManager->getLastSceneID() : LevelManager::FIRST_SCENE_ID);
}

// The elite counterpart of `levelText`, with its own manager and its own first scene as fallback.
std::string SdkManager::eliteLevelText() const {
    return std::to_string(g_eliteManager ? g_eliteManager->getLastSceneID() : EliteManager::FIRST_SCENE_ID);
}

// Chooses the route for `dataEye`: true only on iOS with one of these two app versions. Android
// and other iOS versions go to the installed module. The match is on the exact text, so "1.0.10"
// does not count.
bool SdkManager::dataEyeToController() {
    if (!ios()) return false;
    const std::string version = getAppVersion();
    return version == "1.0.1" || version == "1.0.2";
}

// The one exit for nearly all reports. `method` is the name the app controller knows and
// `moduleMethod` the one the module knows; a report takes one route, never both. Desktops leave
// first, so even an installed module gets nothing there.
void SdkManager::dataEye(const std::string& method, const Json& keys, const std::string& moduleMethod) {
    if (!android() && !ios()) return;
    if (dataEyeToController()) {
        g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), method, keys);
        return;
    }
    // Without a module the report is dropped silently; it is not queued for a module installed
    // later.
    if (_dataEyeModule) _dataEyeModule(moduleMethod, keys);
}

void SdkManager::SDK_DataEye_login() {
    if (!_isOpenDataEye) return;
    // Server 12 named "X" is reported as "s12 X"; without a role model the text stays "s".
    std::string server = "s";
    if (g_selfModel) {
        auto [id, name] = g_selfModel->getSvrInfo();
        server += std::to_string(id) + " " + name;
    }
    dataEye("SDK_DataEye_login", {{"accountId", openId}, {"gameServer", server}, {"level", roleLevel()}}, "login");
    // The role report "enter" goes through `SDK_setRoleData`, not `dataEye`. Since it stands
    // behind the switch, this call sends none while analytics is off.
    SDK_setRoleData(2);
}

void SdkManager::SDK_DataEye_setStageBegin(const std::string& levelId) {
    if (!_isOpenDataEye) return;
    // The double braces matter: they build an object with one key, where a single pair of braces
    // around two texts would build a two-element array.
    dataEye("SDK_DataEye_setStageBegin", {{"level", levelId}}, "setStageBegin");
}

void SdkManager::SDK_DataEye_setStageWin(const std::string& levelId) {
    if (!_isOpenDataEye) return;
    dataEye("SDK_DataEye_setStageWin", {{"level", levelId}}, "setStageWin");
}

void SdkManager::SDK_DataEye_setStageFail(const std::string& levelId, const std::string& failPoint) {
    if (!_isOpenDataEye) return;
    dataEye("SDK_DataEye_setStageFail", {{"level", levelId}, {"failPoint", failPoint}}, "setStageFail");
}

void SdkManager::SDK_DataEye_setTaskBegin(int type, const std::string& taskId) {
    if (!_isOpenDataEye) return;
    dataEye("SDK_DataEye_setTaskBegin", {{"type", type}, {"taskId", taskId}}, "setTaskBegin");
}

void SdkManager::SDK_DataEye_setTaskComplete(const std::string& taskId) {
    if (!_isOpenDataEye) return;
    dataEye("SDK_DataEye_setTaskComplete", {{"taskId", taskId}}, "setTaskComplete");
}

void SdkManager::SDK_DataEye_setTaskFail(const std::string& taskId, const std::string& reason) {
    if (!_isOpenDataEye) return;
    dataEye("SDK_DataEye_setTaskFail", {{"reason", reason}, {"taskId", taskId}}, "setTaskFail");
}

void SdkManager::SDK_DataEye_buyPropsInLevel(const std::string& itemId, const std::string& itemType, int64_t count,
                                             int64_t price, const std::string& currencyType,
                                             const std::string& consumePoint) {
    if (!_isOpenDataEye) return;
    // Both purchase reports carry `levelId`, unlike those of `dataEyeTwice`, whose plain report
    // goes without it.
    Json keys = {{"itemId", itemId},          {"itemType", itemType},         {"itemCount", count},
                 {"virtualCurrency", price},  {"currencyType", currencyType}, {"consumePoint", consumePoint},
                 {"levelId", levelText()}};
    dataEye("SDK_DataEye_buyPropsInLevel", keys, "buyPropsInLevel");
    dataEye("SDK_DataEye_buyProps", keys, "buyProps");
}

void SdkManager::SDK_DataEye_getPropsInLevel(const std::string& itemId, const std::string& itemType, int64_t count,
                                             const std::string& reason) {
    if (!_isOpenDataEye) return;
    dataEyeTwice("getPropsInLevel", "getProps", {{"itemId", itemId}, {"itemType", itemType}, {"itemCount", count}, {"reason", reason}});
}

void SdkManager::SDK_DataEye_usedPropsInLevel(const std::string& itemId, const std::string& itemType, int64_t count,
                                              const std::string& reason) {
    if (!_isOpenDataEye) return;
    dataEyeTwice("usedPropsInLevel", "usedProps", {{"itemId", itemId}, {"itemType", itemType}, {"itemCount", count}, {"reason", reason}});
}

void SdkManager::SDK_DataEye_setCoinNum(int64_t amount, const std::string& name) {
    // The platform test is repeated here because this report bypasses `dataEye`, which would
    // otherwise make it.
    if (!_isOpenDataEye) return;
    // The balance has no app-controller method: it always goes to the SDK's own interface.
    if ((android() || ios()) && _dataEyeModule) _dataEyeModule("setCoinNum", {{"total", amount}, {"coinType", name}});
}

void SdkManager::SDK_DataEye_getCoinInLevel(int64_t gain, const std::string& name, int64_t left,
                                            const std::string& reason) {
    if (!_isOpenDataEye) return;
    dataEyeTwice("getCoinInLevel", "getCoinNum", {{"gain", gain}, {"left", left}, {"coinType", name}, {"reason", reason}});
}

void SdkManager::SDK_DataEye_usedCoinInLevel(int64_t used, const std::string& name, int64_t left,
                                             const std::string& reason) {
    if (!_isOpenDataEye) return;
    dataEyeTwice("usedCoinInLevel", "usedCoinNum", {{"lost", used}, {"left", left}, {"coinType", name}, {"reason", reason}});
}

// The ids come from the arguments, not from the members `orderId` and `productId`, which keep the
// last order.
void SdkManager::SDK_DataEye_paySuccessInLevel(const std::string& order, const std::string& product, double amount) {
    if (!_isOpenDataEye) return;
    Json keys = {{"orderID", order}, {"iapId", product}, {"currencyAmount", amount},
                 {"currencyType", "CNY"}, {"paymentType", "KAVU2"}};
    dataEye("SDK_DataEye_paySuccess", keys, "paySuccess");
    // The level goes into a copy, and only after the plain report has left without it. The order
    // is the reverse of `dataEyeTwice`, which sends the level report first.
    Json inLevel = keys;
    inLevel["levelId"] = levelText();
    dataEye("SDK_DataEye_paySuccessInLevel", inLevel, "paySuccessInLevel");
    SDK_setRoleData(4);
}

// Expects `keys` to be a JSON object. With "getPropsInLevel" and "getProps" it sends
// "SDK_DataEye_getPropsInLevel" with the level, then "SDK_DataEye_getProps" without; the module
// gets the names without the prefix.
void SdkManager::dataEyeTwice(const std::string& inLevel, const std::string& plain, const Json& keys) {
    Json withLevel = keys;
    withLevel["levelId"] = levelText();
    dataEye("SDK_DataEye_" + inLevel, withLevel, inLevel);
    dataEye("SDK_DataEye_" + plain, keys, plain);
}

// Takes `values` by value so that the id can be added without touching the caller's object; an
// "eventId" already in it would be overwritten.
void SdkManager::dataEyeEvent(const std::string& id, Json values) {
    values["eventId"] = id;
    dataEye("SDK_DataEye_onEvent", values, "onEvent");
}

// The Chinese keys are part of the report itself, so changing their wording changes the fields the
// receiver gets. The amount travels as a number and the last field as an empty text.
void SdkManager::dataEyePayEvent(const std::string& id, const std::string& payPoint, double amount) {
    dataEyeEvent(id, {{"玩家等级", lv(roleLevel())},
                      {"普通副本关卡ID", no(levelText())},
                      {"精英副本关卡ID", no(eliteLevelText())},
                      {"计费点ID", payPoint},
                      {"金额", amount},
                      {"充值时间", ""}});
}

void SdkManager::SDK_DataEye_onEventUserLevel(int64_t level) {
    if (!_isOpenDataEye) return;
    // The label uses the level passed in, not the role model's, so it does not depend on whether
    // the model has already been updated.
    dataEyeEvent("玩家等级 - 等级分布", {{"label", lv(level)}});
    SDK_setRoleData(3);
}

void SdkManager::SDK_DataEye_onEventUserLevelByFirstPay() {
    if (!_isOpenDataEye) return;
    dataEyeEvent("玩家等级 - 首次付费玩家", {{"label", lv(roleLevel())}});
}

void SdkManager::SDK_DataEye_onEventUserLevelBySecondPay() {
    if (!_isOpenDataEye) return;
    dataEyeEvent("玩家等级 - 二次付费玩家", {{"label", lv(roleLevel())}});
}

void SdkManager::SDK_DataEye_onEventMainStage(int64_t number) {
    if (!_isOpenDataEye) return;
    dataEyeEvent("关卡进度 - 普通副本分布", {{"label", no(std::to_string(number))}});
}

void SdkManager::SDK_DataEye_onEventEliteStage(int64_t number) {
    if (!_isOpenDataEye) return;
    dataEyeEvent("关卡进度 - 精英副本分布", {{"label", no(std::to_string(number))}});
}

void SdkManager::SDK_DataEye_onEventStageByFirstPay() {
    if (!_isOpenDataEye) return;
    dataEyeEvent("关卡进度 - 付费玩家", {{"普通副本关卡ID", no(levelText())}, {"精英副本关卡ID", no(eliteLevelText())}});
}

void SdkManager::SDK_DataEye_onEventFirstPay(const std::string& payPoint, double amount) {
    if (!_isOpenDataEye) return;
    dataEyePayEvent("首次付费", payPoint, amount);
}

void SdkManager::SDK_DataEye_onEventSecondPay(const std::string& payPoint, double amount) {
    if (!_isOpenDataEye) return;
    dataEyePayEvent("二次付费", payPoint, amount);
}

void SdkManager::SDK_DataEye_onEventPay(const std::string& payPoint, double amount) {
    if (!_isOpenDataEye) return;
    // Here the amount is part of the label text: pay point "A" with 6.5 gives "A：6.5元".
    dataEyeEvent("充值金额", {{"label", payPoint + "：" + amountText(amount) + "元"}});
}

// These three neither read the switch nor reach `dataEye`, so they stay without effect even with
// analytics on and a module installed.
void SdkManager::track(const std::string&, const Json&) {}
void SdkManager::trackPageBegin(const std::string&) {}
void SdkManager::trackPageEnd(const std::string&) {}
