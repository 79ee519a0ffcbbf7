// Payment: handing an order to the channel's payment and asking the game server whether
// counted payments were credited.
#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "launcher/Launcher.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

bool SdkManager::Bill::hasEmptyField() const {
    for (const std::string* field : {&userId, &session, &pf, &pfKey, &orderId, &pay_token, &tp})
        if (field->empty()) return true;
    return false;
}

std::string SdkManager::textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number()) {
        if (auto whole = JsonField::whole(value)) return std::to_string(*whole);
        return value.dump();
    }
    return {};
}

Json SdkManager::roleFields() {
    Json fields = {{"roleId", ""}, {"roleName", ""}, {"roleLevel", ""}, {"serverId", ""}, {"serverName", ""},
                   {"vipLevel", ""}, {"diamondValue", ""}, {"registerTime", ""}};
    if (!g_selfModel) return fields;
    const Json& role = g_selfModel->getRoleVo();
    if (const Json* id = JsonField::find(role, "roleID")) fields["roleId"] = textOf(*id);
    if (const Json* name = JsonField::find(role, "roleName")) fields["roleName"] = textOf(*name);
    if (const Json* time = JsonField::find(role, "registerTime")) fields["registerTime"] = textOf(*time);
    fields["roleLevel"] = std::to_string(g_selfModel->getLevel());
    fields["vipLevel"] = std::to_string(g_selfModel->getMyVipLevel());
    fields["diamondValue"] = std::to_string(g_selfModel->getDiamond());
    auto [serverId, serverName] = g_selfModel->getSvrInfo();
    fields["serverId"] = std::to_string(serverId);
    fields["serverName"] = serverName;
    return fields;
}

void SdkManager::payByJson(Callback onPaid, Json order) {
    if (!order.is_object()) order = Json::object();
    auto kept = [&order](const char* key) -> std::optional<std::string> {
        const Json* value = JsonField::find(order, key);
        if (!value || value->is_null()) return std::nullopt;
        return textOf(*value);
    };
    payCost = kept("productCost");
    orderId = kept("orderID");
    productId = kept("productId");
    Json role = roleFields();
    order["roleId"] = role["roleId"];
    order["roleName"] = role["roleName"];
    order["roleLevel"] = role["roleLevel"];
    order["serverId"] = role["serverId"];
    order["serverName"] = role["serverName"];
    order["roleVipLevel"] = role["vipLevel"];
    const std::string content = order.dump();

    if (android()) {
        int handle = g_launcher->androidBridge->bridge().registerCallback(std::move(onPaid));
        g_launcher->androidBridge->callStaticMethod(mainClass(), "SDK_Pay", Json::array({handle, content}),
                                                    "(ILjava/lang/String;)V");
    } else if (ios()) {
        if (g_http) g_http->_showMask();
        int handle = g_launcher->iosBridge->bridge().registerCallback(std::move(onPaid));
        auto r = g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), "SDK_pay",
                                                         Json{{"cbkFunc", handle}, {"content", content}});
        // No payment runs, so no result will come to take the mask back.
        if (!r.ok() && g_http) g_http->_hideMask();
    }
}

void SdkManager::onPayFinished(const std::string& result) {
    if (ios() && g_http) g_http->_hideMask();
    Json parsed = platform::JsonReader::parse(result, "sdk: a payment result").value_or(Json());
    // Only a payment that happened is waited for: counting a cancelled or failed one
    // would keep the bill check asking the server about an order that was never paid.
    if (result != "1" && !parsed.is_object()) {
        platform::Log::info("sdk: the payment did not complete");
        return;
    }
    Bill given;
    if (getChannel() == BILL_CHANNEL && parsed.is_object()) {
        given.userId = JsonField::textOr(parsed, "userId", "");
        given.session = JsonField::textOr(parsed, "session", "");
        given.pf = JsonField::textOr(parsed, "pf", "");
        given.pfKey = JsonField::textOr(parsed, "pfKey", "");
        given.orderId = JsonField::textOr(parsed, "orderId", "");
        given.pay_token = JsonField::textOr(parsed, "pay_token", "");
        if (const Json* tp = JsonField::find(parsed, "tp")) given.tp = textOf(*tp);
    }
    ++orderCount;
    checkBill(given);
}

void SdkManager::checkBill() { sendBillCheck(nullptr, true); }

void SdkManager::checkBill(const Bill& given) { sendBillCheck(&given, false); }

void SdkManager::sendBillCheck(const Bill* given, bool background) {
    if (orderCount <= 0 || !g_svrManager) return;
    SvrManager::SendOptions options;
    if (getChannel() != BILL_CHANNEL) {
        Json params = {{"purchaseId", ""}, {"purchaseToken", ""}, {"amount", payCost.value_or("")}};
        if (given) {
            params["userID"] = given->userId;
            params["orderId"] = given->orderId;
            params["tradeID"] = given->orderId;
        }
        options.showMask = false;
        g_svrManager->s_httpRequest("PayGetPayResult", {}, params, options);
        return;
    }
    if (given) bill = *given;
    const Bill* toSend = given ? given : (bill ? &*bill : nullptr);
    // A bill with an empty field names no payment the server could find: sending it
    // every 5 s would only ask again and again about nothing.
    if (!toSend || toSend->hasEmptyField()) return;
    Json params = {{"userId", toSend->userId}, {"session", toSend->session}, {"pf", toSend->pf},
                   {"pfKey", toSend->pfKey},   {"orderId", toSend->orderId}, {"pay_token", toSend->pay_token},
                   {"tp", toSend->tp}};
    // The timer's check runs behind whatever the player does: a mask every 5 s would
    // block the screen for as long as the payment stays uncredited.
    options.showMask = !background;
    g_svrManager->s_httpRequest("QQPayGetPayResult", {}, params, options);
}

void SdkManager::onPayResult(int64_t orderCnt) {
    if (orderCnt > 0) {
        orderCount -= orderCnt;
        _emptyPayResults = 0;
        return;
    }
    if (++_emptyPayResults > MAX_EMPTY_PAY_RESULTS) {
        _emptyPayResults = 0;
        --orderCount;
    }
}

std::optional<double> SdkManager::getPayAmount() const {
    if (!payCost) return std::nullopt;
    auto cost = JsonField::numberFromText(*payCost);
    if (!cost) return std::nullopt;
    return *cost / 100;
}
