// The idle battle's reply handlers.
#include <nlohmann/json.hpp>

#include "managers/SvrManager.h"

using platform::Json;

void SvrManager::registerHandUpHandlers() {
    // The offline reward goes to its requester as sent; the idle clocks it restarts come
    // with the idle battle.
    setHandler("s_OfflineAwardCBK", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        if (callback) callback(data, code);
    });
}
