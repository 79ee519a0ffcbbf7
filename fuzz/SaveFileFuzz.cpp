// The save file as it may be found on a device, damaged or edited: the store opens with
// what it can read, a remembered password is only ever the login digest, and what it
// holds survives a login and a reread.
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "app/utility/Local.h"
#include "platform/crypto/Xxtea.h"
#include "platform/store/KeyValueStore.h"

namespace {

constexpr const char* kKey = "fuzz-save-key";

bool isLoginForm(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return false;
    return true;
}

// What a reader of the store sees: the accounts with their passwords, and some values.
std::string summary(const Local& local) {
    std::string out = local.getCurAccount() + "\n";
    for (const auto& account : local.getAccountList()) {
        const std::string password = local.getAccountPswd(account);
        FUZZ_CHECK(password.empty() || isLoginForm(password));
        out += account + "=" + password + "\n";
    }
    for (const char* key : {"sound", "music", "auuid", "player_name"}) out += local.get(key).dump() + "\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    fuzz::clearScratch();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::scratch() + "data.txt";
    // The first byte chooses the file: its bytes as they stand, or the value table and
    // the credentials (the two texts after it) enciphered as the game writes them.
    if (size && data[0] % 2) {
        auto parts = fuzz::split(input.substr(1), '\0', 2);
        platform::KeyValueStore store(path, kKey);
        store.set("data", platform::Xxtea::encrypt(std::string(parts[0]), kKey));
        if (parts.size() > 1) store.set("credentials", platform::Xxtea::encrypt(std::string(parts[1]), kKey));
    } else {
        fuzz::writeFile(path, input);
    }

    std::string before;
    {
        Local local(path, kKey);
        (void)summary(local);
        // A login: the account is remembered with its digest, whatever the file held.
        local.updateAccountList("fuzz-player", "typed password");
        FUZZ_CHECK(local.getAccountPswd("fuzz-player") == Local::passwordDigest("typed password"));
        before = summary(local);
    }
    Local reread(path, kKey);
    FUZZ_CHECK(summary(reread) == before);
    return 0;
}
