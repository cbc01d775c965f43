// Measures the release build against the figures that the game must reach, and prints them as a table.
// Each case runs in a process of its own. Run it through bench/measure, which builds and bakes first.

#include "cases.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <vector>

using namespace bench;

namespace {

constexpr double milli = 1e3;
// Bytes times this give megabytes, and megabytes divided by it give bytes: 200 / mega is
// 209,715,200.
constexpr double mega = 1.0 / (1024 * 1024);

// Prints the table a row at a time and keeps count of the misses. `failed` has to be filled before
// the first row.
struct Report {
    /// The cases that failed and gave no figures, taken before any is read, since reading a figure that a
    /// case lacks adds it as 0.
    std::vector<const Figures*> failed;
    int missed = 0;

    /// A figure of the cases given. The 0 that a failed case's figures read as is no measurement: the row
    /// says so, and is missed.
    void row(std::string_view what, std::initializer_list<const Figures*> cases, const std::string& measured,
             const std::string& target, bool met)
    {
        // Cases are matched by address, so a row must be given pointers to the same objects that
        // `failed` was filled from, not to copies.
        const bool measuredAll = std::ranges::none_of(
            cases, [this](const Figures* f) { return std::ranges::count(failed, f) > 0; });
        // A time of 0 would pass any upper limit, so a failed case overrides the comparison made
        // by the caller.
        met = met && measuredAll;
        missed += met ? 0 : 1;
        fmt::print("| {} | {} | {} | {} |\n", what, measuredAll ? measured : "not measured: its case failed",
                   target, met ? "met" : "MISSED");
    }
};

/// The case named after --only, if any, is the one that runs.
std::string onlyCase;

/// Adds the run's options to the command line, to be read into `lengths`.
void addOptions(CLI::App& app, Lengths& lengths)
{
    app.add_flag_callback(
        "--quick", [&] { lengths = {.frames = 60, .raceMinutes = 1, .screenChanges = 12}; }, "A short run");
    app.add_option("--race-minutes", lengths.raceMinutes, "Game time of the long race")
        ->check(CLI::PositiveNumber);
    app.add_option("--screen-changes", lengths.screenChanges, "How many screen changes to make")
        ->check(CLI::PositiveNumber);
    app.add_option("--only", onlyCase, "Run only the cases whose names hold this text");
}

/// A failed case is reported and gives no figures.
Figures run(std::string_view name, const std::function<void(Figures&)>& measure)
{
    // Matches any part of the name: "race" runs the busiest race, both the day and night races and
    // the long one. A case passed over gives empty figures without a message.
    if (!onlyCase.empty() && name.find(onlyCase) == std::string_view::npos)
        return {};
    std::cerr << "measuring " << name << "...\n";
    Figures figures = inOwnProcess(measure);
    // Empty figures are the only sign of failure, so a case that works has to add at least one.
    if (figures.empty())
        std::cerr << "  " << name << " failed\n";
    return figures;
}

// Takes seconds: 0.00025 gives "0.250 ms".
std::string ms(double seconds)
{
    return fmt::format("{:.3f} ms", seconds * milli);
}

std::string mb(double bytes)
{
    return fmt::format("{:.1f} MB", bytes * mega);
}

} // namespace

