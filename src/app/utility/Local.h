#pragma once
// The client's own persistent store: a small table of named values (booleans, numbers
// and texts) that survives restarts, kept in the save file "data.txt" of the writable
// folder. It holds the sound and music options, the own accounts that logged in on this
// device and per-role flags of the battle, tutorial and list screens; the store gives
// the values no meaning of its own.
//
// The file is read once, when the store is made; afterwards the table in memory is the
// truth and every change rewrites the whole file at once (atomically, through the
// platform's key-value store). A value comes back with the type it was stored with:
// false stays a boolean, 1 stays a number.
//
// Layout of the file: the platform store, opened with the save key as its secret, keeps
// two fields. "data" is the value table as one JSON object, enciphered with XXTEA under
// the save key; "credentials" is the remembered login form of each own account (account
// name -> password digest), enciphered the same way. An absent file, one written under
// another key, a damaged or truncated one, or one whose text is not a JSON object gives
// an empty table: every key reads as absent and every option takes its default.
//
// Passwords: only the form the login sends is remembered, the MD5 digest of the trimmed
// password as 32 upper-case hexadecimal digits; a clear password is never written. A
// save file of an earlier version may still hold a clear password as the value of the
// key equal to the account name: when the store is made, such a value of a remembered
// account is turned into its digest, moved to the credentials and removed from the table.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace platform {
class KeyValueStore;
}

class Local {
public:
    static constexpr std::string_view FILE_NAME = "data.txt";
    static constexpr std::string_view ACCOUNT_LIST = "account_list";
    static constexpr std::string_view CUR_ACCOUNT = "cur_account";
    static constexpr char ACCOUNT_SEPARATOR = '|';

    // Opens "data.txt" with the save key of the settings and loads the table.
    Local();
    // Opens `fileName` (relative to the writable folder, or absolute) under `key`.
    Local(const std::string& fileName, std::string key);
    ~Local();
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;

    // The value of `key`; null when the table holds none.
    platform::Json get(const std::string& key) const;
    // Sets `key` to `value` (null removes it) and writes the whole table at once. A value
    // that is not a boolean, number or text, or a key or text that is not valid UTF-8, is
    // refused with a log line and changes nothing. A failing write is logged ("error-------")
    // and not retried; the table keeps the new value for the rest of the run.
    void update(const std::string& key, const platform::Json& value);

    // Remembers an own account that the account server accepted: adds it to
    // "account_list" unless it is already there, makes it "cur_account" and keeps
    // the password's login form (see passwordDigest) as its credential. An account name
    // holding the separator "|" is not added to the list (it would read as two names).
    void updateAccountList(const std::string& account, const std::string& password);
    // The names of "account_list" in stored order; empty when there are none.
    std::vector<std::string> getAccountList() const;
    // Rewrites "account_list" without every name equal to `account` (written also when
    // nothing changed). "cur_account" and the credential stay as they are.
    void deleteAccount(const std::string& account);
    // The remembered login form of `account` (32 upper-case hexadecimal digits); the
    // empty text when none is remembered. A credential of the file in any other form (a
    // clear text put there by hand, say) reads as none and is dropped at the next write.
    std::string getAccountPswd(const std::string& account) const;
    void setCurAccount(const std::string& account);
    // "cur_account", or the empty text.
    std::string getCurAccount() const;

    // The form of a password that the login sends and the device remembers: the text
    // trimmed of surrounding blanks; a text of 32 hexadecimal digits is already a digest
    // and is upper-cased, any other is replaced by its MD5 digest in upper case. An empty
    // (or all-blank) password gives the empty text.
    static std::string passwordDigest(std::string_view password);

    // The pieces of a text between the separator: empty pieces between two separators
    // are kept, a trailing separator adds no empty piece, the empty text gives none.
    static std::vector<std::string> splitAccounts(std::string_view text);

private:
    void load();
    void migrateClearPasswords();
    bool writeValues();
    bool writeCredentials();
    // A key of the table that a remembered account's name may not stand for (the
    // clear passwords of earlier save files never lived under these).
    static bool isReservedKey(std::string_view key);

    std::string _key;
    std::unique_ptr<platform::KeyValueStore> _store;
    std::unique_ptr<platform::Json> _values;             // object: key -> boolean, number or text
    std::map<std::string, std::string> _credentials;     // account -> password digest
};

// The store of the run, made in the loader's second step.
extern std::shared_ptr<Local> g_localShare;
