#include "core/random.h"
#include "physics/body.h"
#include "physics/vectors.h"
#include "support/ownProcess.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

/// A page of memory whose next page can be neither read nor written, so that a read past its end faults
/// where AddressSanitizer, which does not see into the physics library, would let it pass.
class PageBeforeAGuard {
public:
    PageBeforeAGuard()
        : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))),
          memory_(static_cast<char*>(
              mmap(nullptr, 2 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)))
    {
        if (memory_ == MAP_FAILED || mprotect(memory_ + size_, size_, PROT_NONE) != 0)
            throw std::runtime_error("no guarded page");
    }
    PageBeforeAGuard(const PageBeforeAGuard&) = delete;
    PageBeforeAGuard& operator=(const PageBeforeAGuard&) = delete;
    ~PageBeforeAGuard() { munmap(memory_, 2 * size_); }

    /// So many points that end where the page ends.
    cpVect* last(std::size_t count) const { return reinterpret_cast<cpVect*>(memory_ + size_) - count; }

private:
    std::size_t size_;
    char* memory_;
};

/// Whether `point` lies on the left of the line from `from` to `to`, or on it.
bool isLeftOf(cpVect point, cpVect from, cpVect to)
{
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) >= 0;
}

void expectHullOf(const std::vector<Vec2>& points, const cpVect* hull, int count)
{
    for (int corner = 0; corner < count; ++corner) {
        const Vec2 found = fromChipmunk(hull[corner]);
        EXPECT_TRUE(std::ranges::find(points, found) != points.end()) << found.x << ", " << found.y;
        for (const Vec2 point : points)
            EXPECT_TRUE(isLeftOf(toChipmunk(point), hull[corner], hull[(corner + 1) % count]));
    }
}

TEST(ConvexHulls, StayInsideTheirBufferWhenItEndsWhereMemoryDoes)
{
    // Random sets of a few points on a small grid, which often leave the hull's search an empty last part,
    // and sometimes enclose nothing at all.
    constexpr int sets = 2000;
    constexpr int grid = 40;
    const bool passed = support::inOwnProcess([] {
        const PageBeforeAGuard page;
        Random random(20);
        int hulls = 0;
        for (int set = 0; set < sets; ++set) {
            std::vector<Vec2> points(static_cast<std::size_t>(random.integer(3, 8)));
            for (Vec2& point : points) {
                point = {static_cast<float>(random.integer(-grid, grid)),
                         static_cast<float>(random.integer(-grid, grid))};
            }
            cpVect* hull = nullptr;
            const int count = convexHullIn(points, [&](std::size_t size) { return hull = page.last(size); });
            expectHullOf(points, hull, count);
            hulls += count > 0 ? 1 : 0;
        }
        EXPECT_GT(hulls, sets * 9 / 10);
    });
    EXPECT_TRUE(passed) << "a hull read or wrote outside its buffer";
}

} // namespace
