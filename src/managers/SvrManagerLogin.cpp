// The login side of the server link: the account server's registration and login, the
// role information that fills the model and the managers, the follow-up requests sent
// one after another, the heartbeat, and the small replies of the player's own record.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/ArenaManager.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EnergyManager.h"
#include "managers/EquipManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LeagueManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/PetManager.h"
#include "managers/RankManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

// Replies become game state in stages. accountRequest stores the session token and the login data,
// and s_RoleInfoCbk then sorts the player by the reply's newbie field. An existing player's data
// goes through fillFromRoleInfo, after which nextLoginStep sends _loginSplitCmds one by one, each
// from the reply to the one before, until endLoginChain hands the outcome to _loginSuccessCb. The
// position in that chain lives in _cmdIndex and is shared by these methods, so one chain runs at a
// time. Callbacks that can outlive the manager hold a weak pointer to its Life and do nothing once
// it is gone.
constexpr const char* kSuccess = "success";

// Stamps the holy data when it is stored. The energy record is stamped with getNowServerTime
// instead, so the two timestamps must not be compared.
double localSeconds() { return platform::SystemClock::current().epochSeconds(); }

// The field of a reply's data, or null when absent.
const Json& part(const Json& data, const char* name) {
    // Static, because the function returns a reference and a local null would dangle. A found
    // field refers into data itself, so the result must not outlive data. Calls can be nested: a
    // missing outer field gives null, and null gives null again.
    static const Json none;
    if (!data.is_object()) return none;
    auto it = data.find(name);
    return it == data.end() ? none : *it;
}

void floatText(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

}  // namespace

// ---- account server ---------------------------------------------------------------------

void SvrManager::s_register(Done onSuccess, const Json& params) { accountRequest("register", std::move(onSuccess), params); }

void SvrManager::s_login(Done onSuccess, const Json& params) { accountRequest("login", std::move(onSuccess), params); }

// Runs onSuccess only when the reply's code is "success". Without an HTTP client the call just
// logs, and on a refused request the player sees a floating text, so a caller must not wait for
// onSuccess to learn of a failure.
void SvrManager::accountRequest(const std::string& act, Done onSuccess, const Json& params) {
    if (!g_http) {
        platform::Log::error("svr: no HTTP client for {}", act);
        return;
    }
    Json sent = params.is_object() ? params : Json::object();
    Json common = {{"svr", "accountSvr"},
                   {"param", {{"uuid", ""}, {"token", ""},
                              {"tm", nextRequestTime()},
                              {"ver", g_launcherConfig.GAME_VERSION}}}};
    // The reply may arrive after the manager has been destroyed. A captured this would dangle
    // then, while the weak pointer lets the callback notice and return.
    std::weak_ptr<Life> life = _life;
    // The account server's replies leave the server clock alone: it is the game
    // server's clock the game keeps.
    g_http->call(
        [life, act, onSuccess = std::move(onSuccess)](const Json& reply) {
            auto live = life.lock();
            if (!live) return;
            SvrManager& self = *live->self;
            const std::string code = platform::JsonField::textOr(reply, "code", "");
            if (code == kSuccess) {
                // The empty object marks "no account in the reply". With data.accountDB.aUUID
                // holding "x", uuid becomes "x" and is saved below; without accountDB it stays an
                // object and the saved value is left as it was.
                Json uuid = Json::object();
                if (auto data = reply.find("data"); data != reply.end() && data->is_object())
                    if (auto account = data->find("accountDB"); account != data->end() && account->is_object())
                        uuid = account->value("aUUID", Json());
                if (g_localShare && !uuid.is_object()) g_localShare->update("auuid", uuid);
                // The session the login opened: every game request carries its token.
                if (auto token = reply.find("token"); token != reply.end() && token->is_string())
                    self._token = token->get<std::string>();
                // Token and login data are both in place before onSuccess runs, so the callback
                // can send game requests at once.
                if (g_selfModel) g_selfModel->setLoginData(reply);
                if (onSuccess) onSuccess();
                return;
            }
            auto message = reply.find("message");
            // Only a failed login shows the server's own message. A failed registration goes by
            // the text for its code, even when a message came with it.
            if (act == "login" && message != reply.end() && message->is_string())
                floatText(message->get<std::string>());
            else
                floatText(self.getErrorText(code));
        },
        "Login", act, sent, common, true);
}

// ---- role information -------------------------------------------------------------------

