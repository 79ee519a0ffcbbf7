#pragma once
// The playback of chat voice messages, shared by every cell that plays one and by the
// private chat dialog. The game's sound goes down when a playback starts and comes up
// once when it ends, however many cells and dialogs hear the end notice: a second turn-up
// would restart the music again. The request mask of a playback is the SDK bridge's own
// play mask (shown once, taken back by the bridge at the 100 % notice, the end notice, a
// stop or its timeout), never a mask of the chat's, since the mask count is shared with
// the requests.
#include <string>

#include "platform/core/Json.h"

class ChatVoice {
public:
    // Marks the stored messages of the address played, turns the sound down, asks the
    // bridge to play it (the address travels back in the end notice's `ext`) and shows the
    // bridge's play mask.
    static void play(const std::string& address);
    // An end notice (its `data` the bridge's notice): the sound comes back up when the
    // bridge neither records nor plays any more, once per playback.
    static void finished(const platform::Json& event);
    // Stops a playback under way (the bridge takes its mask back) and brings the sound back.
    static void stop();
    // Whether a playback turned the sound down and has not brought it back yet.
    static bool isSoundDown() { return _soundDown; }

private:
    static void soundUp();
    static inline bool _soundDown = false;
};
