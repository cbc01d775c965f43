/*
 * Passes a share request on to a static Java method, and ends with a debug line if that method
 * cannot be found.
 */
#include "online/mySocial.h"

#include "core/log.h"
#include "foundation/commonFuncs.h"
#include "online/javaMethods.h"

#include <array>

using namespace engine;

void MySocial::share(const Node* /*node*/, std::string_view text, std::string_view extra)
{
    constexpr std::size_t titleCapacity = 32;

    const auto method = platform::java::findStaticMethod(javaMethods::onClickShare);
    if (!method) {
        log::debug("No method onClickShare found");
        return;
    }
    const std::string title = CommonFuncs::getString("Share", "Share_Title", titleCapacity);
    log::debug("Method onClickShare found");
    // The array deduces one element type, so both views are copied into strings to match the
    // title.
    method(std::array{title, std::string(text), std::string(extra)});
}
