#pragma once
// Reading the configuration files under "config/": each file is read through the search
// paths (an update folder and channel overrides come first), its digest is tested
// against `confgMd5`, and its rows become a table (keyed or list, see ConfigTable).
// String fields of a table may hold ids of configuration texts, one or several joined by
// "+"; the loader replaces them by the texts of "config/ConfigTextNode.json", the
// configuration text table, which is read on first use.
//
// The digest never stops a load: a changed file is used as read and only sets the flag.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ConfigTable.h"
#include "engine/TextFormat.h"
#include "platform/core/Json.h"

class ConfigLoader {
public:
    static constexpr const char* CONFIG_TEXT_FILE = "config/ConfigTextNode.json";

    // The decoded file, or nothing when the file is missing or not valid JSON; tests the
    // digest either way (a missing file reads as empty text).
    static std::optional<platform::Json> loadJsonFromFile(const std::string& path);

    // The table of the file. `key` names the key field; without one the first of "id",
    // "ID", "Id" that the first row has is the key, and with none of them the table is a
    // list. With `splitText` the text fields (the fields whose value in the first row is
    // a text) of every row are resolved with splitConfigText. A file whose top level is
    // not a non-empty array is kept as decoded. Nothing when nothing was decoded.
    // Afterwards the first element of every force field of every row is protected (SN).
    static std::optional<ConfigTable> loadJsonConfig(const std::string& path,
                                                     const std::optional<std::string>& key = std::nullopt,
                                                     bool splitText = true);

    // One value with its configuration text ids resolved: the value (a number is read as
    // its text) is split at every "+"; the texts of the pieces that read as numbers and
    // have a configuration text are joined. When no piece gives a text, the value comes
    // back unchanged.
    static platform::Json splitConfigText(const platform::Json& value);
    // The same resolution in place: a value that gives no text is left as it is.
    static void resolveConfigText(platform::Json& value);
    // The joined texts of the pieces of `text`; nothing when no piece gives a text.
    static std::optional<std::string> splitConfigTextOf(std::string_view text);

    // The configuration text of `id` with every written "\n" turned into a line break,
    // formatted with `args` when there are any; nothing when the id has no row.
    static std::optional<std::string> getConfigTextByID(double id, const std::vector<TextArg>& args = {});
    template <class... A>
        requires(sizeof...(A) > 0 && !(std::is_same_v<std::remove_cvref_t<A>, std::vector<TextArg>> || ...))
    static std::optional<std::string> getConfigTextByID(double id, A&&... args) {
        return getConfigTextByID(id, std::vector<TextArg>{TextFormat::toArg(std::forward<A>(args))...});
    }

    // Resolves every string at every depth of a table received from the server, in place.
    static void ChangeTextID(platform::Json& table);

    // The configuration text table; null until the first configuration text lookup.
    static const ConfigTable* configTextNode();
    // Whether the configuration text table has been read (found or not) since the last reset.
    static bool configTextsRead();
    // Forgets the configuration text table (a restart of the game reads it afresh).
    static void resetConfigTextNode();

    // The key under which the digest of `path` is looked up: the channel override
    // "mo/<platform>/<channel>/<path>" when that file exists, else "mo/<platform>/<path>"
    // when that exists, else `path`. An empty platform name has no overrides.
    static std::string digestKey(const std::string& path);

    // "\n" written as two characters becomes a line break.
    static std::string expandLineBreaks(std::string text);
};
