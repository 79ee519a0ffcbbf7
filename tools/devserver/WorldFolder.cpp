/*
 * Serves canned replies from a folder on disk and builds fixed ones for a world without it. file
 * and json turn a name into a path under the folder, actFile and actJson let lookAct choose
 * between two names, and both ways end in look. look compares the file's present stamp with the
 * one in the shared cache and, when they differ, reads, substitutes and parses anew, so text and
 * JSON come from one reading. readTable and patchPath stand outside the cache, and the default
 * builders touch no file.
 */
#include "devserver/WorldFolder.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/DevServerRoutes.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Goes on behind the inserted text: if that text held the pattern itself, searching again
        // from the same place would never end.
        pos += to.size();
    }
}

}  // namespace

std::string WorldFolder::Addresses::base() const { return "http://" + host + ":" + std::to_string(port); }

std::string WorldFolder::Addresses::chat() const {
    return "ws://" + host + ":" + std::to_string(chatPort) + std::string(DevServerRoutes::CHAT);
}

WorldFolder::WorldFolder(std::string dir) : _dir(std::move(dir)) {
    // The other methods append names straight to _dir, so it ends in a slash: "world" becomes
    // "world/". An empty one stays empty, as isSet takes that for no folder.
    if (!_dir.empty() && _dir.back() != '/') _dir.push_back('/');
}

bool WorldFolder::isPlainFileName(std::string_view name) {
    // Barring a leading dot shuts out "." and "..", and the character test below shuts out
    // slashes, so a name that passes is a single path component.
    if (name.empty() || name.front() == '.' || name.size() > 200) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string WorldFolder::substitute(std::string text, const Addresses& addresses) {
    replaceAll(text, "{{base}}", addresses.base());
    replaceAll(text, "{{host}}", addresses.host);
    replaceAll(text, "{{port}}", std::to_string(addresses.port));
    replaceAll(text, "{{chat}}", addresses.chat());
    return text;
}

std::shared_ptr<const WorldFolder::Kept> WorldFolder::look(const std::string& path, const Addresses& addresses) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    // The stamp is taken before the reading. A file that changes in between is kept under its
    // older stamp, so the next look finds a difference and reads it again.
    const Stamp stamp = {static_cast<int64_t>(st.st_ino),      static_cast<int64_t>(st.st_size),
                         static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec),
                         static_cast<int64_t>(st.st_ctim.tv_sec), static_cast<int64_t>(st.st_ctim.tv_nsec)};
    {
        std::lock_guard lock(_cache->mutex);
        auto it = _cache->files.find(path);
        // The kept text has the ports written into it, so an unchanged file is not enough: a
        // server on another port needs its own substitution.
        if (it != _cache->files.end() && it->second->stamp == stamp && it->second->port == addresses.port &&
            it->second->chatPort == addresses.chatPort)
            return it->second;
    }
    // Reading and parsing run without the lock, so a long file holds up no look at another. Two
    // threads may then read the same file at once; the later result stays in the map, and a holder
    // of the earlier one keeps it through its shared pointer.
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream out;
    out << in.rdbuf();
    auto kept = std::make_shared<Kept>();
    kept->stamp = stamp;
    kept->port = addresses.port;
    kept->chatPort = addresses.chatPort;
    kept->text = substitute(out.str(), addresses);
    kept->json = std::make_shared<const platform::Json>(platform::Json::parse(kept->text, nullptr, false));
    std::lock_guard lock(_cache->mutex);
    _cache->files[path] = kept;
    return kept;
}

platform::Json WorldFolder::readTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    platform::Json table = platform::Json::parse(text.str(), nullptr, false);
    // A missing file gives empty text, which parses to a discarded value, so it ends here just
    // like a file that holds an object.
    if (!table.is_array()) platform::Log::warning("devserver: cannot read the table {}", path);
    return table.is_array() ? table : platform::Json::array();
}

