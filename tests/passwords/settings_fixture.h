#pragma once

#include <optional>
#include <string>

#include "scratch_directory.h"
#include "settings/settings_file.h"

// A settings file in a scratch directory of its own, holding the given text (none: no file yet).
class SettingsFixture {
  public:
    explicit SettingsFixture(const std::optional<std::string>& text = std::nullopt);

    SettingsFile& File() { return settings; }
    // The file's bytes as they stand; nothing when there is no file.
    std::optional<std::string> Text() const;

  private:
    testsupport::ScratchDirectory directory;
    SettingsFile settings;
};
