/*
 * Computes exponential growth, with the level form reduced to the general one.
 */
#include "HalvornTools/Core/ExpFormula.h"

#include "platform/reflect/Registry.h"

#include <cmath>

namespace HalvornTools {

double ExpFormula::Get(double Default, double Base, double Coef, double power)
{
    // Default 10, Base 5, Coef 2 and power 3 give 10 + 8 × 5 = 50. Power 0 gives Default + Base,
    // even for Coef 0.
    return Default + std::pow(Coef, power) * Base;
}

double ExpFormula::Get(double startValue, double coef, int currLevel)
{
    // Start 100, coef 1.5 and level 3 give 100 × 1.5² = 225. Subtracting after the cast avoids
    // integer overflow at the lowest int.
    return Get(0, startValue, coef, static_cast<double>(currLevel) - 1);
}

void ExpFormula::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<ExpFormula>()) return;
    registry.Class<ExpFormula>("HalvornTools.ExpFormula")
        .Serializable()
        .Field("Default", &ExpFormula::Default)
        .Field("Base", &ExpFormula::Base)
        .Field("Coef", &ExpFormula::Coef);
}

} // namespace HalvornTools
