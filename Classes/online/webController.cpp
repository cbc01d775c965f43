/*
 * Asks a static Java method to open an address, and only logs when that method cannot be found.
 */
#include "online/webController.h"

#include "core/log.h"
#include "online/javaMethods.h"

#include <array>

using namespace engine;

void webController::openUrl(std::string_view url)
{
    const auto method = platform::java::findStaticMethod(javaMethods::openUrl);
    if (!method) {
        log::debug("No method openUrl found");
        return;
    }
    log::debug("Method openUrl found");
    method(std::array{std::string(url)});
}
