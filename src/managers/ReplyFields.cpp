/*
 * Reads values out of server replies and books them on the player model, the item manager or the
 * configuration store. Amounts are first converted to whole numbers, and one that cannot be read
 * counts as 0 and books nothing. The currency and item helpers do nothing while the manager they
 * book on is absent. Object-shaped counts pass through forEachCount, which bookItems builds on.
 */
#include "managers/ReplyFields.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ItemManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

namespace reply {

const platform::Json& field(const platform::Json& data, std::string_view name) {
    // One shared null with static lifetime lets the function return a reference in both cases.
    // When the member exists the reference points into `data`, so `data` must outlive its use.
    static const platform::Json kNone;
    const platform::Json* value = platform::JsonField::find(data, name);
    return value ? *value : kNone;
}

void spendDiamonds(const platform::Json& amount, int64_t reason) {
    const int64_t diamonds = platform::JsonField::whole(amount).value_or(0);
    // Spending is a negative addition: an amount of 50 reaches the model as -50, with the reason's
    // text.
    if (g_selfModel && diamonds != 0) g_selfModel->addDiamond(-diamonds, texts::get(reason));
}

void spendGold(const platform::Json& amount, int64_t reason) {
    const int64_t gold = platform::JsonField::whole(amount).value_or(0);
    if (g_selfModel && gold != 0) g_selfModel->addGold(-gold, texts::get(reason));
}

void earnDiamonds(const platform::Json& amount, int64_t reason) {
    const int64_t diamonds = platform::JsonField::whole(amount).value_or(0);
    if (g_selfModel && diamonds != 0) g_selfModel->addDiamond(diamonds, texts::get(reason));
}

void earnGold(const platform::Json& amount, int64_t reason) {
    const int64_t gold = platform::JsonField::whole(amount).value_or(0);
    if (g_selfModel && gold != 0) g_selfModel->addGold(gold, texts::get(reason));
}

void earnHp(const platform::Json& amount, int64_t reason) {
    const int64_t hp = platform::JsonField::whole(amount).value_or(0);
    if (g_selfModel && hp != 0) g_selfModel->addHp(hp, texts::get(reason));
}

void spendItem(const platform::Json& itemID, const platform::Json& count) {
    const auto id = platform::JsonField::whole(itemID);
    const int64_t n = platform::JsonField::whole(count).value_or(0);
    // An unreadable id stops the booking, while an unreadable count has already become 0 and stops
    // it too.
    if (id && n != 0 && g_itemManager) g_itemManager->updateMyItemCountByTypeID(*id, -n);
}

void forEachCount(const platform::Json& counts, const std::function<void(int64_t id, int64_t count)>& visit) {
    if (!counts.is_object()) return;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // JSON object keys are text, so the id is parsed from the key, whereas the count is read
        // from the value.
        const auto id = platform::JsonField::wholeFromText(it.key());
        const auto count = platform::JsonField::whole(it.value());
        if (id && count) visit(*id, *count);
        else platform::Log::warning("svr: count entry {} = {} is no whole number", it.key(), it.value().dump());
    }
}

void bookItems(const platform::Json& counts, int sign, int64_t reason) {
    if (!g_clientDB) return;
    const std::string why = texts::get(reason);
    // With `sign` -1 an entry of "12" to 3 books -3 on type 12. Entries that cannot be read are
    // logged and skipped, and the rest are still booked.
    forEachCount(counts, [&](int64_t id, int64_t n) {
        g_clientDB->updateItem(platform::Json(id), platform::Json(sign * n), platform::Json(), why);
    });
}

void call(const SvrManager::Callback& callback, const platform::Json& result, const std::string& code) {
    if (callback) callback(result, code);
}

}  // namespace reply
