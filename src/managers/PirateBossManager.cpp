#include "managers/PirateBossManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<PirateBossManager> g_pirateBossManager;

platform::Json PirateBossManager::getBossInfo() const {
    const Json& info = getValue("bossInfo");
    return info.is_object() ? info : Json::object();
}

const platform::Json& PirateBossManager::getBossRoleInfo() {
    if (!getValue("pirateBossRoleInfo").is_object()) {
        setValue("pirateBossRoleInfo", Json{{"challenge_num", 0},
                                            {"buy_challenge_num", 0},
                                            {"challenge_damage", 0},
                                            {"camp", 0},
                                            {"challenge_sync_time", 0},
                                            {"recovery_challenge_num", 0},
                                            {"achieve", Json::object()}});
    }
    return getValue("pirateBossRoleInfo");
}

int64_t PirateBossManager::getSvrBossLevel() const {
    const Json& info = getValue("bossInfo");
    return JsonField::wholeAt(&info, "level").value_or(1);
}

platform::Json PirateBossManager::getSvrBossMonsterHp() const {
    const Json& info = getValue("bossInfo");
    if (const Json* hp = JsonField::find(info, "monster"); hp && (hp->is_array() || hp->is_object())) return *hp;
    return Json::array({2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000});
}

int64_t PirateBossManager::getSelectedCamp() {
    const Json& record = getBossRoleInfo();
    if (!JsonField::find(record, "camp")) return 1;
    return JsonField::wholeOr(record, "camp", 0);
}
