#pragma once
// Reads the fields of one object of an animation description, checking each field's type
// and that the object carries no field the format does not know (a misspelt optional field
// would otherwise be dropped without a word, and its frame events would never arrive).
//
// A problem is thrown as FieldReader::Error with the place it was found
// ("movements[1].duration: ..."). The error never leaves the loaders, which catch it where
// the file's text enters and turn it into a refused file and one log line.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {

class FieldReader {
public:
    struct Error {
        std::string message;
    };

    // Parses a file's text (`source` names it in the log) and hands the document to `read`.
    // False, with `error` set, when the text is not JSON, nests too deep or `read` found a
    // fault; nothing escapes.
    static bool parseDocument(std::string_view text, std::string_view source, std::string& error,
                              const std::function<void(const Json&)>& read);

    // `where` names the object for error texts ("" for the top of the file).
    FieldReader(const Json& object, std::string where);

    // A non-empty text.
    std::string text(const char* key);
    std::optional<std::string> optionalText(const char* key);
    // A finite number above zero.
    double positive(const char* key);
    std::optional<double> optionalPositive(const char* key);
    // A finite number from `min` to `max`.
    double numberIn(const char* key, double min, double max);
    // A whole number from `min` to `max`.
    int64_t whole(const char* key, int64_t min, int64_t max);
    // An array (its items are read by the caller); optional: nothing when absent.
    const Json& array(const char* key);
    const Json* optionalArray(const char* key);
    // An object field.
    const Json& object(const char* key);
    // The raw value, for fields that take more than one type; nothing when absent.
    const Json* optional(const char* key);

    // Fails on a field that none of the calls above asked for.
    void finish() const;

    // The name of a field for error texts: "movements[2].name".
    std::string field(const char* key) const;
    [[noreturn]] void fail(const char* key, const std::string& problem) const;
    // The place of an item of an array field: "movements[2]".
    std::string item(const char* key, size_t index) const;

private:
    const Json* find(const char* key);

    const Json& _object;
    std::string _where;
    std::set<std::string> _read;
};

}  // namespace platform
