#pragma once
// The server link, `g_svrManager`. This is the part other subsystems read so far: the
// server clock. Every reply's `serverTime` is recorded against the local clock, and the
// server's time now is that time plus the local seconds since. The request table, the
// send path and the reply handlers arrive with the server-link issue.
#include <cstdint>
#include <memory>
#include <optional>

class SvrManager {
public:
    SvrManager();
    ~SvrManager();

    // Records a reply's server time, taken at the local clock's present moment; a time
    // beyond ±2^53 is held to that range.
    void setServerTime(int64_t serverTime);
    // The last recorded server time (the local clock before any reply).
    int64_t getLastServerTime() const;
    // The last server time plus the local seconds since it was recorded; before any reply
    // the local clock itself.
    int64_t getNowServerTime() const;

private:
    std::optional<int64_t> _lastServerTime;
    double _localTimestamp = 0;
};

extern std::unique_ptr<SvrManager> g_svrManager;
