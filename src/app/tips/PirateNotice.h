#pragma once
// The notice of a pirate the last campaign or elite fight or sweep turned up: the pirate's
// name and level in a two-button confirmation, the second button opening the pirates. The
// found pirate is cleared as the notice opens, so it is announced once whatever the player
// answers. The elite chapter view and the sweep results each word it their own way.
#include <functional>

class PirateNotice {
public:
    static constexpr int kTextTitle = 122033;
    static constexpr long long kPirateSystem = 1600;

    struct Texts {
        int message;  // formatted with the pirate's name and level
        int first;
        int second;   // opens the pirates
    };

    // Opens the notice when a pirate is found; `onFirst` answers the first button. False
    // when no pirate was found (nothing is shown).
    static bool show(const Texts& texts, std::function<void()> onFirst = {});
};
