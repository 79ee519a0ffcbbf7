// Anchor for the precompiled JSON header.
