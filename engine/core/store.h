#pragma once

#include "core/service.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A key-value database that commits every write at once. Any thread may use it.
///
/// A damaged file is set aside and a new one started; where nothing can be written the values last for
/// the process. A value of the wrong type or range is logged and reads as the fallback.
class Database {
public:
    Database(const std::string& folder, std::string_view fileName);
    ~Database();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key) const;
    std::vector<std::uint8_t> getBlob(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void setBlob(std::string_view key, std::span<const std::uint8_t> value);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

/// The player's saved progress.
class Store : public Database, public Service<Store> {
public:
    explicit Store(std::string saveFolder) : Database(saveFolder, "save.db"), folder_(std::move(saveFolder))
    {
    }

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

inline Store& store()
{
    return Store::instance();
}

} // namespace engine
