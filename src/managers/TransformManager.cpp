#include "managers/TransformManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<TransformManager> g_transformManager;

namespace {
const Json* valueOf(const char* name) {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(name) : nullptr;
    if (!row || !row->is_object() || !row->contains("value")) return nullptr;
    return &(*row)["value"];
}
double numberOf(const char* name) {
    const Json* value = valueOf(name);
    return value ? JsonField::number(*value).value_or(0) : 0;
}
std::string textOf(const char* name) {
    const Json* value = valueOf(name);
    if (!value) return "";
    return value->is_string() ? value->get<std::string>() : value->dump();
}
}  // namespace

TransformManager::TransformManager()
    : mirror_level_2(numberOf("mirror_level_2")),
      mirror_level_1(numberOf("mirror_level_1")),
      mirror_camp_level_2(numberOf("mirror_camp_level_2")),
      mirror_camp_level_1(numberOf("mirror_camp_level_1")),
      mirror_cost_num_2(textOf("mirror_cost_num_2")),
      mirror_cost_num_1(textOf("mirror_cost_num_1")),
      mirror_cost_id_2(textOf("mirror_cost_id_2")),
      mirror_cost_id_1(textOf("mirror_cost_id_1")) {}
