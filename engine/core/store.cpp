/*
 * Puts a mutex in front of a StoreFile, so that threads take turns. Getters copy values out
 * through read, and setters go through write. Whatever is missing, of the wrong type or out of
 * range becomes an empty optional, which the getter turns into its fallback.
 */
#include "core/store.h"

#include "core/log.h"
#include "core/storeFile.h"

#include <limits>
#include <mutex>
#include <optional>

namespace engine {

struct Database::Connection {
    explicit Connection(std::filesystem::path path) : file(std::move(path)) {}

    template <class T>
    std::optional<T> read(std::string_view key)
    {
        // Held until the copy is made, because find gives a pointer into the file's own values,
        // which a write from another thread could replace.
        const std::lock_guard lock(mutex);
        const StoredValue* stored = file.find(key);
        if (!stored)
            return std::nullopt;
        if (const T* value = std::get_if<T>(stored))
            return *value;
        warnOf(key, "of the wrong type");
        return std::nullopt;
    }

    std::optional<int> readInteger(std::string_view key, int lowest, int highest)
    {
        // read takes the mutex itself, and a std::mutex must not be locked twice by one thread, so
        // it is not held here.
        const auto number = read<std::int64_t>(key);
        if (!number)
            return std::nullopt;
        // Compared in 64 bits before the cast: a stored 2147483648 is refused for an int instead
        // of wrapping to a negative number.
        if (*number >= lowest && *number <= highest)
            return static_cast<int>(*number);
        warnOf(key, "out of range");
        return std::nullopt;
    }

    void write(std::string_view key, StoredValue value)
    {
        const std::lock_guard lock(mutex);
        file.write(key, std::move(value));
    }

    void warnOf(std::string_view key, std::string_view fault) const
    {
        log::warning("the saved value \"{}\" in {} is {}, and is ignored", key, file.path().string(), fault);
    }

    std::mutex mutex;
    StoreFile file;
};

Database::Database(const std::string& folder, std::string_view fileName)
    : connection_(std::make_unique<Connection>(std::filesystem::path(folder) / fileName))
{
}

// Defined here because the unique_ptr can delete a Connection only where that type is complete.
Database::~Database() = default;

bool Database::getBool(std::string_view key, bool fallback) const
{
    // Booleans are stored as integers, so a stored 2 is out of range and gives the fallback, not
    // true.
    return connection_->readInteger(key, 0, 1).value_or(fallback) != 0;
}

int Database::getInt(std::string_view key, int fallback) const
{
    using Limits = std::numeric_limits<int>;
    return connection_->readInteger(key, Limits::min(), Limits::max()).value_or(fallback);
}

std::string Database::getString(std::string_view key) const
{
    return connection_->read<std::string>(key).value_or("");
}

std::vector<std::uint8_t> Database::getBlob(std::string_view key) const
{
    return connection_->read<std::vector<std::uint8_t>>(key).value_or(std::vector<std::uint8_t>());
}

void Database::setBool(std::string_view key, bool value)
{
    setInt(key, value ? 1 : 0);
}

void Database::setInt(std::string_view key, int value)
{
    connection_->write(key, std::int64_t{value});
}

void Database::setString(std::string_view key, std::string_view value)
{
    connection_->write(key, std::string(value));
}

void Database::setBlob(std::string_view key, std::span<const std::uint8_t> value)
{
    connection_->write(key, std::vector(value.begin(), value.end()));
}

} // namespace engine
