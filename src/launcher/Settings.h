#pragma once
// Values that a build carries as defaults and an operator may replace at run time: the
// request-signing key, the key of the local save file and the game server's time zone.
// A value is, in this order,
// the environment variable PETCLIENT_<NAME>, the text under NAME in the settings file
// "settings.json" (a JSON object) of the writable folder, or the build default.
//
// The two keys are secrets: nothing here or in its callers writes them to the log. A
// value that does not have the form its use needs is refused with a log line (naming
// the setting and where it came from, never the value) and the build default is used.
#include <string>
#include <string_view>

#ifndef PETCLIENT_DEFAULT_GAME_KEY
#define PETCLIENT_DEFAULT_GAME_KEY "0123456789ABCDEF0123456789ABCDEF"
#endif
#ifndef PETCLIENT_DEFAULT_SERVER_UTC_OFFSET
#define PETCLIENT_DEFAULT_SERVER_UTC_OFFSET "8"
#endif
#ifndef PETCLIENT_DEFAULT_SAVE_FILE_KEY
#define PETCLIENT_DEFAULT_SAVE_FILE_KEY "pk"
#endif

class Settings {
public:
    static constexpr std::string_view FILE_NAME = "settings.json";
    static constexpr std::string_view ENV_PREFIX = "PETCLIENT_";

    // The request-signing key: 32 hexadecimal digits with upper-case letters; it must
    // equal the game server's key.
    static std::string gameKey();
    // The key of the local save file (its cipher key and the store's secret): two
    // lower-case ASCII letters. A save file can only be read with the key it was written
    // with, so the value stays the same across versions of the client.
    static std::string saveFileKey();
    // The game server's time zone, SERVER_UTC_OFFSET: hours east of UTC (-12 to 14, a
    // fraction allowed). The hours that the server's timed rules name are read in it,
    // whatever zone the device is set to.
    static double serverUtcOffset();

    // The value of the setting `name` by the order above, or `buildDefault` when no
    // source gives a text that `valid` accepts. Read afresh on every call; callers keep
    // what they read at start.
    static std::string get(std::string_view name, std::string_view buildDefault,
                           bool (*valid)(std::string_view) = nullptr);

    static bool isGameKey(std::string_view value);
    static bool isSaveFileKey(std::string_view value);
    static bool isUtcOffset(std::string_view value);
};
