// The title replies: each stores the `titleDB` it carries as the whole title list (the pets
// take the new bonuses at their next calculation); an activation also takes its item out
// of the bag. Each hands back nothing.
#include <nlohmann/json.hpp>

#include "managers/ItemManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "managers/TitleManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

SVR_REPLY_FAMILY(TitleReplies) {
    auto stored = [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
        if (g_titleManager) g_titleManager->setTitleData(reply::field(data, "titleDB"));
        reply::call(callback, Json(), code);
    };
    setHandler("s_UseTitleCbk", stored);
    setHandler("s_TakeOffTitleCbk", stored);
    setHandler("s_ActivationTitleCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        const auto item = JsonField::whole(reply::field(data, "itemId"));
        const int64_t count = JsonField::whole(reply::field(data, "itemCount")).value_or(0);
        if (item && count != 0 && g_itemManager) g_itemManager->updateMyItemCountByTypeID(*item, -count);
        if (g_titleManager) g_titleManager->setTitleData(reply::field(data, "titleDB"));
        reply::call(callback, Json(), code);
    });
}
