// Store files as they may be found on a device: a damaged file gives an empty table, and
// what loaded survives a write and a reread, plain and enciphered alike.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    fuzz::clearScratch();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const std::string secret : {"", "fuzz-secret"}) {
        const std::string path = fuzz::writeFile(fuzz::scratch() + "store.json", input);
        platform::KeyValueStore store(path, secret);
        if (store.loadFailed()) FUZZ_CHECK(store.keys().empty());
        std::map<std::string, std::string> loaded;
        for (const auto& key : store.keys()) loaded[key] = store.getString(key);
        if (!store.set("fuzz.marker", "1")) continue;
        loaded["fuzz.marker"] = "1";
        platform::KeyValueStore reread(path, secret);
        FUZZ_CHECK(!reread.loadFailed());
        std::map<std::string, std::string> now;
        for (const auto& key : reread.keys()) now[key] = reread.getString(key);
        FUZZ_CHECK(now == loaded);
    }
    return 0;
}