std::optional<std::string> WorldFolder::file(std::string_view name, const Addresses& addresses) const {
    if (!isSet() || !isPlainFileName(name)) return std::nullopt;
    auto kept = look(_dir + std::string(name), addresses);
    if (!kept) return std::nullopt;
    return kept->text;
}

std::shared_ptr<const platform::Json> WorldFolder::json(std::string_view name, const Addresses& addresses) const {
    if (!isSet() || !isPlainFileName(name)) return nullptr;
    auto kept = look(_dir + std::string(name), addresses);
    return kept ? kept->json : nullptr;
}

std::shared_ptr<const WorldFolder::Kept> WorldFolder::lookAct(std::string_view mod, std::string_view act,
                                                              const Addresses& addresses) const {
    // A bad act refuses the request, while a bad or empty mod merely skips the first name. Mod
    // "Wonder" and act "wondershop" try acts/Wonder.wondershop.json, then acts/wondershop.json.
    if (!isSet() || !isPlainFileName(act)) return nullptr;
    std::string path = _dir + "acts/";
    if (!mod.empty() && isPlainFileName(mod))
        if (auto kept = look(path + std::string(mod) + "." + std::string(act) + ".json", addresses)) return kept;
    return look(path + std::string(act) + ".json", addresses);
}

std::optional<std::string> WorldFolder::actFile(std::string_view mod, std::string_view act,
                                                const Addresses& addresses) const {
    auto kept = lookAct(mod, act, addresses);
    if (!kept) return std::nullopt;
    return kept->text;
}

std::shared_ptr<const platform::Json> WorldFolder::actJson(std::string_view mod, std::string_view act,
                                                           const Addresses& addresses) const {
    auto kept = lookAct(mod, act, addresses);
    return kept ? kept->json : nullptr;
}

std::optional<std::string> WorldFolder::patchPath(std::string_view name) const {
    if (!isSet() || !isPlainFileName(name)) return std::nullopt;
    std::string path = _dir + "patches/" + std::string(name);
    std::error_code ec;
    // With the error code passed in, a failing check returns false instead of throwing, and so
    // counts as an absent patch.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

platform::Json WorldFolder::defaultWorldInfo(const Addresses& a) {
    std::string update =
        a.base() + std::string(DevServerRoutes::UPDATE_DIR) + std::string(DevServerRoutes::VERSION_FILE);
    return {
        {"code", "success"},
        {"data",
         {{"updateServerList",
           platform::Json::array({{{"update_url", update}, {"updateType", 0}, {"force_update_url", a.base() + "/"}}})},
          {"worldInfo", a.base() + std::string(DevServerRoutes::SERVER_LIST)}}}};
}

platform::Json WorldFolder::defaultVersionFile() {
    platform::Json entry = {{"curVersion", "v_1_0_0"}, {"update", platform::Json::object()}};
    return {{"android", entry}, {"ios", entry}};
}

platform::Json WorldFolder::defaultServerList(const Addresses& a) {
    platform::Json server = {{"gameID", 1},
                             {"name", "Local"},
                             {"host", a.host},
                             {"port", a.port},
                             {"dir", std::string(DevServerRoutes::GAME_DIR)},
                             {"state", 1},
                             {"onlineTime", "2026-01-01 00:00:00"}};
    // The account server and the game server share one host and port and differ by dir. The
    // explicit Json::array keeps the server list an array though it holds one entry.
    return {
        {"code", "success"},
        {"data",
         {{"registerServer", {{"host", a.host}, {"port", a.port}, {"dir", std::string(DevServerRoutes::ACCOUNT_DIR)}}},
          {"gameServerList", platform::Json::array({server})},
          {"noticeList",
           {{"notice_url", a.base() + std::string(DevServerRoutes::NOTICE)}, {"forum_url", ""}, {"customer_qq", ""}}},
          {"chatSvrList", {{"chat_svr_url", a.chat()}}},
          {"zoneID", 1}}}};
}

}  // namespace devserver