void SvrManager::fillFromRoleInfo(const Json& data) {
    // An absent field is not skipped here: it reaches its setter as null, or as 0 for the star and
    // the arena rank. The setters called in this method therefore have to cope with null.
    if (g_selfModel) {
        g_selfModel->setRoleData(part(data, "roleDB"));
        g_selfModel->setVipDB(part(data, "vipDB"), false);
        g_selfModel->setFaceID(part(data, "face"));
        g_selfModel->setRoleStar(platform::JsonField::wholeOr(part(data, "starDB"), "star", 0));
        g_selfModel->setChooseItemList(part(part(data, "starDB"), "choose"));
    }
    if (g_petManager) g_petManager->setStoneDB(part(data, "stoneDB"));
    if (g_itemManager) g_itemManager->setItemDB(part(data, "itemDB"));
    if (g_equipManager) {
        g_equipManager->setEquipDB(part(data, "equipDB"));
        g_equipManager->setFragmentDB(part(data, "fragmentDB"));
    }
    if (g_petManager) g_petManager->setPetDB(part(data, "petDB"));
    if (g_awakeItemManager) g_awakeItemManager->setAwakeItemDB(part(data, "awakeItemDB"));
    if (g_battlePetManager) {
        g_battlePetManager->setBattlePetDB(part(data, "battlePetDB"));
        g_battlePetManager->setBattlePetfragmentDB(part(data, "battlePetfragmentDB"));
        g_battlePetManager->setBattlePetAlbumDB(part(data, "battlePetAlbumDB"));
    }
    if (g_holyManager) {
        g_holyManager->setGetHolyDBTimestamp(localSeconds());
        g_holyManager->setHolyDB(part(data, "holyDB"));
        g_holyManager->setHolyFragmentDB(part(data, "holyFragmentDB"));
    }
    // Attributes depend on the outfits, relics and battle pets stored just before.
    if (g_petManager) g_petManager->updateInfo();
    // fillFromRoleInfoEx reads this record back through getGuideDB when it sets up the tutorial,
    // so it has to be stored before that reply is handled.
    if (g_selfModel) g_selfModel->setGuideDB(part(data, "guide"));
    if (g_arenaManager) g_arenaManager->setRank(platform::JsonField::wholeOr(data, "arenaRank", 0));
}

void SvrManager::fillFromRoleInfoEx(const Json& data) {
    if (g_clientDB) {
        const Json& ext = part(data, "getExtReward");
        // A missing reward and a JSON null both become an empty optional, not an optional that
        // holds null, so a plain has-value test is enough to see that there is none.
        g_clientDB->setExtReward(ext.is_null() ? std::optional<Json>() : std::optional<Json>(ext));
    }
    if (g_activityManager) {
        g_activityManager->setDailyMissonData(part(data, "missionDB"));
        g_activityManager->setDailyAchieve(part(data, "achieveDB"));
    }
    // Passed on only when it is an object, so a reply without it keeps the expedition data already
    // held. The daily data below is guarded the same way.
    if (g_expeditionManager && part(data, "expeditionDB").is_object()) g_expeditionManager->setData(part(data, "expeditionDB"));
    if (g_guildManager) g_guildManager->setCityInfo(part(data, "cityDB"));
    if (g_levelManager) {
        g_levelManager->setLevelData(part(data, "mapDB"));
        g_levelManager->setStarAward(part(data, "starAward"));
    }
    if (g_dungeonManager) {
        g_dungeonManager->setDungeonData(part(data, "bioDB"));
        g_dungeonManager->setFirstGetData(true);
    }
    if (g_dailyCopyManager) g_dailyCopyManager->setSvrDailyMapData(part(data, "dailyCopyDB"));
    if (g_eliteManager) g_eliteManager->setEliteData(part(data, "eliteMapDB"));
    if (g_guildManager) {
        g_guildManager->setBaseInfo(part(data, "allianceDB"));
        g_guildManager->setSelfInfo(part(data, "memberDB"));
    }
    if (g_activityManager) {
        g_activityManager->setTurnTableConfig(part(data, "turntableConfig"));
        g_activityManager->setTurnTablePositionConfig(part(data, "turntablePositionConfig"));
        if (part(data, "dailyDB").is_object()) g_activityManager->setData(part(data, "dailyDB"));
        g_activityManager->setSeverActivity(part(data, "sevenDB"));
        g_activityManager->setHalfMonthActivity(part(data, "halfMonthDB"));
    }
    if (g_awakeItemManager) g_awakeItemManager->setAwakeItemDB(part(data, "awakeItemDB"));
    if (g_titleManager) g_titleManager->setTitleData(part(data, "titleDB"));
    if (g_energyManager) {
        // A copy, because data is const and the timestamp must be added. Anything but an object is
        // replaced by an empty one, since indexing an array or a text by name would throw; the
        // stored record thus has a timestamp even when the server sent no energy.
        Json energy = part(data, "energyInfo").is_object() ? part(data, "energyInfo") : Json::object();
        energy["timestamp"] = getNowServerTime();
        g_energyManager->setValue("getOpponentData", energy);
    }
    if (g_leagueManager) {
        const Json& open = part(data, "scorematchisopen");
        g_leagueManager->setValue("scorematchisopen", open.is_null() ? Json(0) : open);
    }
    if (g_mechaManager) {
        g_mechaManager->setMechaDB(part(data, "mechaDB"));
        // Has to follow setMechaDB, or the attributes would be worked out from the previous
        // outfits.
        g_mechaManager->updatePetAttInfo();
    }
    // The tutorial starts here because its record and the player's data are now filled. When the
    // isSetUp hook reports true, a repeated reply does not start it again; when that hook is not
    // set, the tutorial counts as not set up.
    if (g_selfModel && _guide.setUp && !(_guide.isSetUp && _guide.isSetUp())) {
        _guide.setUp(g_selfModel->getGuideDB());
        if (_guide.start) _guide.start();
    }
}

