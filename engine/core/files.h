#pragma once

#include "core/service.h"
#include "core/value.h"

#include <mutex>
#include <optional>
#include <vector>

namespace engine {

/// Finds and reads the assets. Any thread may use it.
class Files : public Service<Files> {
public:
    explicit Files(std::string assetFolder);

    /// Also looks in this folder of the assets from now on. Adding one twice adds it once.
    void addSearchPath(std::string_view folder);

    /// Empty when no such file exists.
    std::optional<std::string> fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return fullPath(name).has_value(); }

    /// These two log a warning that names the file when they fail.
    std::optional<std::string> read(std::string_view name) const;
    std::optional<Dictionary> readDictionary(std::string_view name) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> folders_;
};

inline Files& files()
{
    return Files::instance();
}

} // namespace engine
