/*
 * Fetches interface texts from the configuration store; list joining and name reading go through
 * the same plain lookup.
 */
#include "config/Texts.h"

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"

namespace texts {

std::string get(int64_t id) { return g_clientDB ? g_clientDB->getTextByID(id) : std::string(); }

std::string get(int64_t id, const std::vector<TextArg>& args) {
    return g_clientDB ? g_clientDB->getTextByID(id, args) : std::string();
}

std::string joinList(const std::vector<std::string>& items) {
    const std::string separator = get(kTextListSeparator);
    std::string line;
    // The separator goes before each item but the first: "a", "b", "c" with ", " give "a, b, c",
    // and an empty list gives "".
    for (size_t i = 0; i < items.size(); ++i) line += (i > 0 ? separator : "") + items[i];
    return line;
}

std::string name(const platform::Json& title) {
    if (title.is_string()) {
        const std::string& words = title.get_ref<const std::string&>();
        const auto id = platform::JsonField::wholeFromText(words);
        // Words that do not read as a whole number are the name already.
        return id ? get(*id) : words;
    }
    const auto id = platform::JsonField::whole(title);
    return id ? get(*id) : std::string();
}

}  // namespace texts
