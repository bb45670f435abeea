#include "random_example.h"

#include "conversions.h"
#include "random.h"
#include "solver.h"

#include <cstdint>

namespace {

// A draw below n; every n here lies between 9 and 200.
int16_t Draw(int64_t n)
{
    return static_cast<int16_t>(RandomBelow(static_cast<int32_t>(n)));
}

}  // namespace

void FillRandomExample(RandomExampleForm& form)
{
    for (State.CurRow = 1; State.CurRow < 13; ++State.CurRow) form.SetBoxText(State.CurRow, IntToStr(Draw(9) + 1));

    // The total T, then two stocks and three needs below it; the last stock and
    // the last need take what is left, so both add up to T.
    int64_t& total = State.PathSum;
    total = Draw(200) + 100;
    form.ShowTotal(IntToStr(total));

    State.BestGain = Draw(total / 4) + 25;
    State.DemandTotal = Draw((total - State.BestGain) / 2);
    form.ShowStock(1, IntToStr(State.BestGain));
    form.ShowStock(2, IntToStr(State.DemandTotal));
    form.ShowStock(3, IntToStr(total - (State.BestGain + State.DemandTotal)));

    State.BestGain = Draw(total / 4) + 25;
    State.DemandTotal = Draw((total - State.BestGain) / 2);
    State.RandomNeed3 = Draw((total - (State.BestGain + State.DemandTotal)) / 2);
    form.ShowNeed(1, IntToStr(State.BestGain));
    form.ShowNeed(2, IntToStr(State.DemandTotal));
    form.ShowNeed(3, IntToStr(State.RandomNeed3));
    form.ShowNeed(4, IntToStr(total - (State.BestGain + State.DemandTotal + State.RandomNeed3)));
}
