#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// A native extension with a Java side, which the host registers by name.
class Plugin {
public:
    virtual ~Plugin() = default;

    virtual void setDebugMode(bool debug) = 0;
};

/// Loads the plug-ins that the host has registered, and owns them for the life of the process.
class PluginManager {
public:
    /// Is given the machine in which the plug-in would find its Java part; null where there is none.
    using Factory = std::function<std::unique_ptr<Plugin>(JavaVM*)>;

    static PluginManager& instance();

    void setJavaVM(JavaVM* machine) { machine_ = machine; }
    void registerPlugin(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

    /// The same plug-in each time, or null if there is none of that name.
    Plugin* loadPlugin(const std::string& name);

private:
    PluginManager() = default;

    JavaVM* machine_ = nullptr;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Plugin>> plugins_;
};

} // namespace platform
