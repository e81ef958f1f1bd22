/*
 * Defines the types that the reflection tests describe, create and modify. Most hold a field or
 * two with distinctive starting values, so a test can tell a properly constructed object from a
 * zeroed one and a changed member from an untouched one. A few keep static state, which belongs to
 * the process and not to a registry, so it carries over from one test to the next.
 */
#pragma once

// A small program's worth of described types that exercises every rule of the reflection
// utilities: interfaces extending interfaces, an abstract controller chain with inherited
// update-after declarations, a generic base parameterised by its subclass with a static
// EnsureInstance, nested types, an enum with unordered and negative values, properties
// without setter, indexers, statics, and two types sharing a short name.

#include "platform/reflect/Registry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Fixture {

// An update-after declaration naming the class it must follow.
class UpdateAfterAttribute : public Reflect::Attribute {
public:
    explicit UpdateAfterAttribute(std::type_index after) : after(after) {}
    // One class may carry several of these, each naming another predecessor.
    bool AllowMultiple() const override { return true; }
    std::type_index after;
};

// Not passed on to subclasses.
class SealedNoteAttribute : public Reflect::Attribute {
public:
    bool Inherited() const override { return false; }
};

// An empty marker, placed on one field and one property of Car so that a member search by
// attribute has both kinds to find.
class TabAttribute : public Reflect::Attribute {};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct ILoudGreeter : IGreeter {
    virtual int Volume() const = 0;
};

template <class T> struct IHandler {
    virtual ~IHandler() = default;
    virtual void Handle(T value) = 0;
};

struct IntHandler : IHandler<int> {
    int last = 0;
    void Handle(int value) override { last = value; }
};

class Controller {
public:
    virtual ~Controller() = default;
    float deltaTime = 0;
    float time = -1;

protected:
    int updateEvery = 1;

private:
    // Fields marked private are visible when the object's own class is Controller, but not through
    // a subclass.
    int secret = 7;

public:
    static void Register(Reflect::Registry& r);
};

class PlayerController : public Controller {};

class MoneyController : public Controller {
public:
    virtual double Add(double amount) = 0;
    double money = 0;
};

class CarMoney : public MoneyController {
public:
    // The default multiplier doubles the amount: adding 1.5 to an empty balance returns 3.
    double Add(double amount) override { return money += amount * multiplier; }
    double multiplier = 2;
};

class GameTimeController : public Controller {};
class CarTime : public GameTimeController {};

class ViewControllerBase {
public:
    virtual ~ViewControllerBase() = default;
};

template <class TSelf> class ViewController : public ViewControllerBase {
public:
    // Every closed form has its own pointer and counter, so ShopView and MapView do not share an
    // instance.
    static inline TSelf* instance = nullptr;
    static inline int created = 0;
    static TSelf* EnsureInstance()
    {
        // The object is a function-local static, built on the first call and never deleted by
        // callers. Later calls skip the block, so the counter stays at 1 as long as the pointer is
        // not reset.
        if (instance == nullptr) {
            static TSelf made;
            instance = &made;
            ++created;
        }
        return instance;
    }
};

class ShopView : public ViewController<ShopView> {};
class MapView : public ViewController<MapView> {};

enum class Mood : std::int32_t { Calm = 5, Angry = -2, Happy = 0 };

class ChestController : public Controller {
public:
    // There are no member initialisers, so a zeroed Chest depends on value-initialisation, as with
    // the braces on the chest field below. A zero mood is Happy, not the first declared value.
    struct Chest {
        std::int64_t opened;
        float progress;
        Mood mood;
    };
    struct Hidden {
        int value;
    };
    struct Chest2 {
        int inner;
    };
    Chest chest{};
};

namespace Alpha {
struct Item {
    int a;
};
} // namespace Alpha
namespace Beta {
struct Item {
    int b;
};
} // namespace Beta

class Car : public IGreeter {
public:
    std::string Greet() const override { return "hi " + name; }
    std::int64_t Length() const { return length; }
    std::optional<std::int64_t> Bonus() const { return bonus; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    void Grow(int amount) { length += amount; }
    void Grow(int amount, int times) { length += amount * times; }
    static int Count(int a, int b) { return a + b; }
    // The overloads return different results for equal input, 2 for int 1 and 4 for double 1.0, so
    // a wrong choice would show.
    static int Twice(int a) { return 2 * a; }
    static int Twice(double a) { return static_cast<int>(4 * a); }

    std::string name = "car";
    std::int64_t length = 3;
    std::optional<std::int64_t> bonus;
    Car* follow = nullptr;
};

// Both bases bring their own IGreeter, since the inheritance is not virtual. The one Greet
// override serves both, but converting a LoudCar pointer straight to IGreeter is ambiguous.
class LoudCar : public Car, public ILoudGreeter {
public:
    std::string Greet() const override { return "HI " + name; }
    int Volume() const override { return volume; }
    int volume = 11;
};

class Buffer {
public:
    std::vector<ChestController::Chest> items;
    // Returns a copy, so changing the result leaves the buffer as it was. A negative index becomes
    // a huge unsigned one, and at() throws for it as for any index past the end.
    ChestController::Chest At(int i) const { return items.at(static_cast<std::size_t>(i)); }
    int LengthOf() const { return static_cast<int>(items.size()); }
    void Add(ChestController::Chest item) { items.push_back(item); }
};

class LongIndexed {
public:
    ChestController::Chest At(std::int64_t) const { return {}; }
};

class Config {
public:
    // Shared by all tests in the process, so a test that changes count or title must put the old
    // value back.
    static inline int count = 4;
    static inline std::string title = "cfg";
    static int Version() { return 9; }
};

class DerivedConfig : public Config {};

class Root {
public:
    // CarMoney fits both pointers, but binding by exact class fills this one alone.
    CarMoney* playerMoney = nullptr;
    MoneyController* anyMoney = nullptr;
    int notAController = 0;
};

class B {};
class C : public B {};

struct Sized {
    int a;
    double b;
    bool c;
};

// Registers the fixture in definition order.
void RegisterFixture(Reflect::Registry& r);

} // namespace Fixture
