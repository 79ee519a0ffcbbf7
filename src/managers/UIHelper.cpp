#include "managers/UIHelper.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<UIHelper> g_uiHelper;

UIHelper::UIHelper() = default;
UIHelper::~UIHelper() = default;

int64_t UIHelper::getClientTypeByTypeID(int64_t typeID) { return typeID / 10000; }
int64_t UIHelper::convertStoneIDToPetID(int64_t stoneID) { return stoneID % 10000 + 10000; }
int64_t UIHelper::convertPetIDToStoneID(int64_t petID) { return petID % 10000 + 20000; }
int64_t UIHelper::convertFragmentIDToEquipID(int64_t fragmentID) { return fragmentID % 10000 + 30000; }
int64_t UIHelper::convertEquipIDToFragmentID(int64_t equipID) { return equipID % 10000 + 50000; }

namespace {
std::optional<std::string> fieldOfRow(const char* table, int64_t id, const char* field) {
    if (!g_clientDB) return std::nullopt;
    auto row = g_clientDB->getBaseVoById(table, id);
    if (!row) return std::nullopt;
    return JsonField::textAt(*row, field);
}
}  // namespace

std::string UIHelper::getFaceResByID(const Json& faceID) const {
    if (auto id = JsonField::whole(faceID)) {
        auto res = *id < 7 ? fieldOfRow("face", *id, "face") : fieldOfRow("pet", *id, "code1");
        if (res) return *res;
    }
    return fieldOfRow("face", 1, "face").value_or("");
}
