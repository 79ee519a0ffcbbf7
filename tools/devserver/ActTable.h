#pragma once
// Every game act the local world answers, by name, each with one signature:
// `Reply answer(ActCall& call)`. The game server looks an act up here (a test's scripted
// answer set with DevServer::onAct still comes first); an act nobody registered is answered
// from the world folder's canned reply when it has one (the table's fallback), otherwise
// with "common_act_unknown".
//
// How a module adds an act:
//   1. In its own files (tools/devserver/<Module>.{h,cpp}) it gives
//          void registerActs(ActTable& table) const;
//      (static when it reads no table of its own), which adds each act it answers to its own
//      function: "<mod>.<act>" for an act answered only under that mod, "<act>" for any mod.
//      A module that also answers its acts by name (for its tests) keeps one map of its
//      acts, name to function, that both read, as GearAnswers::acts() is. A name already
//      taken is refused with a log line, and the first one stays.
//   2. Its .cpp registers the module itself (ActModules.h says how); no list names it.
//   3. Its acts appear in the game's request table (res/protocol/requestCmd.json) under the
//      mod the client sends, or a strict world refuses them before they reach the table.

// What an answer does:
//   - reads `call.params` (the request's decoded `params` object) and `call.request`;
//   - reads and changes `call.state`, the role's stored blocks ("roleDB", "petDB", ...),
//     parsed once for the request; a role not stored yet is the world's starting role;
//   - returns the reply. When its code is "success", the caller keeps the changed state, in
//     one transaction with the account's record; any other code drops every change, so an
//     answer may change the state before it finds it must refuse, and works on `state`
//     itself, never on a copy of its own. An answer stores nothing itself (Storage::role,
//     the default).
//   - credits and costs go through RoleLedger, so a drop or a currency counts the same way
//     everywhere; `call.canned` is the world folder's reply for this act (null when it has
//     none), `call.cannedOf(mod, act)` another one's; `call.answerCanned()` answers as if
//     the module had not taken the act (for a request it leaves to the world's reply).
// Answers run on the server's worker threads, several at once: they keep nothing of their
// own between requests (what lasts is in the state) and read only tables loaded beforehand.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "devserver/Reply.h"
#include "devserver/Request.h"
#include "devserver/WorldFolder.h"
#include "devserver/WorldStore.h"
#include "platform/core/Json.h"

namespace devserver {

class ActTable;

// Where a request is answered: the account and the world around the act.
struct ActContext {
    WorldStore::Session* session = nullptr;  // null: nothing is stored
    WorldStore::Account* account = nullptr;  // null: a request outside any account
    int64_t gameID = 0;                      // the game server the request came to
    bool newPlayers = false;                 // the world meets a registered account with role creation
    WorldFolder::Addresses addresses;
    int64_t now = 0;  // the world's clock
    // The tutorial steps this request told the account of for the first time.
    std::vector<int64_t> guideSteps;
};

// One request as an act's answer sees it.
struct ActCall {
    const Request& request;
    const platform::Json& params;
    platform::Json& state;  // the role's blocks: changed in place, kept on a success
    ActContext& context;
    platform::Json canned;  // the world folder's reply for this act (an object), or null
    // A role was stored for the account before this request.
    bool hasRole = false;
    // The account is registered here and has no role on this server yet, and the world
    // meets such a player with role creation: `state` is the world's starting role, which
    // the answer may read; a success that changes it is refused with "role_not_exist".
    bool newbie = false;
    const WorldFolder* world = nullptr;
    const ActTable* table = nullptr;

    // The world folder's reply for another act (an object), or null.
    platform::Json cannedOf(const std::string& mod, const std::string& act) const;
    // The answer the world gives when no module takes the act: its canned reply.
    Reply answerCanned();
};

// Makes each of the role's blocks `names` an object (a missing or malformed one empty), for
// an act that works on them.
void ensureBlocks(platform::Json& state, std::initializer_list<const char*> names);

// Runs `answer` on a copy of the role's blocks `state`, kept only when the reply is a
// success: how a module's answer is asked outside the world (its tests). In the world,
// RoleActs::answer keeps the role the same way, so a registered act never copies.
Reply answerOnCopy(platform::Json& state, const std::function<Reply(platform::Json& copy)>& answer);

class ActTable {
public:
    using Answer = std::function<Reply(ActCall& call)>;

    enum class Storage {
        role,      // the role's state as above, kept by the caller on a success
        none,      // answered before any transaction and without a role (the account
                   // server's acts): `state` is an empty object nobody keeps, the context
                   // has no session and no account
        byAnswer,  // the answer stores what it makes itself (role creation): `state` is an
                   // empty object nobody keeps, `hasRole` says whether one is stored, and in
                   // a world that keeps no roles the context has no session and no account
    };

    struct Act {
        Answer answer;
        Storage storage = Storage::role;
        // Answered only where the world folder has a reply for the act (the role's own
        // acts, which the reply shapes); elsewhere the act is one nobody registered.
        bool needsCanned = false;
        // The role's waits (the idle battle's income, the free draws) are settled before the
        // answer; the login settles them itself.
        bool settles = true;
    };

    // Registers `answer` under `name` ("<act>" or "<mod>.<act>"). False, with a log line,
    // when the name is taken or the answer empty; the table is unchanged then.
    bool add(const std::string& name, Answer answer, Storage storage = Storage::role);
    bool add(const std::string& name, Act act);
    // The act registered for "<mod>.<act>", else for "<act>"; nothing when neither is.
    std::optional<Act> find(const std::string& mod, const std::string& act) const;

    // What answers an act of the world folder that no module registered, and what
    // ActCall::answerCanned calls; without one, such an act is "common_act_unknown".
    void setFallback(Answer answer);
    Reply answerFallback(ActCall& call) const;

private:
    mutable std::shared_mutex _mutex;  // acts may be added while the server answers
    std::map<std::string, Act> _acts;
    Answer _fallback;
};

}  // namespace devserver
