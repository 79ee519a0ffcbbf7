/*
 * Activates, wears and takes off a role's titles. The constructor joins the title table with the
 * items that unlock titles, and requests only read that result, while ownership lives in the
 * role's state. Both entry points, the act table and answer(), meet in answerWith(), which finds
 * the title, drops expired records and hands the act an Asked holding references into the state.
 * An Asked is therefore good only for the call that built it.
 */
#include "devserver/TitleAnswers.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kTitleItemType = 16;
constexpr int64_t kPermanentGroup = 20;
constexpr int64_t kPermanentType = 3;

int64_t held(const Json& state, int64_t item) {
    const Json* bag = JsonField::find(state, "itemDB");
    return bag ? JsonField::wholeOr(*bag, std::to_string(item).c_str(), 0) : 0;
}

}  // namespace

TitleAnswers::TitleAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "callname.json"))
        if (auto id = JsonField::wholeAt(row, "id"))
            _titles[*id] = Title{JsonField::wholeOr(row, "group", 0), JsonField::wholeOr(row, "timeLength", 0), 0};
    // Runs after the title rows are loaded, because an item is attached only to a title already
    // known. The first matching item in table order wins, and later ones for the same title are
    // ignored.
    for (const Json& row : WorldFolder::readTable(configFolder + "item.json")) {
        if (JsonField::wholeOr(row, "itemType", 0) != kTitleItemType) continue;
        auto title = _titles.find(JsonField::wholeOr(row, "effect", 0));
        if (title != _titles.end() && title->second.item == 0) title->second.item = JsonField::wholeOr(row, "ID", 0);
    }
}

const std::map<std::string, TitleAnswers::Act>& TitleAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"activationTitle", &TitleAnswers::activate},
                                                    {"useTitle", &TitleAnswers::wear},
                                                    {"takeOffTitle", &TitleAnswers::takeOff}};
    return acts;
}

void TitleAnswers::registerActs(ActTable& table) const {
    // The table knows the acts by the "Title." prefix, while answer() takes the bare name. The
    // callback keeps `this`, so this object must outlive the table.
    for (const auto& [name, act] : acts())
        table.add("Title." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.context.now);
        });
}

Json& TitleAnswers::titles(Json& state, int64_t now) const {
    Json& extended = state[EXTENDED_BLOCK];
    if (!extended.is_object()) extended = Json::object();
    Json& list = extended[LIST];
    if (!list.is_object()) list = Json::object();
    // Expired keys are gathered first and erased afterwards, since erasing inside the loop would
    // invalidate its iterator. The end second itself counts as expired: with an end of 1000, the
    // title is gone at now = 1000. An end of 0 never expires.
    std::vector<std::string> ended;
    for (auto it = list.begin(); it != list.end(); ++it) {
        const int64_t end = JsonField::wholeOr(it.value(), "activation_time", 0);
        if (end > 0 && end <= now) ended.push_back(it.key());
    }
    for (const auto& key : ended) list.erase(key);
    return list;
}

Reply TitleAnswers::answer(const std::string& act, const Json& rawParams, Json& state, int64_t now) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return answerWith(found->second, rawParams, state, now);
}

Reply TitleAnswers::answerWith(Act act, const Json& rawParams, Json& state, int64_t now) const {
    const Json& params = ActParams::of(rawParams);
    const auto id = JsonField::wholeAt(params, "titleID");
    const auto title = id ? _titles.find(*id) : _titles.end();
    if (title == _titles.end()) return Reply::error("title_not_exist");
    // The sweep comes before the record is looked up, so a title that has just run out counts as
    // not owned and can be activated again.
    Json& list = titles(state, now);
    const std::string key = std::to_string(*id);
    Asked asked{*id, title->second, list, key, list.contains(key) ? &list[key] : nullptr};
    return (this->*act)(asked, state, now);
}

Reply TitleAnswers::activate(Asked& asked, Json& state, int64_t now) const {
    const Title& title = asked.title;
    if (title.item == 0) return Reply::error("title_not_exist");
    if (asked.record) return Reply::error("title_owned");
    if (held(state, title.item) < 1) return Reply::error("item_not_enough");
    // The item is spent only once every refusal is behind, so a refused activation costs nothing.
    RoleLedger::credit(state, title.item, -1);
    // With now = 1000, a length of 86400 stores the end 87400. A length of 0 stores 0, and the
    // type is then 3 for group 20 but 1 for other groups.
    const int64_t length = title.timeLength;
    const bool permanent = length == 0 && title.group == kPermanentGroup;
    asked.list[asked.key] = {{"title_id", asked.id},
                             {"state", 2},
                             {"effect", 1},
                             {"activation_time", length > 0 ? now + length : 0},
                             {"type", permanent ? kPermanentType : 1}};
    return Reply::success(Json{{LIST, asked.list}, {"itemId", title.item}, {"itemCount", 1}});
}

Reply TitleAnswers::wear(Asked& asked, Json&, int64_t) const {
    if (!asked.record) return Reply::error("title_not_owned");
    if (JsonField::wholeOr(*asked.record, "state", 0) == 1) return Reply::error("title_worn");
    // Must run before the asked title is marked worn, or it would set that one back to owned as
    // well.
    for (auto& other : asked.list)
        if (JsonField::wholeOr(other, "state", 0) == 1) other["state"] = 2;
    asked.list[asked.key]["state"] = 1;
    return Reply::success(Json{{LIST, asked.list}});
}

Reply TitleAnswers::takeOff(Asked& asked, Json&, int64_t) const {
    // The null test comes first, so the record is read only for an owned title.
    if (!asked.record || JsonField::wholeOr(*asked.record, "state", 0) != 1) return Reply::error("title_not_worn");
    (*asked.record)["state"] = 2;
    return Reply::success(Json{{LIST, asked.list}});
}

namespace {

const ActModules::Module registered("TitleAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<TitleAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
