#include "devserver/RoleEdits.h"

#include <nlohmann/json.hpp>

#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;


int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The client percent-encodes the name with blanks as '+'; a '%' without two digits stays
// as it is.
std::string decodePercent(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

size_t characters(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

int64_t rowID(const Json& row) { return JsonField::wholeOr(row, "ID", JsonField::wholeOr(row, "id", 0)); }
}  // namespace

RoleEdits::RoleEdits(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "face.json")) {
        _faceRows.insert(rowID(row));
        if (JsonField::wholeOr(row, "unlock", 1) == 0) _freeFaces.insert(rowID(row));
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (JsonField::textOr(row, "name", "") == "nickname_modify_expend")
            _cost = JsonField::wholeRoundedDown(row.value("value", Json())).value_or(0);
}

bool RoleEdits::answers(const std::string& act) { return act == "modifyRoleName" || act == "modifyRoleFace"; }

std::optional<Reply> RoleEdits::answer(const std::string& act, const Json& params, const std::string& uuid,
                                       const Json& roleData) {
    if (act == "modifyRoleName") return rename(params, uuid, roleData);
    if (act == "modifyRoleFace") return changeFace(params, roleData);
    return std::nullopt;
}

Reply RoleEdits::rename(const Json& params, const std::string& uuid, const Json& roleData) {
    const std::string name = decodePercent(JsonField::textOr(params, "name", ""));
    if (name.empty() || characters(name) > kMaxNameCharacters) return Reply::error("common_game_praram");
    std::lock_guard lock(_mutex);
    for (const auto& [account, role] : _roles)
        if (account != uuid && JsonField::textOr(role, "roleName", "") == name) return Reply::error("role_name_exist");
    auto it = _roles.find(uuid);
    if (it == _roles.end()) it = _roles.emplace(uuid, roleData.value("roleDB", Json::object())).first;
    Json& role = it->second;
    const int64_t diamonds = JsonField::wholeOr(role, "diamond", 0);
    if (diamonds < _cost) return Reply::error("role_diamond_not_enough");
    role["diamond"] = diamonds - _cost;
    role["roleName"] = name;
    return Reply::success(Json{{"roleDB", role}});
}

Reply RoleEdits::changeFace(const Json& params, const Json& roleData) {
    const auto face = JsonField::whole(params.value("face", Json()));
    if (!face) return Reply::error("common_game_praram");
    bool unlocked = _freeFaces.count(*face) > 0;
    if (!unlocked && !_faceRows.count(*face)) {
        // A pet's face is the player's once the role has that pet.
        const Json pets = roleData.value("petDB", Json::object());
        for (const auto& pet : pets)
            if (JsonField::wholeOr(pet, "id", 0) == *face) unlocked = true;
    }
    if (!unlocked) return Reply::error("role_face_locked");
    return Reply::success(Json{{"face", *face}});
}

}  // namespace devserver
