#pragma once
// One loaded configuration table (the configuration store's tables and the launcher's
// own, read before the store exists), in one of three forms:
// - keyed: rows stored under the value of their key field, a number where that value
//   reads as a number (the text "10001" and the number 10001 give the same key), else
//   the text itself; a later row with an equal key replaces the earlier one. Lookups go
//   through findById.
// - list: the rows in file order, numbered from 1; no findById.
// - raw: a file whose top level is not a non-empty array, kept exactly as decoded.
// Walks over the rows of a keyed table see only rows, in the order their keys first
// appeared in the file (the game gives keyed rows no order; this one is stable).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Json.h"

// A row key: a whole number, another number, or a text.
class ConfigKey {
public:
    ConfigKey(int64_t number) : _value(number) {}
    ConfigKey(int number) : _value(int64_t(number)) {}
    // Whole numbers become whole-number keys (2.0 and 2 are one key).
    static ConfigKey fromNumber(double number);
    static ConfigKey fromText(std::string text) { return ConfigKey(std::move(text)); }
    // The key of a row's key value: a number is a number; a text is a number when it
    // reads as one and `textStaysText` is false, else the text. Nothing for other values.
    static std::optional<ConfigKey> fromJson(const platform::Json& value, bool textStaysText = false);

    bool isText() const { return std::holds_alternative<std::string>(_value); }
    // The whole number of a whole-number key; null for the other kinds.
    const int64_t* wholeNumber() const { return std::get_if<int64_t>(&_value); }
    std::optional<double> number() const;
    const std::string* text() const { return std::get_if<std::string>(&_value); }
    std::string toString() const;

    bool operator==(const ConfigKey&) const = default;
    size_t hash() const;

private:
    explicit ConfigKey(std::string text) : _value(std::move(text)) {}
    explicit ConfigKey(double number) : _value(number) {}
    std::variant<int64_t, double, std::string> _value;
};

struct ConfigKeyHash {
    size_t operator()(const ConfigKey& key) const { return key.hash(); }
};

class ConfigTable {
public:
    enum class Form { Keyed, List, Raw };

    static ConfigTable keyed(std::string keyField);
    static ConfigTable list();
    static ConfigTable raw(platform::Json value);

    ConfigTable(ConfigTable&&) noexcept;
    ConfigTable& operator=(ConfigTable&&) noexcept;
    ConfigTable(const ConfigTable&);
    ConfigTable& operator=(const ConfigTable&);
    ~ConfigTable();

    Form form() const { return _form; }
    bool isKeyed() const { return _form == Form::Keyed; }
    // The key field of a keyed table; empty otherwise.
    const std::string& keyField() const { return _keyField; }

    // ---- keyed ----
    // The row stored under `key`; null when there is none or the table is not keyed.
    const platform::Json* findById(const ConfigKey& key) const;
    platform::Json* findById(const ConfigKey& key);
    // A number or a text key exactly as given (a text of digits is NOT a number here).
    const platform::Json* findByJsonKey(const platform::Json& key) const;
    // Stores `row` under `key`, replacing a row of an equal key in its place.
    void put(const ConfigKey& key, platform::Json row);

    // ---- list ----
    void append(platform::Json row);
    // Row `index` of a list table, counted from 1; null outside.
    const platform::Json* at(size_t index) const;

    // ---- all forms ----
    // The rows: keyed and list tables their rows; a raw table its entries that are objects.
    size_t size() const;
    bool empty() const { return size() == 0; }
    void forEachRow(const std::function<void(const platform::Json& row)>& visit) const;
    void forEachRow(const std::function<void(platform::Json& row)>& visit);
    // The keys of a keyed table, in the order of its rows.
    const std::vector<ConfigKey>& keys() const;
    // The decoded value of a raw table (null for the other forms).
    const platform::Json& rawValue() const;

    // Counts the rows stored under 1, 2, 3 ... up to the first missing key.
    size_t countFromOne() const;
    // The largest whole-number key of a keyed table; nothing when it has none. A walk
    // towards a level or count that came from outside stops here: no row lies beyond.
    std::optional<int64_t> largestWholeKey() const;

private:
    ConfigTable();
    Form _form = Form::List;
    std::string _keyField;
    std::vector<platform::Json> _rows;
    // Almost every key is a whole number: those are found without building or comparing a
    // ConfigKey; the few others (texts, fractions) have their own index.
    std::unordered_map<int64_t, size_t> _wholeIndex;
    std::unordered_map<ConfigKey, size_t, ConfigKeyHash> _index;
    // The keys in row order are asked for by a few rules only; they are written out from
    // the indexes on first use after a change rather than kept for every table.
    mutable std::vector<ConfigKey> _keys;
    mutable bool _keysCurrent = true;
    std::unique_ptr<platform::Json> _raw;
};
