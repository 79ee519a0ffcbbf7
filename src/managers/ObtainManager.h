#pragma once
// The obtain service, `g_obtainManager`: what a jump from an obtain-way panel left behind.
// The information pages and the obtain-way panel record the object whose page started the
// chain (the origin), the object whose ways were used last and the trail of panels to
// reopen; a way's go button records the view that was current and the way's jump
// parameter, which the campaign and elite views read to open the level of the jump.
//
// The trail is written but nothing replays it yet; showObtainLayer reopens it, through
// the road the toolkit installs (the manager stands below the panels it names).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class ObtainManager {
public:
    static constexpr const char* OBTAIN_WAY = "l_ObtainWay";

    ObtainManager();
    ~ObtainManager();
    ObtainManager(const ObtainManager&) = delete;
    ObtainManager& operator=(const ObtainManager&) = delete;

    // A new origin starts a new trail.
    void setObtainOrgID(int64_t id);
    int64_t getObtainOrgID() const { return _obtainOrgId; }
    void setObtainID(int64_t id) { _obtainID = id; }
    int64_t getObtainID() const { return _obtainID; }
    // "l_ObtainWay" stands at most once and always last; any other name replaces the trail.
    void setObtainLayerName(const std::string& name);
    const std::vector<std::string>& getObtainLayerName() const { return _obtainLayerName; }
    // The way's jump parameter (a list of numbers), or null when the way has none.
    void setObtainJumpParam(const platform::Json& param);
    const platform::Json& getObtainJumpParam() const { return *_obtainJumpParam; }
    void setObtainViewID(int64_t id) { _obtainViewID = id; }
    int64_t getObtainViewID() const { return _obtainViewID; }
    // {folder, view, data}: every other key of `info` goes into data; null clears it.
    void setObtainViewInfo(const platform::Json& info);
    const platform::Json& getObtainViewInfo() const { return *_obtainViewInfo; }
    void setOnBattle(bool on) { _isOnBat = on; }
    bool isOnBattle() const { return _isOnBat; }
    void setObtainFight(bool fight) { _isObtFight = fight; }
    bool isObtainFight() const { return _isObtFight; }

    // Forgets the trail, the ids, the target-level flag and the view record; the jump
    // parameter, the view id and the battle flag stay.
    void resetData();

    // How a trail entry is reopened: the obtain-way panel of an object (`isOrg` when it
    // opens as the origin), or the detail browser of the origin on a page.
    struct ReopenRoad {
        std::function<void(int64_t obtainID, bool isOrg)> obtainWay;
        std::function<void(int64_t originID, int page)> browser;
        // The browser's tab list for an origin kind ("pet", "equip", "holy"): the page
        // class names in tab order.
        std::function<std::vector<std::string>(const std::string& kind)> tabs;
    };
    static void setReopenRoad(ReopenRoad road);
    // Reopens the trail in order when there is one and both ids are set, then resetData.
    void showObtainLayer();

private:
    int64_t _obtainOrgId = 0;
    int64_t _obtainID = 0;
    std::vector<std::string> _obtainLayerName;
    std::unique_ptr<platform::Json> _obtainJumpParam;
    int64_t _obtainViewID = 0;
    std::unique_ptr<platform::Json> _obtainViewInfo;
    bool _isOnBat = false;
    bool _isObtFight = false;
};

extern std::unique_ptr<ObtainManager> g_obtainManager;
