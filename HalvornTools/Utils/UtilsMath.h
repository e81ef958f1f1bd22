#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cmath>

namespace HalvornTools::Detail {
// Nearest integer value, halves to the even one, exact for every double.
double RoundHalfEven(double value);
// Truncation toward zero into 32 bits without undefined behaviour: saturates, NaN gives 0.
int TruncToInt(double value);
} // namespace HalvornTools::Detail

// Scalar and vector helpers; money and experience are doubles, so several work on doubles.
namespace HalvornTools::Utils {

float Sigmoid(float x);
// Outside 0 < s < 1 the result is NaN or an infinity.
float SigmoidInverse(float s);

// basE to the power, in single precision, rounded to an int with halves to even: Pow(2, 10) = 1024.
int Pow(int basE, int power);

// v multiplied power times onto 1 (1 when power <= 0).
float PowerInt(float v, int power);
double PowerInt(double v, int power);

float Frac(float v);
double Frac(double v);

// Halves to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2; saturates outside the 32-bit range.
int RoundToInt(double val);

int Sign(int val);
// 1 for true, -1 for false.
int Sign(bool val);

bool Between(int val, int min, int max, bool including = true);
bool InRange(float v, float min, float max, bool including = true);

float ZeroIfSmaller(float v, float eps);
Engine::Vector3 RemoveSmallComponents(Engine::Vector3 v, float eps);

bool IsSane(float v);
bool IsSane(double v);
bool IsSane(Engine::Vector2 v);
bool IsSane(Engine::Vector3 v);

// Per component: below min gives min, else above max gives max.
Engine::Vector2 Clamp(Engine::Vector2 v, Engine::Vector2 min, Engine::Vector2 max);
Engine::Vector3 Clamp(Engine::Vector3 v, Engine::Vector3 min, Engine::Vector3 max);
// min(max(val, min), max): when min > max the result is max.
double Clamp(double val, double min, double max);

// t clamped to 0..1.
double Lerp(double from, double to, double t);
// Reaches tgt exactly and never overshoots it.
double MoveTowards(double curr, double tgt, double maxDelta);

Engine::Vector3 Rotate(Engine::Vector3 v, Engine::Quaternion rotation);
// Counter-clockwise for positive degrees.
Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);

Engine::Vector2 XTo(Engine::Vector2 v, float x);
Engine::Vector2 YTo(Engine::Vector2 v, float y);
Engine::Vector3 ZTo(Engine::Vector2 v, float z);
Engine::Vector3 XTo(Engine::Vector3 v, float x);
Engine::Vector3 YTo(Engine::Vector3 v, float y);
Engine::Vector3 ZTo(Engine::Vector3 v, float z);
Engine::Vector3 XTo0(Engine::Vector3 v);
Engine::Vector3 YTo0(Engine::Vector3 v);
Engine::Vector3 ZTo0(Engine::Vector3 v);

} // namespace HalvornTools::Utils
