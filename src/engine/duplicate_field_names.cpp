#include "engine/duplicate_field_names.h"

#include <algorithm>
#include <map>

#include "engine/ascii_case.h"

namespace engine {

std::vector<std::string> DuplicateFieldNameWarnings(const std::vector<std::string>& fieldNames) {
    struct Seen {
        std::string firstSpelling;
        int count = 0;
        std::size_t order = 0;
    };
    std::map<std::string, Seen> byFoldedName;
    for (const std::string& name : fieldNames) {
        Seen& seen = byFoldedName[AsciiLower(name)];
        if (seen.count++ == 0) {
            seen.firstSpelling = name;
            seen.order = byFoldedName.size();
        }
    }
    std::vector<const Seen*> repeated;
    for (const auto& [folded, seen] : byFoldedName)
        if (seen.count > 1) repeated.push_back(&seen);
    std::sort(repeated.begin(), repeated.end(), [](const Seen* a, const Seen* b) { return a->order < b->order; });
    std::vector<std::string> warnings;
    for (const Seen* seen : repeated)
        warnings.push_back("field name \"" + seen->firstSpelling + "\" appears " + std::to_string(seen->count) +
                           " times");
    return warnings;
}

}  // namespace engine
