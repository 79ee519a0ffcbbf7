#pragma once
// Hooks the model layer into the configuration store below it: the reward routing becomes
// the store's ItemSink and the model's answers its PlayerFacts. The store never includes
// the model; the start-up loader (and every test of the store's rules against the model)
// makes this one call once, before the store routes a reward or asks about the player.
// Both installed objects read the model's singletons when asked, so the call does not
// depend on which of them exist yet.
class ModelBinding {
public:
    static void install();
    // Takes both out again: the store routes nothing and uses its own fallbacks.
    static void uninstall();
};
