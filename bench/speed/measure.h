#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start);

/// The processor time that all the threads of this process have used so far. Unlike the time on the clock,
/// it hardly grows when other programs keep the processors busy.
double processorSeconds();

/// The processor time that the calling thread alone has used so far: of a frame, what is not the software
/// renderer's threads filling the pixels.
double threadProcessorSeconds();

/// Times of frames or of steps, in seconds.
class Samples {
public:
    void add(double seconds) { values_.push_back(seconds); }
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }

    /// A share from 0 to 1: 0.5 is the median.
    double percentile(double share) const;
    double median() const { return percentile(0.5); }
    double worst() const { return percentile(1); }

private:
    std::vector<double> values_;
};

/// What one case found, by name. A case runs in a process of its own, because the game keeps its state for
/// the life of the process.
using Figures = std::map<std::string, double>;

/// Runs `measure` in a child process and returns what it found, or nothing if it failed.
Figures inOwnProcess(const std::function<void(Figures&)>& measure);

// Memory, in bytes.
double heapInUse();
double residentNow();
double residentPeak();

/// Waits until the drawing context has drawn everything that it was given.
void finishDrawing();

/// Lets the drawing touch only one pixel, or the whole target again.
void drawOnePixel(bool only);

/// All the nodes in the running scene.
int nodesOnStage();

} // namespace bench
