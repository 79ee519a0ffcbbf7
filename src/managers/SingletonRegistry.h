#pragma once
// The game's singletons in the order the start-up loader makes them, and the one way to
// make and drop them. The loader creates them stage by stage (or all at once); a restart
// and the tests drop them all, newest first, and then empty the platform caches, so the
// next run starts from the state a fresh process has.
//
// Adding a singleton is one row in the table in SingletonRegistry.cpp, placed where its
// constructor's needs say: after everything it reads, before everything that reads it.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

class SingletonRegistry {
public:
    // The loader's stages, in order.
    enum class Stage {
        Launcher,  // made by the launcher scene before the loader runs; dropped here only
        Modules,   // the loader's first step: the HTTP client
        Base,      // the loader's second step: server link, memory collector, SDK bridge, save file,
                   // event bus
        Store,     // the third step: the configuration store (its groups load one per tick)
        Models,    // the last step: the player model and the managers, over loaded tables
    };

    struct Entry {
        std::string_view name;
        Stage stage;
        const void* global;   // the address of the global, to name it without a text
        void (*create)();     // null for the launcher's own, which need its options
        void (*reset)();
    };

    // Every entry, in creation order.
    static std::span<const Entry> entries();
    // A singleton of a layer above the model (the battle flow) cannot be named here; its
    // library adds its row from the file that defines the global, so the row exists in
    // every program that links that global, after every row of the table.
    static void addUpperEntry(const Entry& entry);

    // Creates every entry of the stage, in order, replacing what exists.
    static void createStage(Stage stage);
    // Creates every creatable entry of every stage, in order.
    static void createAll();
    // Creates the named globals (addresses of the g_ variables), in the table's order
    // whatever the order given. False, with a log line, when one is not in the table or
    // cannot be made here; the others are still made.
    static bool create(std::initializer_list<const void*> globals);

    // Drops every entry, newest first, then the platform caches.
    static void resetAll();
    // What a launcher restart drops: every entry the loader made, newest first, and the
    // caches of what was read through the old search paths (armatures, animations, sprite
    // frames, the font map). The launcher's own record and the file utilities stay; the
    // new launcher rebuilds its record and keeps the paths.
    static void resetGame();
    // Empties the platform's caches: files and search paths, sprite frames, animations,
    // the font map, armature descriptions.
    static void resetPlatformCaches();
};
