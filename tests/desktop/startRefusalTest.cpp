#include "host/startRefusal.h"
#include "support/headlessHost.h"

#include <gmock/gmock.h>

namespace {

using namespace desktop;
using testing::ElementsAre;

TEST(StartRefusal, ShowsItsLineInABoxWhereThereIsADisplayAndWaitsForNothingElsewhere)
{
    struct Case {
        const char* driver;
        bool hasDisplay;
    };
    for (const Case& video :
         {Case{"x11", true}, {"wayland", true}, {"offscreen", false}, {"dummy", false}, {"", false}}) {
        const support::LogRecorder log;
        std::vector<std::string> boxes;
        int stopped = 0;
        refuseToStart("Nobody home",
                      {.startVideo = [&] { return std::string(video.driver); },
                       .showBox = [&](const std::string& title,
                                      const std::string& text) { boxes.push_back(title + ": " + text); },
                       .stopVideo = [&] { ++stopped; }});
        EXPECT_THAT(log.problems(), ElementsAre("Nobody home")) << video.driver;
        EXPECT_EQ(boxes, video.hasDisplay ? std::vector<std::string>{"Lodestone Rally: Nobody home"}
                                          : std::vector<std::string>{})
            << video.driver;
        EXPECT_EQ(stopped, *video.driver ? 1 : 0) << video.driver;
    }
}

} // namespace
