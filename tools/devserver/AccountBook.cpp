#include "devserver/AccountBook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/crypto/Md5.h"

namespace devserver {

namespace {

std::string textOf(const platform::Json& params, const char* name) {
    auto it = params.find(name);
    if (it == params.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return {};
}

}  // namespace

std::string AccountBook::accountIdFor(const std::string& name) { return platform::Md5::hex("devserver/" + name); }

Reply AccountBook::accountReply(const std::string& name, const Account& account) {
    platform::Json track = platform::Json::array();
    for (int64_t id : account.loginTrack) track.push_back(id);
    platform::Json roles = platform::Json::object();
    for (const auto& [id, role] : account.roles)
        roles[std::to_string(id)] = {{"roleName", role.roleName}, {"level", role.level}};
    return Reply::success({{"accountDB",
                            {{"aUUID", account.aUUID}, {"aname", name}, {"name", name}, {"loginTrack", track},
                             {"role_list", roles}}}});
}

AccountBook::Account* AccountBook::byId(const std::string& aUUID) {
    for (auto& [name, account] : _accounts)
        if (account.aUUID == aUUID) return &account;
    return nullptr;
}

void AccountBook::enterServer(const std::string& aUUID, int64_t gameID) {
    std::lock_guard lock(_mutex);
    Account* account = byId(aUUID);
    if (!account) return;
    auto& track = account->loginTrack;
    track.erase(std::remove(track.begin(), track.end(), gameID), track.end());
    track.insert(track.begin(), gameID);
}

void AccountBook::recordRole(const std::string& aUUID, int64_t gameID, const platform::Json& role) {
    std::lock_guard lock(_mutex);
    Account* account = byId(aUUID);
    if (!account || !role.is_object()) return;
    Account::Role& kept = account->roles[gameID];
    kept.roleName = textOf(role, "roleName");
    auto level = role.find("level");
    kept.level = level != role.end() && level->is_number_integer() ? level->get<int64_t>() : 1;
}

bool AccountBook::isNewPlayer(const std::string& aUUID, int64_t gameID) const {
    std::lock_guard lock(_mutex);
    for (const auto& [name, account] : _accounts)
        if (account.aUUID == aUUID) return account.registered && !account.roles.count(gameID);
    return false;
}

Reply AccountBook::registerAccount(const platform::Json& params) {
    std::string name = textOf(params, "aname");
    std::string passwd = textOf(params, "passwd");
    if (name.empty() || passwd.empty()) return Reply::error("common_game_praram");
    std::lock_guard lock(_mutex);
    if (_accounts.count(name)) return Reply::error("account_name_exist");
    Account& account = _accounts[name];
    account.passwd = passwd;
    account.aUUID = accountIdFor(name);
    account.registered = true;
    _loggedIn.insert(account.aUUID);
    return accountReply(name, account);
}

std::string AccountBook::signIn(const std::string& name) {
    std::lock_guard lock(_mutex);
    Account& account = _accounts[name];
    if (account.aUUID.empty()) account.aUUID = accountIdFor(name);
    _loggedIn.insert(account.aUUID);
    return account.aUUID;
}

bool AccountBook::isLoggedIn(const std::string& aUUID) const {
    std::lock_guard lock(_mutex);
    return _loggedIn.count(aUUID) != 0;
}

Reply AccountBook::login(const platform::Json& params) {
    std::string userId = textOf(params, "userId");
    std::lock_guard lock(_mutex);
    if (!userId.empty()) {
        std::string name = "channel/" + textOf(params, "channel") + "/" + userId;
        Account& account = _accounts[name];
        if (account.aUUID.empty()) account.aUUID = accountIdFor(name);
        _loggedIn.insert(account.aUUID);
        return accountReply(name, account);
    }
    std::string name = textOf(params, "aname");
    std::string passwd = textOf(params, "passwd");
    if (name.empty() || passwd.empty()) return Reply::error("common_game_praram");
    auto it = _accounts.find(name);
    if (it == _accounts.end()) return Reply::error("account_not_exist");
    if (it->second.passwd != passwd) return Reply::error("account_passwd_error");
    _loggedIn.insert(it->second.aUUID);
    return accountReply(name, it->second);
}

void AccountBook::recordGuide(const std::string& aUUID, const platform::Json& id) {
    if (id.is_null() || (id.is_string() && id.get<std::string>().empty())) return;
    std::lock_guard lock(_mutex);
    platform::Json& list = _guides[aUUID];
    if (!list.is_array()) list = platform::Json::array();
    list.push_back(id);
}

platform::Json AccountBook::finishedGuide(const std::string& aUUID) const {
    std::lock_guard lock(_mutex);
    auto it = _guides.find(aUUID);
    return it == _guides.end() ? platform::Json::array() : it->second;
}

}  // namespace devserver
