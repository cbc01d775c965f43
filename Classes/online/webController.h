#pragma once

#include <string_view>

/// Has the Java side open a web page.
class webController {
public:
    webController() = delete;

    static void openUrl(std::string_view url);
};
