// The mail replies. The mail lists are stored only by "GetMailData" (its whole reply);
// reading a mail marks it read in every list and shows its drops, when it carries any, in
// the reward dialog; a sent note stores nothing. Each hands back nothing.
#include <nlohmann/json.hpp>

#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

SVR_REPLY_FAMILY(MailReplies) {
    setHandler("s_GetMailDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        if (g_selfModel) g_selfModel->setMailData(data.is_object() ? data : Json::object());
        reply::call(callback, Json(), code);
    });

    setHandler("s_ReadMailCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                       const Json& params, const Json&) {
        if (auto mailID = JsonField::whole(reply::field(params, "mailID")); mailID && g_selfModel)
            g_selfModel->setRead(*mailID);
        const Json& drops = reply::field(data, "dropData");
        if ((drops.is_array() || drops.is_object()) && !drops.empty()) dealWithDropDataList(drops);
        reply::call(callback, Json(), code);
    });

    setHandler("s_PostNoteCbk", [](const std::string& code, const Json&, const Callback& callback, const Json&,
                                   const Json&) { reply::call(callback, Json(), code); });
}
