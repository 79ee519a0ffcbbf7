#pragma once
// The local world's answers to the player's own edits. "modifyRoleName" ({`name`}, sent
// percent-encoded) renames the account's role for the cost of the client's control value
// `nickname_modify_expend`, answering the role record (`roleDB`) with the new name and the
// diamonds left; "modifyRoleFace" ({`face`}) answers the face it sets. Each edit changes
// the role's stored state, so a second rename pays from what the first left. Refused: an empty
// name, one over 10 characters, one another account's role holds, too few diamonds
// ("common_game_praram", "role_name_exist", "role_diamond_not_enough"); a face row that
// is not free, a pet face of a pet the role does not own, an id that is neither
// ("role_face_locked").
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class RoleEdits {
public:
    static constexpr size_t kMaxNameCharacters = 10;

    // Reads the face table and the rename cost from the client's configuration folder.
    explicit RoleEdits(const std::string& configFolder);

    // Whether another role of the server has a name.
    using Taken = std::function<bool(const std::string&)>;

    // Registers both edits; a name is taken when another role of the request's server has
    // it. The table calls back into this object, which must outlive it.
    void registerActs(ActTable& table) const;
    // The answer to "modifyRoleName" or "modifyRoleFace", changing `state` (the role's
    // blocks); `taken` tells whether another role of the server has a name.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state,
                 const std::function<bool(const std::string&)>& taken) const;
    // Whether the role of `state` may take the face: a free face row, or the face of a pet
    // it owns.
    bool faceAllowed(int64_t face, const platform::Json& state) const;

    int64_t renameCost() const { return _cost; }

    // A name as the client sends it: percent-encoded, blanks as '+'; a '%' without two
    // digits stays as it is. Nothing when the decoded bytes are not UTF-8 (a stored name
    // or notice is JSON text, which holds only that): refused as "common_text_invalid".
    static std::optional<std::string> decodeName(const std::string& text);
    // The characters of UTF-8 text.
    static size_t characters(const std::string& text);

private:
    Reply rename(const platform::Json& params, platform::Json& state,
                 const std::function<bool(const std::string&)>& taken) const;
    Reply changeFace(const platform::Json& params, platform::Json& state) const;

    int64_t _cost = 0;
    std::set<int64_t> _freeFaces;
    std::set<int64_t> _faceRows;
};

}  // namespace devserver
