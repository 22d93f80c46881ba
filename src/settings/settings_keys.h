#pragma once

// Every key of the report, the configuration dialog and the main window, with its section, its value form
// and the default a reader gets while the key is absent. The passwords section belongs to the password list.

#include <cstdint>

namespace settings {

struct TextKey {
    const char* section;
    const char* name;
    const char* defaultText;
};

struct NumberKey {
    const char* section;
    const char* name;
    std::int32_t defaultValue;
};

struct FlagKey {
    const char* section;
    const char* name;
    bool defaultValue;
};

namespace keys {

// The printing font, read once at start-up and replaced by the configuration dialog.
inline constexpr TextKey kFontName{"FONT", "Name", "Arial"};
inline constexpr NumberKey kFontSize{"FONT", "Size", 10};

// What the report prints, read at every run.
inline constexpr FlagKey kPrintPageNr{"Options", "PrintPageNr", true};
inline constexpr FlagKey kPrintDate{"Options", "PrintDate", true};
inline constexpr FlagKey kPrintGrid{"Options", "PrintGrid", true};
inline constexpr FlagKey kPrintHeader{"Options", "PrintHeader", true};
inline constexpr FlagKey kSecondaryIndex{"Options", "SecondaryIndex", true};
inline constexpr FlagKey kPrintZebraPattern{"Options", "PrintZebraPattern", true};
// The shading percentage in its first two characters.
inline constexpr TextKey kColorZebraPattern{"Options", "ColorZebraPattern", "10%"};
inline constexpr FlagKey kPortrait{"Options", "Portrait", true};
inline constexpr FlagKey kShowHints{"Options", "ShowHints", true};
// No dialog edits these two: the report stores their defaults so that they stand in the file to be edited.
inline constexpr NumberKey kOffsetFirstField{"Options", "OffsetFirstField", 0};
inline constexpr TextKey kIndexChar{"Options", "IndexChar", "*"};

// The slot of each column of the field list, counted from 0 at the left.
inline constexpr NumberKey kOrderNumber{"Order", "Number", 0};
inline constexpr NumberKey kOrderName{"Order", "Name", 1};
inline constexpr NumberKey kOrderType{"Order", "Type", 2};
inline constexpr NumberKey kOrderSize{"Order", "Size", 3};
inline constexpr NumberKey kOrderMinVal{"Order", "MinVal", 4};
inline constexpr NumberKey kOrderMaxVal{"Order", "MaxVal", 5};
inline constexpr NumberKey kOrderDefVal{"Order", "DefVal", 6};
inline constexpr NumberKey kOrderIndex{"Order", "Index", 7};

// The encoding of every table's text instead of its own code page: an iconv name ("BIG5") or a code-page number.
// Empty: each table's own. Read at every run.
inline constexpr TextKey kTextEncoding{"Text", "Encoding", ""};

// The folder the main window showed when it was last closed; empty leaves the folder list where it starts.
inline constexpr TextKey kLastDirectory{"System", "LastDirectory", ""};

}  // namespace keys

}  // namespace settings
