#pragma once
// Small text utilities every module may call: hexadecimal dumps, prefix and suffix
// tests, file-name parts, web colours and the sprite-sheet folder of an icon code.
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"

class StringHelper {
public:
    // Each byte as two upper-case hexadecimal digits followed by `separator`.
    static std::string tohex(std::string_view text, std::string_view separator = {});

    // Whether `text` begins, or ends, with `pattern` (taken as plain text). An empty
    // pattern begins and ends every text.
    static bool startwith(std::string_view text, std::string_view pattern);
    static bool endwith(std::string_view text, std::string_view pattern);

    // The part after the first "." (empty when there is none), and the part before it
    // (the whole name when there is none).
    static std::string fileExt(std::string_view name);
    static std::string fileBaseName(std::string_view name);

    // The colour of the first "#" followed by six hexadecimal digits (red, green, blue,
    // two digits each) anywhere in the text; black when there is none.
    static platform::Color3B colorFromWeb(std::string_view text);

    // The sprite-sheet folder of an icon code: the first of "pet", "item", "equip",
    // "holy", "seer", "animal", "mecha", "emoji", "obtainWay" that the code contains,
    // ignoring letter case, written as listed and followed by "/"; "pet/" when none does.
    static std::string getCodeFolder(std::string_view code);

    // Whether a name taken from a table or an update may stand in a resource path: not
    // empty, and only ASCII letters, digits, '_' and '-'. Art codes, sheet folders and
    // voice names are joined into paths, so a separator, a dot or a blank could reach
    // outside the folder the path names.
    static bool isPlainFileName(std::string_view name);

    // The text without the blanks (space, tab, line breaks, vertical tab, form feed) at
    // its two ends; blanks inside stay.
    static std::string trim(std::string_view text);
};
