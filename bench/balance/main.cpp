// The balance report: the autopilot races every car on every stage from a row of seeds, and the numbers are
// held against the targets that the tuning aims at. Each race runs in a process of its own, a few at once.
// Run it through bench/balance-report, which builds and bakes first.

#include "balance.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace balance;

int main(int argc, char** argv)
{
    Options options;
    CLI::App app(
        "Races every car on every stage with the autopilot and holds the numbers against the tuning's "
        "targets",
        "lodestone_balance");
    app.add_option("--seeds", options.seeds, "How many seeds each car races on each stage")
        ->check(CLI::PositiveNumber);
    app.add_option("--first-seed", options.firstSeed, "The first of the seeds");
    app.add_option("--jobs", options.jobs, "How many races run at once")->check(CLI::PositiveNumber);
    app.add_flag_callback(
        "--top-levels-only", [&] { options.firstLevels = false; }, "Race each car at its last level only");
    CLI11_PARSE(app, argc, argv);

    try {
        const Prices prices = readPrices();
        const std::vector<Race> races = raceEverything(prices, options);
        return report(races, prices, options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