// Runs the cases one after another, then either lists the raw figures of the chosen ones or judges
// them all in the table. The targets are written twice, as text for the reader and as a number in
// the comparison, and the two must be changed together.
int main(int argc, char** argv)
{
    Lengths lengths;
    CLI::App app("Measures the release build against the figures that the game must reach",
                 "lodestone_speed");
    addOptions(app, lengths);
    CLI11_PARSE(app, argc, argv);

    // None of these is const, because looking a figure up with [] may add it.
    Figures floor = run("the floor", [&](Figures& f) { measureFloor(f, lengths); });
    Figures sprites = run("sprites", [&](Figures& f) { measureSprites(f, lengths); });
    Figures busiest = run("the busiest race", [&](Figures& f) { measureBusiestRace(f, lengths); });
    Figures day = run("a race by day", [&](Figures& f) { measureRaceFrames(f, lengths, "Ostrevant"); });
    Figures night = run("a race by night", [&](Figures& f) { measureRaceFrames(f, lengths, "Ezzelby"); });
    Figures launch = run("the launch", [&](Figures& f) { measureLaunch(f, lengths); });
    Figures screens = run("screen changes", [&](Figures& f) { measureScreenChanges(f, lengths); });
    Figures longRace = run("a long race", [&](Figures& f) { measureLongRace(f, lengths); });

    const std::array cases = {&floor, &sprites, &busiest, &day, &night, &launch, &screens, &longRace};
    // With cases left out, most rows would have nothing to judge, so the figures are listed as
    // they were measured, in seconds and bytes. Cases that did not run are empty and print
    // nothing.
    if (!onlyCase.empty()) {
        for (const Figures* figures : cases) {
            for (const auto& [name, value] : *figures)
                fmt::print("{}: {}\n", name, value);
        }
        return EXIT_SUCCESS;
    }

    Report report;
    // Has to come before the first lookup below: floor["floor"] would put an entry into a failed
    // case's figures, and they would no longer count as empty.
    std::ranges::copy_if(cases, std::back_inserter(report.failed),
                         [](const Figures* f) { return f->empty(); });
    const double floorTime = floor["floor"];
    fmt::print("\n| figure | measured | must reach | |\n|---|---|---|---|\n");
    fmt::print("| floor: one full-screen blended layer, bare OpenGL | {} | | |\n", ms(floorTime));
    // Figures are in seconds, so 0.25e-3 is the 0.25 ms of the target.
    report.row("busiest race frame, all but rasterising: median", {&busiest},
               fmt::format("{} ({} objects, up to {} bullets)", ms(busiest["busiest median"]),
                           busiest["busiest objects"], busiest["busiest bullets"]),
               "0.25 ms", busiest["busiest median"] <= 0.25e-3);
    report.row("busiest race frame, all but rasterising: 99th percentile", {&busiest},
               ms(busiest["busiest p99"]), "1 ms", busiest["busiest p99"] <= 1e-3);
    // Each race is set against the floor drawn right after it.
    for (auto [name, figures, most] : {std::tuple("day", &day, 4.0), std::tuple("night", &night, 6.0)}) {
        // With a floor of 0.5 ms, a day frame may take 2 ms and a night frame 3 ms. The test
        // multiplies the floor, and the quotient is only for the text.
        const double frame = (*figures)["frame median"];
        const double floorThen = (*figures)["frame floor"];
        report.row(fmt::format("whole race frame by {}", name), {figures},
                   fmt::format("{} = {:.2f} x the floor of {} drawn right after", ms(frame),
                               frame / floorThen, ms(floorThen)),
                   fmt::format("{:.0f} x floor", most), frame <= most * floorThen);
    }
    // Judged by the highest count in any frame, not by the first number shown.
    report.row(
        "draw calls in the busiest race frame", {&busiest},
        fmt::format("{} (at most {} in any)", busiest["busiest draw calls"], busiest["most draw calls"]),
        "40", busiest["most draw calls"] <= 40);

    const double engine10k = sprites["sprites engine 10000"];
    const double bare10k = sprites["sprites bare 10000"];
    // Drawn in turn with the engine's frames, the bare ones are a floor right beside them; and both must
    // fill the same pixels, or the comparison says nothing.
    double differing = 0;
    // Takes the worst of the figures with this prefix, whatever number of sprites each belongs to.
    for (const auto& [name, value] : sprites)
        differing = std::max(differing, name.starts_with("sprites differing pixels") ? value : 0);
    // One pixel in a thousand of a 1280 x 720 picture, which is 921.6.
    constexpr double mostDiffering = 1280 * 720 / 1000.0;
    // Both conditions must hold. If the bare frame takes 2 ms, the engine's may take 2.3 ms, but a
    // fast frame with too many differing pixels is still a miss.
    report.row(
        "10,000 moving sprites", {&sprites},
        fmt::format("{} against {} bare = {:.2f}; of it, the drawing thread's processor {} against {}; "
                    "pixels that differ: at most {}",
                    ms(engine10k), ms(bare10k), engine10k / bare10k,
                    ms(sprites["sprites engine processor 10000"]),
                    ms(sprites["sprites bare processor 10000"]), differing),
        "1.15 x bare", engine10k <= 1.15 * bare10k && differing <= mostDiffering);
    std::string perSprite;
    // Seconds for the whole frame become microseconds a sprite: 5 ms for 10,000 sprites is 0.50
    // us.
    for (const int count : {1000, 2000, 5000, 10000}) {
        perSprite += fmt::format("{}{}: {:.2f} us", perSprite.empty() ? "" : ", ", count,
                                 sprites["sprites engine " + std::to_string(count)] / count * 1e6);
    }
    // Compares the cost of one sprite at 10,000 with that at 1,000. From 0.5 ms to 6 ms it goes
    // from 0.5 us to 0.6 us, a growth of 1.2, which passes; 1 would be exactly linear.
    const double growth = (engine10k / 10000) / (sprites["sprites engine 1000"] / 1000);
    report.row("sprites: time per sprite from 1,000 up", {&sprites},
               fmt::format("{} ({:.2f} x)", perSprite, growth), "linear (within 1.25 x)", growth <= 1.25);

    report.row("launch to first frame", {&launch}, fmt::format("{:.3f} s", launch["launch"]), "0.35 s",
               launch["launch"] <= 0.35);
    std::string slowest;
    double slowestChange = 0;
    for (const auto& [name, seconds] : screens) {
        // The space after "change" keeps out figures such as "changes first heap", which are not
        // times. "change slowest" names no screen, so it is left out here and joins the maximum
        // below.
        if (name.starts_with("change ") && name != "change slowest" && seconds > slowestChange) {
            slowestChange = seconds;
            // Cuts off "change ", seven characters, to leave the screen's name.
            slowest = name.substr(7);
        }
    }
    slowestChange = std::max(slowestChange, screens["change slowest"]);
    report.row("any screen change, loading included", {&screens},
               fmt::format("{:.3f} s at worst ({} first time)", slowestChange, slowest), "1 s",
               slowestChange <= 1);

    // The largest peak of any one process, not a sum. The floor, the sprites and the launch do not
    // count towards it.
    const double peak = std::max({busiest["peak memory"], day["peak memory"], night["peak memory"],
                                  screens["peak memory"], longRace["peak memory"]});
    report.row("peak memory over the whole game", {&busiest, &day, &night, &screens, &longRace}, mb(peak),
               "200 MB", peak <= 200 / mega);

    const double raceGrowth = longRace["long last heap"] - longRace["long first heap"];
    const int minutes = lengths.longRaceMinutes();
    // A race that ended early has fewer minutes than asked for, and cannot pass however flat its
    // memory stayed. With 12 minutes done, the row says that it ended in minute 13.
    const bool ranWhole = longRace["long minutes"] == minutes;
    // Flat means that the heap's last reading lies within 4 MB of its first, above or below, and
    // that the nodes never reached twice their first count plus 200: from 300 at first, 799 is the
    // most allowed. Bodies and resident memory are shown but not judged.
    report.row(
        fmt::format("a {}-minute race", minutes), {&longRace},
        fmt::format(
            "{}{:.0f} m; nodes {} -> {} (at most {}), bodies {} -> {}, heap {} -> {}, resident {} -> {}",
            ranWhole ? "" : fmt::format("ended in minute {}, at ", longRace["long minutes"] + 1),
            longRace["long metres"], longRace["long first nodes"], longRace["long last nodes"],
            longRace["long most nodes"], longRace["long first bodies"], longRace["long last bodies"],
            mb(longRace["long first heap"]), mb(longRace["long last heap"]),
            mb(longRace["long first resident"]), mb(longRace["long last resident"])),
        "flat",
        ranWhole && std::abs(raceGrowth) < 4 / mega &&
            longRace["long most nodes"] < 2 * longRace["long first nodes"] + 200);
    // The node counts are both taken on the title, so they must be equal, while the heap may
    // differ by less than 4 MB either way.
    const double changeGrowth = screens["changes last heap"] - screens["changes first heap"];
    report.row(fmt::format("{} screen changes", lengths.screenChanges), {&screens},
               fmt::format("nodes on the title {} -> {}, lowest heap of a round {} -> {}, resident {} -> {}",
                           screens["changes first nodes"], screens["changes last nodes"],
                           mb(screens["changes first heap"]), mb(screens["changes last heap"]),
                           mb(screens["changes first resident"]), mb(screens["changes last resident"])),
               "flat",
               screens["changes first nodes"] == screens["changes last nodes"] &&
                   std::abs(changeGrowth) < 4 / mega);

    // The row describes the race with the worse frame, and day when they are equal. Every figure
    // of that race is read through `worst`, so that the frame, its number and the median belong
    // together.
    const bool dayWorse = day["frame worst"] >= night["frame worst"];
    Figures& worst = dayWorse ? day : night;
    report.row("worst frame of a race, first uses included", {&day, &night},
               fmt::format("{} (frame {} by {}; median {}; the first frame {} by day, {} by night)",
                           ms(worst["frame worst"]), worst["frame worst at"], dayWorse ? "day" : "night",
                           ms(worst["frame median"]), ms(day["frame first"]), ms(night["frame first"])),
               "no stutter (1 frame, 16.7 ms)", worst["frame worst"] <= 1.0 / 60);
    fmt::print("\nrace loading: {:.3f} s by day, {:.3f} s by night; long race took {:.0f} s\n",
               day["race loading"], night["race loading"], longRace["long seconds"]);
    // Each "change" figure is joined by the "frames" and "processor" figures with the same screen
    // name after the prefix.
    for (const auto& [name, seconds] : screens) {
        if (name.starts_with("change ") && name != "change slowest") {
            fmt::print("  {}: {:.3f} s on the clock in {} frames, {:.3f} s of processor time\n",
                       name.substr(7), seconds, screens["frames " + name.substr(7)],
                       screens["processor " + name.substr(7)]);
        }
    }
    // Misses show only in the table and in this count; the exit status is success with or without
    // them, so a script has to read the output.
    fmt::print("{} figures missed\n", report.missed);
    return EXIT_SUCCESS;
}
