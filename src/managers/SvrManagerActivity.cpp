// The activity replies of the server link. So far the one the login chain sends: the
// activity configuration, stamped with the local time it was fetched.
#include <nlohmann/json.hpp>

#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "platform/core/Clock.h"

using platform::Json;

SVR_REPLY_FAMILY(ActivityReplies) {
    setHandler("s_queryActivityConfigCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                              const Json&, const Json&) {
        if (g_activityManager) {
            g_activityManager->setQueryActivityConfigTimestamp(platform::SystemClock::current().epochSeconds());
            if (data.is_object()) g_activityManager->setData(data);
        }
        if (callback) callback(data, code);
    });
}
