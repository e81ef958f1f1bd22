/*
 * Holds the tuning numbers of the cars, registers each under its own name, and derives one value,
 * the squared section length. The initialisers below are the values a new component starts with.
 */
#pragma once

#include "HalvornTools/debug/BalanceSettings.h"

namespace Roadix {

// Balance of the snake cars: length and width steps, speeds, acceleration, glow, immortality.
class CarSettings : public HalvornTools::DebugTools::BalanceSettings<CarSettings> {
public:
    int carStartLength = 3;
    float SectionLength = 2;
    int incEveryLength = 100;
    float lengthIncrement = 0.2f;
    int scaleEveryLength = 100;
    float scaleIncrement = 0.05f;
    float maxScale = 20;
    float MoveSpeed = 15;
    float accelerateMultiplier = 2;
    float accelerationLoss = 0.05f;
    float RotationSpeed = 250;
    float RearRotationSpeed = 250;
    float IsMeSpeedUp = 1.05f;
    float HighlightValue = 4;
    float highlightAcc = 20;
    float highlightBlinkValue = 7;
    float highlightBlinkSpeed = 0.3f;
    float immortalTime = 5;
    float immortalHighligthValue = 2;
    float immortalHighligthBlinkSpeed = 3;
    float magnetRadius = 3;

    // Lets a squared distance be compared with the section length without taking a root: the
    // default length 2 gives 4. It is worked out on each call, so a change to SectionLength takes
    // effect at once and there is no stored square to refresh.
    float SectionLengthSqr() const { return SectionLength * SectionLength; }

    // A new field needs its own line here, or it stays unknown to the registry. The compiler
    // checks the member pointers but not the strings, so a renamed member keeps its old registered
    // name until the string is changed too; the unusual spellings in two of the immortal names are
    // part of those names.
    static void RegisterType(Reflect::Registry& r)
    {
        using C = CarSettings;
        r.Class<C>("Roadix.CarSettings")
            .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
            .Field("carStartLength", &C::carStartLength)
            .Field("SectionLength", &C::SectionLength)
            .Field("incEveryLength", &C::incEveryLength)
            .Field("lengthIncrement", &C::lengthIncrement)
            .Field("scaleEveryLength", &C::scaleEveryLength)
            .Field("scaleIncrement", &C::scaleIncrement)
            .Field("maxScale", &C::maxScale)
            .Field("MoveSpeed", &C::MoveSpeed)
            .Field("accelerateMultiplier", &C::accelerateMultiplier)
            .Field("accelerationLoss", &C::accelerationLoss)
            .Field("RotationSpeed", &C::RotationSpeed)
            .Field("RearRotationSpeed", &C::RearRotationSpeed)
            .Field("IsMeSpeedUp", &C::IsMeSpeedUp)
            .Field("HighlightValue", &C::HighlightValue)
            .Field("highlightAcc", &C::highlightAcc)
            .Field("highlightBlinkValue", &C::highlightBlinkValue)
            .Field("highlightBlinkSpeed", &C::highlightBlinkSpeed)
            .Field("immortalTime", &C::immortalTime)
            .Field("immortalHighligthValue", &C::immortalHighligthValue)
            .Field("immortalHighligthBlinkSpeed", &C::immortalHighligthBlinkSpeed)
            .Field("magnetRadius", &C::magnetRadius);
    }
};

} // namespace Roadix
