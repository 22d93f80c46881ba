#pragma once

#include <string>
#include <vector>

namespace cli {

// Where a companion program of quarvel-print may be, in the order to try: installed in libexec/quarvel/
// (found from quarvel-print's own folder, so that a moved prefix still works), then beside quarvel-print
// (the build tree). Empty when quarvel-print cannot find its own folder.
std::vector<std::string> CompanionPaths(const std::string& name);

}  // namespace cli
