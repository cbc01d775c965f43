/*
 * Clocks, memory readings and drawing helpers that the benchmark cases share, and the means to run
 * a case in a child process. The child writes its figures as text, one "name value" line each, and
 * the parent parses them back into a map. Processor and memory readings cover the calling process
 * or thread, so a case has to take them inside its own child.
 */
#include "measure.h"
#include "child.h"

#include "scene/stage.h"

#include <GLES2/gl2.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace bench {

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadProcessorSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Takes the nearest rank, without interpolating: of 5 values, 0.5 gives ceil(2.5) = 3, the third
// smallest; of 4 it gives the second. The clamp makes a share of 0 the smallest value. Without
// samples the result is 0.
double Samples::percentile(double share) const
{
    if (values_.empty())
        return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(index, 1, sorted.size()) - 1];
}

Figures inOwnProcess(const std::function<void(Figures&)>& measure)
{
    Child child([&] {
        Figures figures;
        measure(figures);
        std::string lines;
        for (const auto& [name, value] : figures)
            lines += name + ' ' + std::to_string(value) + '\n';
        return lines;
    });
    const std::optional<std::string> output = child.finish();
    if (!output)
        return {};
    const std::string& text = *output;

    Figures figures;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        // Names contain spaces themselves, so the value starts after the last one: "frame p99
        // 0.016000" splits into "frame p99" and 0.016.
        const std::size_t space = line.rfind(' ');
        figures[line.substr(0, space)] = std::stod(line.substr(space + 1));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return figures;
}

double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps directly are counted apart from those in its arenas, hence the
    // sum.
    return static_cast<double>(info.uordblks + info.hblkhd);
}

namespace {

double statusLine(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon rules out longer names with the same beginning. The number is in kB, and stod
        // skips the blanks before it and ignores the unit after it.
        if (line.starts_with(name + ":"))
            return std::stod(line.substr(name.size() + 1)) * 1024;
    }
    return 0;
}

int countNodes(const engine::Node& node)
{
    int count = 1;
    for (const engine::Ref<engine::Node>& child : node.children())
        count += countNodes(*child);
    return count;
}

} // namespace

double residentNow()
{
    return statusLine("VmRSS");
}

double residentPeak()
{
    return statusLine("VmHWM");
}

void finishDrawing()
{
    glFinish();
}

void drawOnePixel(bool only)
{
    if (only) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

int nodesOnStage()
{
    const engine::Scene* scene = engine::stage().runningScene();
    // The scene counts itself, so an empty one gives 1.
    return scene ? countNodes(*scene) : 0;
}

} // namespace bench
