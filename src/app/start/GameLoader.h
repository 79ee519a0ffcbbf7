#pragma once
// Wires the running program: the loader's steps (the singletons in the loader's order and
// the configuration groups, one per tick), the application it starts after the last
// step, and what a launcher restart drops first. The launcher below knows none of them;
// this is installed once, before the launcher starts.
#include <memory>

class MyApp;

class GameLoader {
public:
    static void install();
    // Drops the running application and the game's singletons, as a restart does.
    static void dropGame();
    // The application the last loader run started; null before.
    static const std::shared_ptr<MyApp>& app();
};
