/*
 * Converts the seed's problem and plan to the general types and leaves the drawing up to the
 * builders for any size; CheckPicture reuses PlanPicture and then adds the cycle.
 */
#include "table_pictures.h"

#include "general_pictures.h"
#include "plan_check.h"
#include "seed_method.h"

#include <algorithm>

TablePicture ProblemPicture(const SeedProblem& problem)
{
    return ProblemPicture(FromSeed(problem));
}

TablePicture TaskPicture(const SeedProblem& problem)
{
    TablePicture picture = ProblemPicture(problem);
    // Empty texts rather than an empty vector: LayOutPicture makes room for a margin whenever its
    // vector has elements.
    picture.u.assign(3, "");
    picture.v.assign(4, "");
    return picture;
}

TablePicture PlanPicture(const SeedProblem& problem, const int16_t (&amount)[4][5])
{
    PlanTable plan;
    std::copy(&amount[0][0], &amount[0][0] + 4 * 5, &plan.Amount[0][0]);
    return PlanPicture(FromSeed(problem), std::nullopt, FromSeedPlan(plan));
}

TablePicture CheckPicture(const PlanCheck& check)
{
    TablePicture picture = PlanPicture(check.problem, check.plan.Amount);
    if (check.cycle) AddCycle(picture, *check.cycle);
    return picture;
}
