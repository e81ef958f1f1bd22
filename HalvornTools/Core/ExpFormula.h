#pragma once

namespace Reflect {
class Registry;
}

namespace HalvornTools {

// A value that grows exponentially by level: Default + Coef^power × Base. All three start at 0.
struct ExpFormula {
    double Default = 0;
    double Base = 0;
    double Coef = 0;

    double GetValue(double power) const { return Get(Default, Base, Coef, power); }

    static double Get(double Default, double Base, double Coef, double power);
    // startValue × coef^(currLevel − 1): level 1 gives startValue.
    static double Get(double startValue, double coef, int currLevel);

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
