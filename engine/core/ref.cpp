#include "core/ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Counted>> frameObjects;

} // namespace

void Counted::dropReference()
{
    if (--references_ == 0)
        delete this;
}

void keepUntilFrameEnds(Ref<Counted> object)
{
    frameObjects.push_back(std::move(object));
}

void releaseFrameObjects()
{
    // One at a time, because a destructor may add to the list.
    while (!frameObjects.empty()) {
        const Ref<Counted> last = std::move(frameObjects.back());
        frameObjects.pop_back();
    }
}

} // namespace engine
