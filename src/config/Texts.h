#pragma once
// The one lookup of an interface text by id, for code that shows a text of the tables.
//
//     label->setString(texts::get(kTitleText));
//
// Before the configuration store exists (early start-up, tests without tables) every id
// reads as "", as a text without a row does.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/TextFormat.h"
#include "platform/core/Json.h"

namespace texts {

// The text `id` of the store's text tables; "" when the store is not there or has no row.
std::string get(int64_t id);
// The same, formatted with `args`.
std::string get(int64_t id, const std::vector<TextArg>& args);
template <class... A>
    requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, std::vector<TextArg>> || ...))
std::string get(int64_t id, A&&... args) {
    return get(id, std::vector<TextArg>{TextFormat::toArg(std::forward<A>(args))...});
}

// What parts the items of a list within one line (", " in the English tables).
inline constexpr int64_t kTextListSeparator = 100040;
// The items joined by that separator, in order.
std::string joinList(const std::vector<std::string>& items);

// The words of a table's name field: the loader has put them in place of the text id; an
// id still there (a number, or digits) is looked up.
std::string name(const platform::Json& title);

}  // namespace texts
