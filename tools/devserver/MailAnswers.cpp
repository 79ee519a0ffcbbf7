/*
 * Answers the mail and note requests from the role's stored state. Requests arrive either through
 * the table that registerActs fills or by name through answer, and both unwrap the parameters with
 * ActParams::of before the same three handlers run. Reading the mail builds completed copies and
 * leaves the stored mails as they are, while readMail edits the stored mail in place and passes
 * its attachment to RoleLedger.
 */
#include "devserver/MailAnswers.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr const char* kLists[] = {"sysMailText", "roleMail", "sysMailReward"};

// Repairs the block on the way in: after the first call all three lists exist as arrays, so later
// calls on the same state insert nothing and references into the lists stay valid.
Json& mailBlock(Json& state) {
    Json& db = state[MailAnswers::BLOCK];
    if (!db.is_object()) db = Json::object();
    for (const char* list : kLists)
        if (!db[list].is_array()) db[list] = Json::array();
    return db;
}

// A mail as the client reads it: the stored fields, and those it lacks answered empty.
Json answered(const Json& mail, bool fromPlayer) {
    Json shown = mail.is_object() ? mail : Json::object();
    const Json defaults = fromPlayer ? Json{{"mailID", 0},  {"isRead", 0},           {"text", ""},
                                            {"postTime", 0}, {"mType", 1},            {"params", Json::array()},
                                            {"senderID", 0}, {"senderName", ""}}
                                     : Json{{"mailID", 0}, {"isRead", 0}, {"text", ""}, {"postTime", 0}};
    // Only absent fields are filled. A stored field keeps its value whatever its type, and extra
    // fields such as dropData pass through.
    for (const auto& [field, empty] : defaults.items())
        if (!shown.contains(field)) shown[field] = empty;
    return shown;
}

}  // namespace

void MailAnswers::registerActs(ActTable& table) {
    table.add("AwardCenter.getMailData", [](ActCall& call) {
        return getMailData(ActParams::of(call.params), call.state);
    });
    table.add("AwardCenter.readMail", [](ActCall& call) { return readMail(ActParams::of(call.params), call.state); });
    table.add("Chat.postNote", [](ActCall& call) { return postNote(ActParams::of(call.params), call.state); });
}

Reply MailAnswers::answer(const std::string& act, const Json& rawParams, Json& state) {
    static const std::map<std::string, Reply (*)(const Json&, Json&)> acts = {
        {"getMailData", &MailAnswers::getMailData},
        {"readMail", &MailAnswers::readMail},
        {"postNote", &MailAnswers::postNote}};
    auto found = acts.find(act);
    if (found == acts.end()) return Reply::error("common_act_unknown");
    return found->second(ActParams::of(rawParams), state);
}

Reply MailAnswers::getMailData(const Json&, Json& state) {
    Json lists = Json::object();
    for (const char* list : kLists) {
        Json& shown = lists[list] = Json::array();
        // The view makes this a comparison of text; comparing the two char pointers would compare
        // addresses.
        const bool fromPlayers = std::string_view(list) == "roleMail";
        for (const Json& mail : mailBlock(state)[list]) shown.push_back(answered(mail, fromPlayers));
    }
    return Reply::success(lists);
}

Reply MailAnswers::readMail(const Json& params, Json& state) {
    const auto id = JsonField::wholeAt(params, "mailID");
    // Points into the stored list, so the edits below reach the state. The first match in kLists
    // order wins when two lists share an id.
    Json* found = nullptr;
    for (const char* list : kLists)
        for (Json& mail : mailBlock(state)[list])
            if (!found && id && JsonField::wholeAt(mail, "mailID") == id) found = &mail;
    if (!found) return Reply::error("mail_not_exist");
    (*found)["isRead"] = 1;
    // Copied before the erase, because the drops are still needed for the credit and the reply.
    // With the field gone, a second read finds no drops and answers {}, so nothing is credited
    // twice.
    Json drops = found->value("dropData", Json::array());
    found->erase("dropData");
    if (!drops.is_array() || drops.empty()) return Reply::success(Json::object());
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"dropData", drops}});
}

Reply MailAnswers::postNote(const Json& params, Json& state) {
    const std::string text = JsonField::textOr(params, "text", "");
    const auto to = JsonField::wholeAt(params, "recipientID");
    const Json* role = JsonField::find(state, "roleDB");
    // Without a stored role id this stays empty and equals no recipient.
    const auto self = role ? JsonField::wholeAt(*role, "roleID") : std::nullopt;
    // The limit counts bytes, so 300 allows 100 characters of three UTF-8 bytes each. Text made
    // only of spaces counts as empty.
    if (text.find_first_not_of(' ') == std::string::npos || text.size() > kMaxNoteBytes || !to || *to <= 0 ||
        to == self)
        return Reply::error("common_game_praram");
    return Reply::success(Json::object());
}

namespace {

const ActModules::Module registered("MailAnswers", [](ActModules&, ActTable& table) {
    MailAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