// ---- the chain of follow-up requests ----------------------------------------------------

void SvrManager::nextLoginStep() {
    // An empty callback means that no chain is running, so a reply that comes in after
    // endLoginChain sends nothing more.
    if (!_loginSuccessCb) return;
    // With three commands, the first three calls send indexes 0, 1 and 2; the third reply makes a
    // fourth call, which finds index 3 and ends the chain with 0 and "success". An empty list ends
    // it on the first call.
    if (_cmdIndex >= _loginSplitCmds.size()) {
        endLoginChain(Json(0), kSuccess);
        return;
    }
    // The index moves on before the request goes out, so the call made from the reply picks the
    // next command and not this one again.
    const std::string key = _loginSplitCmds[_cmdIndex++];
    std::weak_ptr<Life> life = _life;
    SendOptions options;
    // A follow-up that fails ends the chain: the send path has shown why, and the login
    // view hears the code so it can let the player try again instead of waiting.
    options.onFailure = [life] {
        auto live = life.lock();
        if (!live) return;
        SvrManager& self = *live->self;
        const std::string& last = self._lastFailureCode;
        // A failure that left no code, or left "success", is reported as NETWORK_FAILURE;
        // otherwise the login view could take a broken chain for a finished one.
        self.endLoginChain(Json(), last.empty() || last == kSuccess ? NETWORK_FAILURE : last);
    };
    // Cleared before each request, so that a failure without a code of its own is not reported
    // with the code of an earlier one.
    _lastFailureCode.clear();
    s_httpRequest(
        key,
        [life](const Json&, const std::string&) {
            if (auto live = life.lock()) live->self->nextLoginStep();
        },
        Json::object(), options);
}

// The callback is taken out and the chain reset before it is called, so it runs at most once per
// chain and may itself start a new login without having that one wiped afterwards. The explicit
// nullptr is needed because a moved-from callback need not be empty.
void SvrManager::endLoginChain(const Json& result, const std::string& code) {
    Callback done = std::move(_loginSuccessCb);
    _loginSuccessCb = nullptr;
    _cmdIndex = 0;
    if (done) done(result, code);
}

// ---- heartbeat --------------------------------------------------------------------------

void SvrManager::s_sendHeartBeatCmd() { sendHeartBeat(0); }

// Sends one command and continues with the next index from its reply, so the commands of a round
// go out in order and not all at once. Passing the end of the list finishes the round.
void SvrManager::sendHeartBeat(size_t index) {
    if (index >= _heartBeatCmds.size()) return;
    std::weak_ptr<Life> life = _life;
    SendOptions options;
    // The timer sends these, not the player, so they ask for no mask.
    options.showMask = false;
    options.dropWhileReconnecting = true;
    s_httpRequest(
        _heartBeatCmds[index],
        [life, index](const Json&, const std::string&) {
            if (auto live = life.lock()) live->self->sendHeartBeat(index + 1);
        },
        Json::object(), options);
}

// The first round goes out at once, and the timer repeats it every HEART_BEAT_INTERVAL. Without a
// director there is that single round and the caller gets an empty registration.
platform::Registration SvrManager::startHeartBeat() {
    s_sendHeartBeatCmd();
    platform::Director* director = platform::Director::current();
    if (!director) return {};
    std::weak_ptr<Life> life = _life;
    return director->getScheduler().schedule(
        [life](float) {
            if (auto live = life.lock()) live->self->s_sendHeartBeatCmd();
        },
        HEART_BEAT_INTERVAL);
}

