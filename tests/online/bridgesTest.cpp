/*
 * Sends an address and a shared text through the bridges, first with no receiver, where the calls
 * must end in a log line, then with a desktop activity whose callbacks record what arrives.
 */
#include "online/mySocial.h"
#include "online/webController.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

TEST(Bridges, OnlyLogWhenNobodyAnswers)
{
    HeadlessHost host;
    webController::openUrl("https://example.org/");
    MySocial::share(nullptr, "text", "");
    EXPECT_TRUE(host.log.contains("No method openUrl found"));
    EXPECT_TRUE(host.log.contains("No method onClickShare found"));
    EXPECT_FALSE(host.log.contains("Share_Title"));
}

TEST(Bridges, ReachTheDesktopWithALongTitleCutBetweenCharacters)
{
    const ContentCopy content;
    // The title has twelve characters of three bytes each, 36 bytes in all. Ten arrive, which is
    // 30 bytes: the cut falls after a whole character and never inside one.
    content.write("string/string_EN.plist",
                  "<plist><dict><key>Share</key><dict><key>Share_Title</key>"
                  "<string>あいうえおかきくけこさし</string></dict></dict></plist>");
    GameHost game({.host = {.assetFolder = content.path()}});
    std::vector<std::string> received;
    game.activity.onOpenUrl = [&received](const std::string& url) { received = {url}; };
    game.activity.onShare = [&received](const std::string& title, const std::string& text) {
        received = {title, text};
    };

    webController::openUrl("https://example.org/");
    EXPECT_THAT(received, ElementsAre("https://example.org/"));
    MySocial::share(nullptr, "text", "");
    EXPECT_THAT(received, ElementsAre("あいうえおかきくけこ", "text"));
}

} // namespace
