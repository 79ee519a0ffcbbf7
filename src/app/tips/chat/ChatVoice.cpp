/*
 * Plays voice messages one level above the SDK bridge, with a single static flag that pairs each
 * lowering of the game's sound with one raising: play sets it, while finished and stop clear it
 * through soundUp.
 */
#include "app/tips/chat/ChatVoice.h"

#include <nlohmann/json.hpp>

#include "managers/ChatManager.h"
#include "managers/GAudioManager.h"
#include "managers/SdkManager.h"

void ChatVoice::play(const std::string& address) {
    if (g_chatManager) g_chatManager->setVoicePlayed(address);
    if (g_audioManager) g_audioManager->turnDownVolume();
    _soundDown = true;
    if (!g_sdkManager) return;
    g_sdkManager->YY_playAudio(address, "", address);
    g_sdkManager->showPlayMask();
}

void ChatVoice::finished(const platform::Json&) {
    if (!_soundDown) return;
    // A recording or another playback still needs the quiet, so the flag stays set for a later
    // notice.
    if (g_sdkManager && (g_sdkManager->isRecording() || g_sdkManager->isPlayingAudio().first)) return;
    soundUp();
}

void ChatVoice::stop() {
    if (g_sdkManager && g_sdkManager->isPlayingAudio().first) g_sdkManager->YY_stopPlayAudio();
    if (_soundDown) soundUp();
}

void ChatVoice::soundUp() {
    _soundDown = false;
    if (g_audioManager) g_audioManager->turnUpVolume();
}
