#pragma once
// The rules of receiving friends' MP gifts, one MP each: none while the role holds 30 MP
// or more (a bound of the friend screens, not of the tables), none once the store's
// `mpNum` has reached `friend_mp_recv_max`; receiving all takes the waiting gifts in the
// order the server keeps them (not the order shown), as many as the day's limit leaves.
#include <cstdint>
#include <optional>

#include "platform/core/Json.h"

class FriendGifts {
public:
    static constexpr int64_t kMpBound = 30;
    static constexpr int kTextMpFull = 111045, kTextRecvLimit = 111044;

    // The text that refuses receiving now, or nothing.
    static std::optional<int> refusal();
    // The ids receive-all asks for: the first of `mpRecv`, at most the limit less `mpNum`.
    static platform::Json giftsToReceive();
};
