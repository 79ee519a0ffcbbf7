#pragma once
// The expedition, `g_expeditionManager`: the server's expedition record kept key by key
// (`setData` of the manager base), read back by the expedition screens. The screens and
// their reply handlers arrive with the expedition subsystem.
#include <cstdint>
#include <memory>
#include <string>

#include "managers/BaseManager.h"

class ExpeditionManager : public BaseManager {
public:
    ExpeditionManager();
    ~ExpeditionManager() override;

    // The barrier being fought (group and scene as "%d%02d") and the star difficulty
    // chosen for it, set by the expedition view before the fight.
    void setCurrentBarrier(int64_t barrierID, int64_t star) {
        _currentBarrierID = barrierID;
        _currentBarrierStar = star;
    }
    int64_t getCurrentBarrierID() const { return _currentBarrierID; }
    int64_t getCurrentBarrierStar() const { return _currentBarrierStar; }
    // The result texts of the expedition group (`winDesc`, `loseDesc` of its
    // "expeditiongroup" row) of the barrier fought: the win's of the last barrier, the
    // defeat's of the current one. Until the expedition record keeps its own last barrier
    // both are the barrier the view set for the fight. Empty without a row.
    std::string getLastBarrierWinDescription() const;
    std::string getCurrentBarrierLoseDescription() const;

private:
    int64_t _currentBarrierID = 0;
    int64_t _currentBarrierStar = 0;

};

extern std::unique_ptr<ExpeditionManager> g_expeditionManager;
