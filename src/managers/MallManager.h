#pragma once
// The mall, `g_mallManager`. This is the part the send path calls so far: the mall's
// clock, stamped with the server time whenever a summoning record arrives, so the mall
// can tell a new server day. The mall screens arrive with the summoning subsystem.
#include <cstdint>
#include <memory>

class MallManager {
public:
    void setCurTime(int64_t serverTime) { _curTime = serverTime; }
    // 0 before the first summoning record.
    int64_t getCurTime() const { return _curTime; }

private:
    int64_t _curTime = 0;
};

extern std::unique_ptr<MallManager> g_mallManager;
