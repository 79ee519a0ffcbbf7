#pragma once
// The game's debug level, kept at the bottom of the game's layers so that the logging and
// table helpers can test it without reaching up to the launcher. The launcher sets it when
// it reads its DEBUG value; 0 silences DebugLog and the dumps, above 1 the launcher's JSON
// reader also reports failed encodes and decodes. It starts at 1, as the launcher does.
class DebugLevel {
public:
    static int get();
    static void set(int level);
};
