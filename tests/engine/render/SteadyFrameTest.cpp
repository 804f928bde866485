/*
 * Counts heap allocations to check that a busy stage, once warm, is stepped and listed for drawing
 * without any. The count is raised by a replaced operator new or by the sanitizer's hook. The
 * first 300 frames let buffers grow to their size; the next 300 must leave the count as it was.
 */
#include <cstdlib>
#include <new>

#include "engine/render/DrawList.h"
#include "engine/render/Studio.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Particles.h"
#include "support/AddressSanitizer.h"

namespace {
// One count for each thread, so that what other threads allocate does not disturb the test.
thread_local std::size_t allocations = 0;
}

#ifdef DAYTRIP_ADDRESS_SANITIZER
// The sanitizer owns `new`, and calls this for each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}
#else
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer null for size 0, which would pass for a failure, while new must give a
    // real pointer.
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace daytrip {
namespace {

using SteadyFrame = Studio;

TEST_F(SteadyFrame, NeitherTheStepNorTheDrawListAllocates) {
    const std::size_t beforeBuilding = allocations;
    for (int i = 0; i < 200; ++i) {
        Sprite& star = put("particles/star", {i, i});
        // The depth flips between 0 and 1, so the children's order keeps changing while frames are
        // counted.
        star.cycle({fadeTo(0.3, 60), fn([&star] { star.z(-star.z() + 1); }), fadeTo(0.2, 255)});
        star.cycle({together({easing(Ease::SineOut, moveBy(0.5, {9, 0})), rotateBy(0.5, 72)}),
                    jumpBy(0.5, {-9, 0}, 5)});
    }
    put("particles/note/1").cycle({image("particles/note/", 4, 0.1)});
    Sprite& water = put("particles/glow").setShader("wave");
    water.to(make<ClippingNode>(put("particles/heart")).to(stage.root()));
    DrawNode& rope = make<DrawNode>().to(stage.root());
    rope.onUpdate([&](double) {
        rope.clear().drawSegment({0, 0}, {50, 50}, 2, kRed);
        water.setProgramFloat("u_time", stage.time());
    });
    make<Particles>("paopao").to(stage.root()).p(200, 0);
    // Shows that the counting works; otherwise the last check would pass with a count that never
    // moves.
    ASSERT_GT(allocations, beforeBuilding);

    DrawList list;
    const auto play = [&] {
        for (int i = 0; i < 300; ++i) {
            stage.step();
            list.begin(kScreen);
            stage.root().visit(list, {}, 1);
        }
    };
    play();
    const std::size_t warm = allocations;
    play();
    EXPECT_EQ(allocations, warm);
}

}  // namespace
}  // namespace daytrip
