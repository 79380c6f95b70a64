// The shape of a table: its fields as the file stores them and the index tags that are built in
// memory when it opens. The shared tables' layouts live in src/data; a component's own tables
// declare theirs the same way.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quvel::table {

enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Date = 'D',  // stored as "YYYYMMDD", blanks when empty
    Logical = 'L',
    Memo = 'M',     // text in the .FPT memo file
    Picture = 'G',  // binary block in the .FPT memo file
};

struct FieldDef {
    std::string name;  // up to 10 characters; matched without regard to case
    FieldType type = FieldType::Character;
    // Bytes in the record. The type fixes it for dates (8), logicals (1) and memo and picture
    // fields (10: the block number in digits); the store sets those itself.
    int width = 1;
    int decimals = 0;  // numeric fields only
};

// Read access to one row while a key or a filter is evaluated: the stored bytes of a field.
class RecordView {
public:
    virtual ~RecordView() = default;
    // The field's bytes exactly as stored (blank-padded), or an empty view for an unknown name.
    virtual std::string_view raw(std::string_view fieldName) const = 0;
};

using KeyFunction = std::function<std::string(const RecordView&)>;
using RowPredicate = std::function<bool(const RecordView&)>;

// An index tag. By default the key is the stored bytes of `fields` joined in order (character
// fields as stored, dates as YYYYMMDD); `key` replaces that where a tag needs a computed key.
// A tag with a `filter` holds only the rows for which it is true. Keys compare as bytes, each
// blank-padded to the longest key. `key` and `filter` read nothing but the row they are given:
// they run when the table opens and whenever a row is written.
struct TagDef {
    std::string name;
    std::vector<std::string> fields;
    KeyFunction key;
    RowPredicate filter;
};

struct RecordLayout {
    std::string stem;  // file stem: "BienChung", "CT" (a period table adds MMYYYY)
    std::vector<FieldDef> fields;
    std::vector<TagDef> tags;

    bool hasMemo() const {
        for (const auto& f : fields)
            if (f.type == FieldType::Memo || f.type == FieldType::Picture) return true;
        return false;
    }
    const FieldDef* field(std::string_view name) const;  // case-insensitive; null when absent
};

}  // namespace quvel::table
