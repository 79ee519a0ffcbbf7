#pragma once
// The paths the local game world serves, in one place. The client learns its addresses
// from the world itself (the version file's `url`, the world information, the server
// list), so these are the only spellings of them.
#include <string_view>

namespace devserver {

struct DevServerRoutes {
    // World information; the version file's `url` is this path followed by "?", and the
    // client appends ver, platform, channel, getChannelStr and systemName.
    static constexpr std::string_view WORLD_INFO = "/worldinfo";
    // The folder of the update service: the per-platform version file and the patches.
    static constexpr std::string_view UPDATE_DIR = "/update/";
    static constexpr std::string_view VERSION_FILE = "gameVer.json";
    // The server list (the world information's `worldInfo`).
    static constexpr std::string_view SERVER_LIST = "/serverlist";
    // The notice page of the server list.
    static constexpr std::string_view NOTICE = "/notice";
    // Game and account requests go to "/<dir>.php" of a server-list entry; these are the
    // folders of the built-in list.
    static constexpr std::string_view GAME_DIR = "game";
    static constexpr std::string_view ACCOUNT_DIR = "account";
    static constexpr std::string_view SCRIPT_SUFFIX = ".php";
    // The chat WebSocket, on the chat port.
    static constexpr std::string_view CHAT = "/chat";
};

}  // namespace devserver
