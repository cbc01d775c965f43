/*
 * Looks asset names up in a list of folders and reads what it finds. The asset folder stays first
 * in the list and the search paths follow in the order they were added, so the earliest folder
 * that holds a name wins. The mutex guards only that list; files are read outside it.
 */
#include "core/files.h"

#include "core/log.h"
#include "core/propertyList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::optional<std::string> contentOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opened at its end, so the position is the size; it is -1 if the file did not open. An empty
    // file gives an empty string, not a failure.
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(content.data(), size))
        return std::nullopt;
    return content;
}

std::string withFinalSlash(std::string folder)
{
    // With one form for each folder, "sounds" and "sounds/" count as the same search path. An
    // empty name stays empty, as a slash would turn it into the root folder.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace

Files::Files(std::string assetFolder) : folders_{withFinalSlash(std::move(assetFolder))} {}

void Files::addSearchPath(std::string_view folder)
{
    const std::lock_guard lock(mutex_);
    std::string path = folders_.front() + withFinalSlash(std::string(folder));
    if (std::ranges::find(folders_, path) == folders_.end())
        folders_.push_back(std::move(path));
}

std::optional<std::string> Files::fullPath(std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    for (std::string path : folders_) {
        path += name;
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const
{
    // fullPath takes the mutex itself, so it must not be held here.
    const auto path = fullPath(name);
    auto content = path ? contentOf(*path) : std::nullopt;
    if (!content)
        log::warning("the file \"{}\" {}", name, path ? "cannot be read" : "is missing");
    return content;
}

std::optional<Dictionary> Files::readDictionary(std::string_view name) const
{
    const auto text = read(name);
    return text ? parsePropertyList(*text, name) : std::nullopt;
}

} // namespace engine
