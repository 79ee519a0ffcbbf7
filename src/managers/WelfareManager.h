#pragma once
// The star-coin shop's store, `g_welfareManager`: its goods with their bought state, its
// refresh time and a server time. Nothing of the game fills it yet; it holds its
// starting state.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class WelfareManager {
public:
    struct Good {
        int64_t typeID = 0;
        int64_t state = 0;  // 1 once bought
    };

    const std::vector<Good>& getStarcoinDB() const { return _starcoinShopData; }
    std::optional<int64_t> getStarcoinShopFreshTime() const { return _starcoinFreshtime; }
    int64_t getServiceSystemTime() const { return _serviceSystemTime; }

private:
    std::vector<Good> _starcoinShopData;          // empty at creation
    std::optional<int64_t> _starcoinFreshtime;    // absent at creation
    int64_t _serviceSystemTime = 0;
};

extern std::unique_ptr<WelfareManager> g_welfareManager;
