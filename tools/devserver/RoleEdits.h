#pragma once
// The local world's answers to the player's own edits. "modifyRoleName" ({`name`}, sent
// percent-encoded) renames the account's role for the cost of the client's control value
// `nickname_modify_expend`, answering the role record (`roleDB`) with the new name and the
// diamonds left; "modifyRoleFace" ({`face`}) answers the face it sets. Each edit is kept
// for the account, so a second rename pays from what the first left. Refused: an empty
// name, one over 10 characters, one another account's role holds, too few diamonds
// ("common_game_praram", "role_name_exist", "role_diamond_not_enough"); a face row that
// is not free, a pet face of a pet the role does not own, an id that is neither
// ("role_face_locked").
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class RoleEdits {
public:
    static constexpr size_t kMaxNameCharacters = 10;

    // Reads the face table and the rename cost from the client's configuration folder.
    explicit RoleEdits(const std::string& configFolder);

    static bool answers(const std::string& act);
    // The answer to `act` for the account, or nothing when `act` is none of these.
    // `roleData` is the `data` of the world's role reply: the role record and the pets.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, const std::string& uuid,
                                const platform::Json& roleData);

    int64_t renameCost() const { return _cost; }

private:
    Reply rename(const platform::Json& params, const std::string& uuid, const platform::Json& roleData);
    Reply changeFace(const platform::Json& params, const platform::Json& roleData);

    std::mutex _mutex;
    int64_t _cost = 0;
    std::set<int64_t> _freeFaces;
    std::set<int64_t> _faceRows;
    std::map<std::string, platform::Json> _roles;  // the edited role record by account
};

}  // namespace devserver
