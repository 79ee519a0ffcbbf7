#include "app/utility/Local.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/DebugLog.h"
#include "launcher/Settings.h"
#include "platform/core/JsonReader.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"
#include "platform/store/KeyValueStore.h"

using platform::Json;

std::shared_ptr<Local> g_localShare;

namespace {

constexpr const char* kDataField = "data";
constexpr const char* kCredentialsField = "credentials";

// Whether a value may be written as JSON text (its texts are valid UTF-8).
bool encodable(const Json& value) {
    try {
        (void)value.dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// A value the table keeps: a boolean, a finite number (JSON has no other) or a text.
bool isScalar(const Json& value) {
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    return value.is_boolean() || value.is_number() || value.is_string();
}

// The JSON object enciphered in one field of the store; nothing when the field is absent,
// was enciphered under another key, or does not hold a JSON object.
std::optional<Json> readObject(const platform::KeyValueStore& store, const char* field, const std::string& key,
                               bool& failed) {
    auto enciphered = store.get(field);
    if (!enciphered) return std::nullopt;
    auto text = platform::Xxtea::decrypt(*enciphered, key);
    Json object = text ? platform::JsonReader::parse(*text, fmt::format("local: the save file's {}", field)).value_or(Json())
                       : Json();
    if (!object.is_object()) {
        failed = true;
        return std::nullopt;
    }
    return object;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(kBlanks);
    return std::string(text.substr(begin, end - begin + 1));
}

bool isHexDigest(std::string_view text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The one form a remembered credential may have: what passwordDigest gives, 32 upper-case
// hexadecimal digits. Anything else in the file was not written by us.
bool isLoginForm(std::string_view text) {
    return isHexDigest(text) &&
           std::none_of(text.begin(), text.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

}  // namespace

Local::Local() : Local(std::string(FILE_NAME), Settings::saveFileKey()) {}

Local::Local(const std::string& fileName, std::string key)
    : _key(std::move(key)), _values(std::make_unique<Json>(Json::object())) {
    _store = std::make_unique<platform::KeyValueStore>(fileName, _key);
    load();
}

Local::~Local() = default;

void Local::load() {
    bool failed = _store->loadFailed();
    if (auto values = readObject(*_store, kDataField, _key, failed)) {
        for (auto& [name, value] : values->items())
            if (isScalar(value)) (*_values)[name] = value;
    }
    if (auto credentials = readObject(*_store, kCredentialsField, _key, failed)) {
        // A credential of another form (an edited file's clear text, say) is not sent at a
        // login that promises the digest: the account is offered without it and the player
        // types the password again. The next write of the credentials leaves it out.
        size_t refused = 0;
        for (auto& [account, digest] : credentials->items()) {
            if (digest.is_string() && isLoginForm(digest.get<std::string>()))
                _credentials[account] = digest;
            else
                ++refused;
        }
        if (refused) DebugLog::log("Local: stored passwords not in the login form are ignored:", refused);
    }
    // Nothing is reported to the player: every key reads as absent and takes its default.
    if (failed) DebugLog::log("error-------");
    migrateClearPasswords();
}

void Local::migrateClearPasswords() {
    std::vector<std::string> accounts = getAccountList();
    accounts.push_back(getCurAccount());
    bool moved = false;
    for (const auto& account : accounts) {
        if (account.empty() || isReservedKey(account)) continue;
        auto it = _values->find(account);
        if (it == _values->end() || !it->is_string()) continue;
        std::string digest = passwordDigest(it->get<std::string>());
        if (!digest.empty() && !_credentials.count(account)) _credentials[account] = digest;
        _values->erase(it);
        moved = true;
    }
    if (!moved) return;
    writeCredentials();
    writeValues();
}

bool Local::isReservedKey(std::string_view key) {
    return key == ACCOUNT_LIST || key == CUR_ACCOUNT || key == "auuid" || key == "player_name";
}

Json Local::get(const std::string& key) const {
    auto it = _values->find(key);
    return it == _values->end() ? Json() : *it;
}

void Local::update(const std::string& key, const Json& value) {
    if (!value.is_null() && !isScalar(value)) {
        DebugLog::log("Local: the value of", key, "is not a boolean, number or text; not stored");
        return;
    }
    if (!encodable(Json(key)) || !encodable(value)) {
        DebugLog::log("Local: a key or text that is not UTF-8 is not stored");
        return;
    }
    if (value.is_null()) {
        _values->erase(key);
    } else {
        (*_values)[key] = value;
    }
    writeValues();
}

bool Local::writeValues() {
    if (_store->set(kDataField, platform::Xxtea::encrypt(_values->dump(), _key))) return true;
    DebugLog::log("error-------");
    return false;
}

bool Local::writeCredentials() {
    Json credentials = Json::object();
    for (const auto& [account, digest] : _credentials) credentials[account] = digest;
    if (_store->set(kCredentialsField, platform::Xxtea::encrypt(credentials.dump(), _key))) return true;
    DebugLog::log("error-------");
    return false;
}

std::vector<std::string> Local::splitAccounts(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t bar = text.find(ACCOUNT_SEPARATOR, start);
        if (bar == std::string_view::npos) bar = text.size();
        pieces.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return pieces;
}

void Local::updateAccountList(const std::string& account, const std::string& password) {
    if (account.empty() || !encodable(Json(account))) {
        DebugLog::log("Local: an account without a valid name is not remembered");
        return;
    }
    if (account.find(ACCOUNT_SEPARATOR) != std::string::npos) {
        DebugLog::log("Local: an account name holding \"|\" is not added to the account list");
    } else {
        const Json stored = get(std::string(ACCOUNT_LIST));
        const std::string list = stored.is_string() ? stored.get<std::string>() : std::string();
        if (list.empty()) {
            update(std::string(ACCOUNT_LIST), account);
        } else {
            auto pieces = splitAccounts(list);
            if (std::find(pieces.begin(), pieces.end(), account) == pieces.end())
                update(std::string(ACCOUNT_LIST), list + ACCOUNT_SEPARATOR + account);
        }
    }
    update(std::string(CUR_ACCOUNT), account);

    if (std::string digest = passwordDigest(password); !digest.empty()) {
        _credentials[account] = std::move(digest);
        writeCredentials();
    }
    // A clear password of an earlier save file under the account's own key goes.
    if (!isReservedKey(account)) {
        auto it = _values->find(account);
        if (it != _values->end() && it->is_string()) update(account, Json());
    }
}

std::vector<std::string> Local::getAccountList() const {
    Json list = get(std::string(ACCOUNT_LIST));
    if (!list.is_string()) return {};
    return splitAccounts(list.get<std::string>());
}

void Local::deleteAccount(const std::string& account) {
    std::string kept;
    bool first = true;
    for (const auto& piece : getAccountList()) {
        if (piece == account) continue;
        if (!first) kept += ACCOUNT_SEPARATOR;
        kept += piece;
        first = false;
    }
    update(std::string(ACCOUNT_LIST), kept);
}

std::string Local::getAccountPswd(const std::string& account) const {
    if (auto it = _credentials.find(account); it != _credentials.end() && !it->second.empty()) return it->second;
    if (isReservedKey(account)) return {};
    Json legacy = get(account);
    if (!legacy.is_string()) return {};
    return passwordDigest(legacy.get<std::string>());
}

void Local::setCurAccount(const std::string& account) { update(std::string(CUR_ACCOUNT), account); }

std::string Local::getCurAccount() const {
    Json current = get(std::string(CUR_ACCOUNT));
    return current.is_string() ? current.get<std::string>() : std::string();
}

std::string Local::passwordDigest(std::string_view password) {
    std::string text = trimmed(password);
    if (text.empty()) return {};
    if (isHexDigest(text)) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    return platform::Md5::hex(text, true);
}