// ---- handlers ---------------------------------------------------------------------------

SVR_REPLY_FAMILY(LoginReplies) {
    setHandler("s_RoleInfoCbk", [this](const std::string&, const Json& data, const Callback& callback, const Json&,
                                       const Json&) {
        const Json newbie = data.is_object() ? data.value("newbie", Json(0)) : Json(0);
        // A missing newbie field counts as 0, an existing player. A value that cannot be read as a
        // whole number gives an empty optional, which does not equal 0, so it leads to role
        // creation.
        const bool existing = platform::JsonField::whole(newbie) == 0;
        if (existing) {
            fillFromRoleInfo(data);
        } else if (_guide.setNewbie) {
            _guide.setNewbie(true);
        }
        if (g_rankManager) g_rankManager->setPraiseCount(platform::JsonField::wholeOr(data, "praiseCnt", 0));
        if (g_awakeItemManager) g_awakeItemManager->setMarkData(part(data, "marks"));
        // Sent after the marks are stored, so a listener that reads them sees the new ones. New
        // and existing players both get it.
        if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", 2800}});
        if (!existing) {
            // The login view opens the role creation with this value.
            if (callback) callback(newbie, kSuccess);
            return;
        }
        // nextLoginStep takes an empty callback for "no chain", so a caller that passed none gets
        // one that does nothing; without it the follow-up requests would not be sent.
        _loginSuccessCb = callback ? callback : Callback([](const Json&, const std::string&) {});
        // Starts from the first command even if an earlier chain stopped halfway.
        _cmdIndex = 0;
        nextLoginStep();
    });

    setHandler("s_RoleInfoExCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        // Stored before the callback runs, so whatever the callback triggers next already finds
        // the managers filled.
        fillFromRoleInfoEx(data);
        if (callback) callback(data, code);
    });

    setHandler("s_RoleCreateCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                     const Json&, const Json&) {
        if (callback) callback(data, code);
    });

    // A tutorial step the server now counts as done: nothing to apply.
    setHandler("s_GuideFinishStepCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        if (callback) callback(data, code);
    });

    setHandler("s_ModifyRoleFaceCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        // Hands back just the face, or null when the reply has none. The model is not changed
        // here, so applying the new face is left to the caller.
        if (callback) callback(part(data, "face"), code);
    });

    setHandler("s_ModifyRoleNameCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        // Unlike the login fill, this keeps the held role record when the reply brings none,
        // instead of passing null to the model.
        if (g_selfModel && part(data, "roleDB").is_object()) g_selfModel->setRoleData(part(data, "roleDB"));
        if (callback) callback(data, code);
    });

    setHandler("s_GetHolyDBCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                    const Json&, const Json&) {
        if (g_holyManager) {
            g_holyManager->setGetHolyDBTimestamp(localSeconds());
            g_holyManager->setHolyDB(part(data, "holyDB"));
            // This reply names the fragments "fragmentDB", while the role information uses
            // "holyFragmentDB" and keeps "fragmentDB" for equipment.
            g_holyManager->setHolyFragmentDB(part(data, "fragmentDB"));
        }
        // Runs after the holy data is stored, because the attributes are derived from it.
        if (g_petManager) g_petManager->updateInfo();
        if (callback) callback(data, code);
    });

    setHandler("s_GetDrawDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        // Both keys are present in what the caller gets; a camp the reply lacks is null.
        if (callback)
            callback(Json{{"seniorCamp", part(data, "seniorCamp")}, {"refreshCamp", part(data, "refreshCamp")}}, code);
    });

    setHandler("s_DrawPetCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        Json rewards = Json::array();
        const Json& reward = part(data, "reward");
        if (reward.is_array()) {
            for (const auto& drop : reward) {
                // Each drop adds one entry to show and is then applied through dealWithDropDB, so
                // the number of entries equals the number of drops.
                rewards.push_back(getConfigDataByTypeAndID(drop));
                dealWithDropDB(drop);
            }
        }
        if (g_selfModel && part(data, "roleDB").is_object()) g_selfModel->setRoleData(part(data, "roleDB"));
        if (!callback) return;
        // The shape depends on the count: two drops give an object with both under "rewards" and
        // "many" set to true, one drop gives its entry alone, and none gives null. A caller has to
        // test for "many" before reading.
        if (rewards.size() > 1)
            callback(Json{{"rewards", rewards}, {"many", true}}, code);
        else
            callback(rewards.empty() ? Json() : rewards[0], code);
    });
}
