// The balance report: the autopilot races every car on every stage from a row of seeds, and the numbers are
// held against the targets that the tuning aims at. Each race runs in a process of its own, a few at once.
// Run it through bench/balance, which builds and bakes first.

#include "balance.h"

#include <fmt/format.h>

#include <iostream>

using namespace balance;

namespace {

Options readOptions(int argc, char** argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        const char* value = index + 1 < argc ? argv[index + 1] : "0";
        if (option == "--seeds") {
            options.seeds = std::stoi(value);
            ++index;
        } else if (option == "--jobs") {
            options.jobs = std::stoi(value);
            ++index;
        } else if (option == "--first-seed") {
            options.firstSeed = std::stoi(value);
            ++index;
        } else if (option == "--top-levels-only") {
            options.firstLevels = false;
        } else {
            throw std::invalid_argument(fmt::format(
                "unknown option {}; give --seeds N, --first-seed N, --jobs N or --top-levels-only", option));
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = readOptions(argc, argv);
        const std::vector<Race> races = raceEverything(options);
        return report(races, options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
