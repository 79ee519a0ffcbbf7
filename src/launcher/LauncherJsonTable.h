#pragma once
// What the launcher's JSON reader gives for a configuration file: the decoded content
// and, when the content is a non-empty array of rows with a key field, the rows by
// their key value.
//
// A key value that reads as a number (a number, or a text such as "100009") is held as
// that number, unless the key field is "name"; any other value is held as it is. A row
// that is not an object or lacks the key field is left out of the index (and logged);
// a later row with the same key replaces an earlier one.
#include <memory>
#include <string>

#include "platform/core/Json.h"

class LauncherJsonTable {
public:
    // Indexes `content` by `keyField` when it is a non-empty array and `keyField` is not
    // empty; otherwise keeps it as it came.
    LauncherJsonTable(const platform::Json& content, const std::string& keyField);
    ~LauncherJsonTable();
    LauncherJsonTable(const LauncherJsonTable& other);
    LauncherJsonTable(LauncherJsonTable&& other) noexcept;
    LauncherJsonTable& operator=(const LauncherJsonTable& other);
    LauncherJsonTable& operator=(LauncherJsonTable&& other) noexcept;

    // Whether the content was indexed by a key field.
    bool isIndexed() const;
    // The key field ("" when not indexed).
    const std::string& keyField() const;
    // The row whose key value is `id` (7 and 7.0 are the same key); null when there is
    // none or the content is not indexed. The row stays valid while the table lives.
    const platform::Json* findById(const platform::Json& id) const;
    // The decoded content, as it came.
    const platform::Json& content() const;
    // Number of indexed rows.
    size_t size() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
