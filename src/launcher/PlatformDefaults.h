#pragma once
// The platform name and channel of a build that has no channel SDK (every desktop build).
// The launcher's native queries and the SDK bridge fall back to them where no native
// answer exists. An empty platform name also switches off the channel-specific files.
//
// The channel ids "1000000" (Android) and "2000000" (iOS) stand for builds with the
// game's own accounts and no channel SDK.
#include <string_view>

inline constexpr std::string_view g_PlatformName = "";
inline constexpr std::string_view g_ChannelID = "1000000";
inline constexpr std::string_view g_ChannelStr = "";

// The channel ids of phone builds without a channel SDK.
inline constexpr std::string_view ANDROID_DEFAULT_CHANNEL = "1000000";
inline constexpr std::string_view IOS_DEFAULT_CHANNEL = "2000000";
