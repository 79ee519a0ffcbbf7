/*
 * Checks and fetches the fields of a JSON object, throwing Error at the first mismatch.
 * parseDocument owns the parsed document, runs the caller's function on it and catches Error
 * there, so the references and pointers a reader returns are valid only during that call. The
 * getters look their key up through find(), which notes it in _read; finish() compares the
 * object's keys with that set, so it belongs after the last getter.
 */
#include "platform/anim/FieldReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

namespace platform {

FieldReader::FieldReader(const Json& object, std::string where) : _object(object), _where(std::move(where)) {
    if (!_object.is_object()) throw Error{(_where.empty() ? std::string("the file") : _where) + ": expected an object"};
}

std::string FieldReader::field(const char* key) const { return _where.empty() ? key : _where + "." + key; }

// On a reader for "movements[1]", item("frameEvents", 0) gives "movements[1].frameEvents[0]", so
// nested readers build up the full path.
std::string FieldReader::item(const char* key, size_t index) const {
    return field(key) + "[" + std::to_string(index) + "]";
}

void FieldReader::fail(const char* key, const std::string& problem) const { throw Error{field(key) + ": " + problem}; }

const Json* FieldReader::find(const char* key) {
    // Noted even when absent. A field present as JSON null is still found, so the typed getters
    // refuse it as a wrong type instead of taking it as missing.
    _read.insert(key);
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
}

const Json* FieldReader::optional(const char* key) { return find(key); }

std::optional<std::string> FieldReader::optionalText(const char* key) {
    const Json* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) fail(key, "expected a non-empty text");
    return v->get<std::string>();
}

std::string FieldReader::text(const char* key) {
    auto v = optionalText(key);
    if (!v) fail(key, "missing");
    return *v;
}

std::optional<double> FieldReader::optionalPositive(const char* key) {
    const Json* v = find(key);
    if (!v) return std::nullopt;
    // A value of another type becomes NAN, which the finite test below turns into the same error
    // as a bad number.
    double d = v->is_number() ? v->get<double>() : NAN;
    if (!std::isfinite(d) || d <= 0) fail(key, "expected a number above 0");
    return d;
}

double FieldReader::positive(const char* key) {
    auto v = optionalPositive(key);
    if (!v) fail(key, "missing");
    return *v;
}

double FieldReader::numberIn(const char* key, double min, double max) {
    const Json* v = find(key);
    if (!v) fail(key, "missing");
    double d = v->is_number() ? v->get<double>() : NAN;
    if (!std::isfinite(d) || d < min || d > max) {
        fail(key, "expected a number from " + Json(min).dump() + " to " + Json(max).dump());
    }
    return d;
}

int64_t FieldReader::whole(const char* key, int64_t min, int64_t max) {
    const Json* v = find(key);
    if (!v) fail(key, "missing");
    bool ok = false;
    int64_t n = 0;
    // Compared unsigned before the cast, because a value above the int64_t range would turn
    // negative. This test comes first since is_number_integer() is also true for unsigned values;
    // 5.0 is neither and is refused.
    if (v->is_number_unsigned()) {
        uint64_t u = v->get<uint64_t>();
        ok = u <= static_cast<uint64_t>(max);
        n = ok ? static_cast<int64_t>(u) : 0;
        ok = ok && n >= min;
    } else if (v->is_number_integer()) {
        n = v->get<int64_t>();
        ok = n >= min && n <= max;
    }
    if (!ok) fail(key, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return n;
}

const Json* FieldReader::optionalArray(const char* key) {
    const Json* v = find(key);
    if (v && !v->is_array()) fail(key, "expected an array");
    return v;
}

const Json& FieldReader::array(const char* key) {
    const Json* v = optionalArray(key);
    if (!v) fail(key, "missing");
    return *v;
}

const Json& FieldReader::object(const char* key) {
    const Json* v = find(key);
    if (!v) fail(key, "missing");
    if (!v->is_object()) fail(key, "expected an object");
    return *v;
}

void FieldReader::finish() const {
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        if (!_read.count(it.key())) throw Error{field(it.key().c_str()) + ": unknown field"};
    }
}

bool FieldReader::parseDocument(std::string_view text, std::string_view source, std::string& error,
                                const std::function<void(const Json&)>& read) {
    std::optional<Json> parsed = JsonReader::parse(text, source, JsonReader::kDefaultDepth, &error);
    if (!parsed) {
        // The parser's own text is kept only for too deep nesting and is recognised by its
        // wording, so the two must change together.
        if (error.find("nested deeper") == std::string::npos) error = "not valid JSON";
        return false;
    }
    const Json& doc = *parsed;
    try {
        read(doc);
        return true;
    } catch (const FieldReader::Error& e) {
        error = e.message;
    }
    return false;
}

}  // namespace platform
