#include "managers/ReplyFields.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/ItemManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

namespace reply {

const platform::Json& field(const platform::Json& data, std::string_view name) {
    static const platform::Json kNone;
    const platform::Json* value = platform::JsonField::find(data, name);
    return value ? *value : kNone;
}

void spendDiamonds(const platform::Json& amount, int64_t reason) {
    const int64_t diamonds = platform::JsonField::whole(amount).value_or(0);
    if (g_selfModel && diamonds != 0) g_selfModel->addDiamond(-diamonds, texts::get(reason));
}

void spendGold(const platform::Json& amount, int64_t reason) {
    const int64_t gold = platform::JsonField::whole(amount).value_or(0);
    if (g_selfModel && gold != 0) g_selfModel->addGold(-gold, texts::get(reason));
}

void spendItem(const platform::Json& itemID, const platform::Json& count) {
    const auto id = platform::JsonField::whole(itemID);
    const int64_t n = platform::JsonField::whole(count).value_or(0);
    if (id && n != 0 && g_itemManager) g_itemManager->updateMyItemCountByTypeID(*id, -n);
}

void call(const SvrManager::Callback& callback, const platform::Json& result, const std::string& code) {
    if (callback) callback(result, code);
}

}  // namespace reply
