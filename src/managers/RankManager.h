#pragma once
// The rankings, `g_rankManager`. This is the part the login calls so far: the number of
// praises the player gave today. The boards and the praise screens arrive with the
// ranking subsystem.
#include <cstdint>
#include <memory>

class RankManager {
public:
    void setPraiseCount(int64_t count) { _praiseCount = count; }
    int64_t getPraiseCount() const { return _praiseCount; }

private:
    int64_t _praiseCount = 0;
};

extern std::unique_ptr<RankManager> g_rankManager;
