#pragma once
// The local world's titles, on the role's one title list: the `titleDB` of its extended
// information, an object of records keyed by title id:
//   {title_id, state (1 worn, 2 owned), effect (1: its bonus counts), activation_time (the
//    server time it runs out at, 0 for none), type (3 for a group-20 title without end)}
// At most one record is worn. A title whose time has come is gone before every act.
//
//   "Title.activationTitle" {titleID} -> {titleDB, itemId, itemCount}: spends one of the
//       title's item (type 16 whose `effect` is the title) and adds the record, owned, its
//       end `timeLength` seconds on (none for 0)
//   "Title.useTitle" {titleID} -> {titleDB}: wears an owned title; the one worn before is
//       owned again
//   "Title.takeOffTitle" {titleID} -> {titleDB}: the worn title is owned again
//
// Refused, changing nothing: a title without a `callname` row (or, to activate, without an
// item): "title_not_exist"; activating a title held: "title_owned"; without its item:
// "item_not_enough"; wearing a title not held: "title_not_owned"; wearing the worn one:
// "title_worn"; taking off one not worn: "title_not_worn".
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class TitleAnswers {
public:
    static constexpr const char* EXTENDED_BLOCK = "roleInfoEx";
    static constexpr const char* LIST = "titleDB";

    explicit TitleAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now) const;

private:
    struct Title {
        int64_t group = 0;
        int64_t timeLength = 0;
        int64_t item = 0;  // 0 without an activation item
    };
    platform::Json& titles(platform::Json& state, int64_t now) const;

    // The title a request asks about, and the role's record of it (null: not owned).
    struct Asked {
        int64_t id;
        const Title& title;
        platform::Json& list;
        std::string key;
        platform::Json* record;
    };
    using Act = Reply (TitleAnswers::*)(Asked& asked, platform::Json& state, int64_t now) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state, int64_t now) const;
    Reply activate(Asked& asked, platform::Json& state, int64_t now) const;
    Reply wear(Asked& asked, platform::Json& state, int64_t now) const;
    Reply takeOff(Asked& asked, platform::Json& state, int64_t now) const;
    std::map<int64_t, Title> _titles;
};

}  // namespace devserver
