/*
 * Launches the game without a display on a private folder of links to the baked assets, in which
 * single files can be changed or cut. The folder is the first base of the host, so it is filled
 * before the engine is given its path and removed after the engine is gone. A car and a stage can
 * then be loaded directly, past the menus, with frames stepped until the race reports that it is
 * running.
 */
#include "support/gameHost.h"

#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "host/activity.h"
#include "race/carsRun.h"

#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr const char* settingsFile = "settings/settings.plist";

HostOptions withContent(HostOptions options, const fs::path& content)
{
    if (options.assetFolder == LODESTONE_ASSETS)
        options.assetFolder = content;
    return options;
}

} // namespace

ContentCopy::ContentCopy(const std::vector<SettingChange>& changes)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(LODESTONE_ASSETS)) {
        const fs::path copy = path() / entry.path().lexically_relative(LODESTONE_ASSETS);
        // The iterator gives a folder before what is in it, so the parent exists when a link is
        // made.
        if (entry.is_directory())
            fs::create_directories(copy);
        else
            fs::create_symlink(entry.path(), copy);
    }
    // The link is removed before the new file is written, so the shipped settings are not written
    // through it.
    if (!changes.empty())
        write(settingsFile, changedSettings(changes));
}

void ContentCopy::cut(const std::string& name, double share, std::size_t most) const
{
    const fs::path file = path() / name;
    // The string's size is the number of bytes to read: half of 1000 bytes with `most` at 300
    // gives 300.
    std::string bytes(
        std::min(most, static_cast<std::size_t>(static_cast<double>(fs::file_size(file)) * share)), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    write(name, bytes);
}

GameHost::GameHost(const GameOptions& options)
    : ContentCopy(options.settings), HeadlessHost(withContent(options.host, path()))
{
    static bool launched = false;
    // The flag is set before the launch, so a launch that throws uses up the process too.
    if (std::exchange(launched, true))
        throw std::logic_error("the game runs once in a process: run the tests through CTest");

    activity.create();
    activity.launch();
    // The title screen would do this, but a test may go straight to a later one.
    CommonFuncs::initCommonFucsParams();
    run(0.05F);
}

void GameHost::startRace(std::string_view car, int level, std::string_view stage)
{
    CommonData& data = commonData();
    show();
    data.car = readCarRecord(car, level);
    CommonFuncs::setSceneName("Car_Select");
    // The stage is read with the car's record, so the car must be in place first.
    data.stage = readStage(stage, !stage.ends_with(easySuffix), data.car, SpeedRules::read({}));
    // A value left true would end the wait below before the new race began.
    data.raceRunning = false;
    CarsRun::loadTextures([] { engine::stage().replaceScene(CarsRun::createScene()); });
    if (!runUntil([&data] { return data.raceRunning; }))
        throw std::runtime_error("the race never started");
}

} // namespace support
