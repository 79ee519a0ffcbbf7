#pragma once
// Turns the text of one configuration file into its table while the text is read
// (ConfigLoader::loadJsonConfig gives the rules: key field, text fields, force fields).
// A row is built once, from the reading's events, and goes into its table as soon as it
// is complete: there is no decoded document to copy rows out of and then free. Text ids
// and force fields are resolved as each field arrives; arrays get exactly their length.
// The text is read by a scanner of its own; what it does not take (errors included) is
// read again from the start by nlohmann's parser, so results and errors are the parser's.
//
// Text ids are resolved during the parse only once the configuration text table has been
// read: reading it is the first lookup's doing, and a file that later turns out broken
// must not have caused it. Until then the rows wait and are resolved after a good parse.
#include <optional>
#include <string>
#include <string_view>

#include "engine/ConfigTable.h"

class ConfigTableReader {
public:
    // The table of `bytes` (the text of the file `path`, named in log lines), or nothing
    // when they are not valid JSON.
    static std::optional<ConfigTable> read(std::string_view bytes, const std::string& path,
                                           const std::optional<std::string>& key, bool splitText);

private:
    class Builder;
    class Scanner;
};
