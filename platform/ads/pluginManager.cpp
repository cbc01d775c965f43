/*
 * Creates each plug-in when it is first asked for, so the Java machine must be set before that.
 */
#include "ads/pluginManager.h"

namespace platform {

PluginManager& PluginManager::instance()
{
    static PluginManager manager;
    return manager;
}

Plugin* PluginManager::loadPlugin(const std::string& name)
{
    std::unique_ptr<Plugin>& plugin = plugins_[name];
    if (!plugin && factories_.contains(name))
        plugin = factories_[name](machine_);
    return plugin.get();
}

} // namespace platform
