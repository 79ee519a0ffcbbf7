#pragma once
// The star-coin shop's store, `g_welfareManager`: its goods with their bought state, its
// refresh time and a server time. No reply fills it yet; it keeps what it is given and
// reads the shop's rows from "starcoinstore". It sends no request.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"

class WelfareManager {
public:
    struct Good {
        int64_t typeID = 0;
        int64_t state = 0;  // 1 once bought
    };

    // Rebuilds the goods from `db.mall` (type id to state), in ascending type id; a key
    // that is no number is passed over.
    void setStarcoinDB(const platform::Json& db);
    const std::vector<Good>& getStarcoinDB() const { return _starcoinShopData; }
    // Marks every good of that type bought.
    void updateStarcoinDB(int64_t typeID);

    void setStarcoinShopFreshTime(int64_t t) { _starcoinFreshtime = t; }
    std::optional<int64_t> getStarcoinShopFreshTime() const { return _starcoinFreshtime; }
    void setServiceSystemTime(int64_t t) { _serviceSystemTime = t; }
    int64_t getServiceSystemTime() const { return _serviceSystemTime; }

    // The row of "starcoinstore" under the type id; nothing without one.
    std::optional<platform::Json> getStarCoinShopConfigDataByTypeID(int64_t typeID) const;

private:
    std::vector<Good> _starcoinShopData;          // empty at creation
    std::optional<int64_t> _starcoinFreshtime;    // absent at creation
    int64_t _serviceSystemTime = 0;
};

extern std::unique_ptr<WelfareManager> g_welfareManager;
