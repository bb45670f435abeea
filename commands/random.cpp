#include "random.h"

namespace {

constexpr uint64_t SeededState(uint32_t seed)
{
    return static_cast<uint32_t>(seed * 22695477u + 1u);
}

// 0x0000015A00004E35: the 16-bit halves of 22695477, each in a 32-bit half of
// its own. This is the generator's multiplier, not 22695477.
constexpr uint64_t Multiplier = 1486058704437u;

}  // namespace

// Constant-initialised, so no start-up code has to run before the first draw.
constinit uint64_t RandomState = SeededState(1);

void SeedRandom(uint32_t seed)
{
    RandomState = SeededState(seed);
}

int32_t NextRandom()
{
    RandomState = RandomState * Multiplier + 1;
    return static_cast<int32_t>((RandomState >> 32) & 0x7FFFFFFFu);
}

int32_t RandomBelow(int32_t n)
{
    if (n == 0) return 0;
    return NextRandom() % n;
}
