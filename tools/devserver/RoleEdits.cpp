/*
 * Checks a requested name or face against the stored role and, when it passes, writes it there.
 * The constructor reads the face rows and the rename cost once; afterwards the object is only
 * read, and every change goes into the `state` a caller passes in. A name is decoded, checked as
 * UTF-8, measured and looked up before diamonds are taken for it, while a face only has to pass
 * faceAllowed. The table's callbacks and answer() end in the same two private methods, and for a
 * rename the caller supplies the test for taken names.
 */
#include "devserver/RoleEdits.h"

#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;


// The value of one hexadecimal digit in either case, or -1 for another character, which decodeName
// takes as "leave the '%' alone".
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

namespace {

// Whether the bytes are UTF-8 the way a JSON text can carry them: no stray continuation
// byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool isUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a continuation byte or 0xF8 and above.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. The
        // bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
        uint32_t point = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // The least code point each length may carry, indexed by length. C0 AF decodes to 0x2F,
        // below the 0x80 of length 2, so it is refused as overlong.
        static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::optional<std::string> RoleEdits::decodeName(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two more characters after the '%', so a '%' near the end is copied as it stands.
        // "A%20b+c" becomes "A b c".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                // The loop's own ++i steps over the third character. The `continue` also keeps a
                // decoded byte away from the '+' rule below, so "%2B" yields a real plus and not a
                // blank.
                i += 2;
                continue;
            }
        }
        out += text[i] == '+' ? ' ' : text[i];
    }
    // Checked on the whole decoded text, because one character's bytes may come from several
    // escapes.
    if (!isUtf8(out)) return std::nullopt;
    return out;
}

// Counts the bytes that are not continuation bytes, so the two bytes of U+00E9 count once. It
// relies on text that has already passed isUtf8.
size_t RoleEdits::characters(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

namespace {
int64_t rowID(const Json& row) { return JsonField::wholeOr(row, "ID", JsonField::wholeOr(row, "id", 0)); }
}  // namespace

RoleEdits::RoleEdits(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "face.json")) {
        // Free rows go into both sets. faceAllowed asks _freeFaces first, so what it then finds in
        // _faceRows is a locked row. A row without `unlock` counts as locked.
        _faceRows.insert(rowID(row));
        if (JsonField::wholeOr(row, "unlock", 1) == 0) _freeFaces.insert(rowID(row));
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (JsonField::textOr(row, "name", "") == "nickname_modify_expend")
            _cost = JsonField::wholeRoundedDown(row.value("value", Json())).value_or(0);
}

void RoleEdits::registerActs(ActTable& table) const {
    table.add("modifyRoleName", [this](ActCall& call) {
        const ActContext& context = call.context;
        // The account's own id goes along with the lookup, 0 when there is no account. Without a
        // session no name counts as taken.
        const int64_t self = context.account ? context.account->id : 0;
        return rename(call.params, call.state, [&](const std::string& name) {
            return context.session && context.session->nameTaken(context.gameID, name, self);
        });
    });
    table.add("modifyRoleFace", [this](ActCall& call) { return changeFace(call.params, call.state); });
}

Reply RoleEdits::answer(const std::string& act, const Json& params, Json& state,
                       const std::function<bool(const std::string&)>& taken) const {
    using Edit = std::function<Reply(const RoleEdits&, const Json&, Json&, const Taken&)>;
    static const std::map<std::string, Edit> acts = {
        {"modifyRoleName", [](const RoleEdits& edits, const Json& params, Json& state, const Taken& taken) {
             return edits.rename(params, state, taken);
         }},
        {"modifyRoleFace", [](const RoleEdits& edits, const Json& params, Json& state, const Taken&) {
             return edits.changeFace(params, state);
         }}};
    auto found = acts.find(act);
    // Any other act is taken for a face change, as the screen sends nothing else.
    return found == acts.end() ? changeFace(params, state) : found->second(*this, params, state, taken);
}

Reply RoleEdits::rename(const Json& params, Json& state, const std::function<bool(const std::string&)>& taken) const {
    const std::optional<std::string> decoded = decodeName(JsonField::textOr(params, "name", ""));
    if (!decoded) return Reply::error("common_text_invalid");
    const std::string& name = *decoded;
    // The limit is in characters, not bytes: ten three-byte characters are 30 bytes and still
    // pass.
    if (name.empty() || characters(name) > kMaxNameCharacters) return Reply::error("common_game_praram");
    if (taken(name)) return Reply::error("role_name_exist");
    if (!state["roleDB"].is_object()) state["roleDB"] = Json::object();
    Json& role = state["roleDB"];
    const int64_t diamonds = JsonField::wholeOr(role, "diamond", 0);
    // Comes before both writes, so a role that cannot pay keeps its name and its diamonds. Holding
    // exactly the cost is enough: with a cost of 100, a role with 120 is left with 20 and one with
    // 100 is left with 0.
    if (diamonds < _cost) return Reply::error("role_diamond_not_enough");
    role["diamond"] = diamonds - _cost;
    role["roleName"] = name;
    return Reply::success(Json{{"roleDB", role}});
}

bool RoleEdits::faceAllowed(int64_t face, const Json& state) const {
    if (_freeFaces.count(face)) return true;
    // A locked row ends the search here, even if the role has a pet with the same number.
    if (_faceRows.count(face)) return false;
    // A pet's face is the player's once the role has that pet.
    if (const Json* pets = JsonField::find(state, "petDB"); pets && pets->is_object())
        for (const auto& pet : *pets)
            if (JsonField::wholeOr(pet, "id", 0) == face) return true;
    return false;
}

Reply RoleEdits::changeFace(const Json& params, Json& state) const {
    const auto face = JsonField::whole(params.value("face", Json()));
    if (!face) return Reply::error("common_game_praram");
    if (!faceAllowed(*face, state)) return Reply::error("role_face_locked");
    // The face lies beside roleDB in the state, not inside it.
    state["face"] = *face;
    return Reply::success(Json{{"face", *face}});
}

namespace {

// Constructing this object at program start is what hands the module over, so nothing refers to it
// by name.
const ActModules::Module registered("RoleEdits", [](ActModules& modules, ActTable& table) {
    modules.get<RoleEdits>().registerActs(table);
});

}  // namespace

}  // namespace devserver
