// Frame time of the arena as the game runs it headless: an endless match (the player's car and
// computer drivers, bonuses, map, cameras, minimap, HUD) on the manual clock at 60 frames a
// second, with a fixed seed, at 21 cars (the default 20 bots and the player), 100 and 500 on
// the default map. Cars that die are replaced between frames, outside the timing (bots by the
// game manager's spawn, the player by a continue), so every timed frame runs the population.
//
// Per population, each run with its own engine:
//  - ArenaLogic: no window is open, so nothing is drawn or submitted for drawing; the frame
//    is the whole Runtime::Step (fixed steps, updates, routines, late updates): the arena's
//    logic, on the one thread the engine runs on.
//  - ArenaLogicSpread: the same with the map's area, its props and its bonuses grown with the
//    cars, keeping the default game's density; it tells the cost of more cars from the cost
//    of a fuller map. (Without a window the map generator logs that it has no ground
//    textures: they are made for a window's renderer.)
//  - ArenaFrame: a headless window (SDL's software renderer, 1280 x 720). Drawing is the
//    window's BeginFrame, the render phase (every render hook: particles, cameras, UI; timed
//    by hooks placed before the first and after the last) and Present, where SDL rasterises
//    what it was given. The rest of the step is step_logic: the logic plus what components
//    submit to the renderer while they update (the bonus batches, the minimap).
// Each benchmark iteration is one frame; warm-up frames run untimed first. Counters give p50
// and p99 in ms (wall clock, and for the logic also the thread's CPU time, which leaves out
// the time other programs took the core), the p50's share of the 16.7 ms frame budget, the
// cars alive on average, deaths a frame and the p50 cost per car. After the runs the program
// prints a table with the cost per added car between the populations and the two targets.

#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/debug/BalanceSettings.h"
#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/arena/Settings/Settings.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Window.h"
#include "platform/reflect/Registry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kFrameDt = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr std::uint32_t kSeed = 21;
constexpr int kWarmUpFrames = 180;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kPopulations[] = {21, 100, 500};

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of this thread: what the frame cost without the time other programs took the core.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

// Nearest rank on a copy.
double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// The engine, an optional headless window and the arena in an endless match of `cars` cars:
// the player and cars - 1 bots, which the game manager tops up to that count as they die.
class ArenaRun {
public:
    // spread: the map's area and everything placed on it grow with the cars, so the arena keeps
    // the default game's density (21 cars on its map).
    ArenaRun(int cars, bool withWindow, bool spread = false)
        : cars_(cars), data_(std::filesystem::temp_directory_path() / ("roadix-bench-" + std::to_string(::getpid())))
    {
        Engine::Files::SetPersistentDataPath(data_ / "data");
        Engine::PlayerPrefs::SetFilePath(data_ / "prefs.json");
        Engine::Resources::SetDirectory(ROADIX_RESOURCES_DIR);
        HalvornTools::RegisterCoreTypes(Reflect::Registry::Global());
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        Roadix::ArenaSeed::Fix(kSeed);

        runtime_ = std::make_unique<Engine::Runtime>();
        if (withWindow)
            window_ = std::make_unique<Engine::Window>(
                Engine::WindowOptions{.width = kWidth, .height = kHeight, .headless = true});
        Engine::SceneRendering::Install(*runtime_);
        Engine::ParticleSystem::InstallRendering(*runtime_);
        // Brackets of the render phase: the lowest and the highest order run first and last.
        runtime_->AddRenderHook(INT_MIN, [this] { renderStart_ = Clock::now(); });
        runtime_->AddRenderHook(INT_MAX, [this] { renderEnd_ = Clock::now(); });

        Roadix::ArenaScene scene = Roadix::ArenaScene::Create(Roadix::ArenaScene::Options{.minimalStart = false});
        scene.settings().generalSettings->enemyBotCount = cars - 1;
        if (spread) Spread(scene.settings(), static_cast<float>(cars) / kPopulations[0]);
        scene.Start();
        runtime_->Step(kFrameDt); // the container starts: the background game
        collisions_ = scene.context().container().TryResolve<Roadix::CollisionEngine>();
        manager_ = Roadix::GameManager::instance();
        if (manager_) manager_->StartInfinityGame();
    }

    ~ArenaRun()
    {
        window_.reset();
        runtime_.reset();
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        Roadix::ArenaSeed::Fix(std::nullopt);
        Engine::PlayerPrefs::SetFilePath({});
        Engine::Files::SetPersistentDataPath({});
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

    static void Spread(Roadix::Settings& settings, float factor)
    {
        auto times = [factor](int& count) { count = static_cast<int>(std::lround(static_cast<float>(count) * factor)); };
        Roadix::MapSettings& map = *settings.mapSettings;
        map.mapWidth *= std::sqrt(factor);
        map.mapLength *= std::sqrt(factor);
        for (int* count : {&map.sandCount, &map.cactusCount, &map.barrelCount}) times(*count);
        Roadix::BonusSettings& bonus = *settings.bonusSettings;
        for (int* count : {&bonus.foodCount, &bonus.coinsCount, &bonus.visionCount, &bonus.magnetCount,
                           &bonus.speedCount, &bonus.multiplierCount, &bonus.maneuverabilityCount, &bonus.radarCount})
            times(*count);
    }

    bool ready() const { return manager_ != nullptr; }
    int cars() const { return manager_ ? static_cast<int>(manager_->carsList().size()) : 0; }

    struct Times {
        double frame = 0; // BeginFrame + Step + Present
        double step = 0;
        double render = 0; // the render phase inside Step
        double drawing = 0; // BeginFrame + render phase + Present
        double stepCpu = 0;  // the step's thread CPU time
        double frameCpu = 0;
        int replaced = 0;    // cars that died since the last frame
        std::uint64_t contacts = 0; // contacts the collision engine reported in the frame
    };

    // Cars lost since the last frame are replaced before it, outside the timing, so every
    // timed frame runs the full population: bots by the manager's own spawn, the player by the
    // continue a player would take, so the camera keeps following the player's car.
    int HoldPopulation()
    {
        const int missing = cars_ - cars();
        if (!manager_->playerCar()) manager_->LastChance();
        if (cars_ - cars() > 0) manager_->AddEnemyCars(cars_ - cars());
        return std::max(missing, 0);
    }

    Times Frame()
    {
        const int replaced = HoldPopulation();
        const std::uint64_t contactsBefore = collisions_ ? collisions_->ContactsReported() : 0;
        Engine::Input::Current().BeginFrame();
        renderStart_ = renderEnd_ = {};
        const double cpuBegin = ThreadCpuMs();
        const Clock::time_point begin = Clock::now();
        if (window_) window_->BeginFrame(Engine::Color::black);
        const Clock::time_point stepBegin = Clock::now();
        const double stepCpuBegin = ThreadCpuMs();
        runtime_->Step(kFrameDt);
        const double stepCpuEnd = ThreadCpuMs();
        const Clock::time_point stepEnd = Clock::now();
        if (window_) window_->Present();
        const Clock::time_point end = Clock::now();
        const double cpuEnd = ThreadCpuMs();

        Times t;
        t.stepCpu = stepCpuEnd - stepCpuBegin;
        t.frameCpu = cpuEnd - cpuBegin;
        t.replaced = replaced;
        t.contacts = collisions_ ? collisions_->ContactsReported() - contactsBefore : 0;
        t.frame = Ms(end - begin);
        t.step = Ms(stepEnd - stepBegin);
        t.render = renderEnd_ > renderStart_ ? Ms(renderEnd_ - renderStart_) : 0.0;
        t.drawing = Ms(stepBegin - begin) + t.render + Ms(end - stepEnd);
        return t;
    }

private:
    int cars_;
    std::filesystem::path data_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::Window> window_;
    Roadix::GameManager* manager_ = nullptr;
    Roadix::CollisionEngine* collisions_ = nullptr;
    Clock::time_point renderStart_{};
    Clock::time_point renderEnd_{};
};

struct Row {
    double logicP50 = 0, logicP99 = 0, logicCpuP99 = 0; // no window: the whole step
    double stepLogicP50 = 0, stepLogicP99 = 0;          // window: the step without its render phase
    double drawP50 = 0, drawP99 = 0;
    double frameP50 = 0, frameP99 = 0, frameCpuP99 = 0;
    double deaths = 0; // cars replaced per frame, in the logic run
    double contactsPerCar = 0;   // contacts reported per car and frame, in the logic run
    double contactsPerFrame = 0; // and in all
};
std::map<int, Row> g_rows;
std::map<int, double> g_spreadLogicP50;

// Per-frame samples of one run and the population it kept.
struct Samples {
    std::vector<double> wall, cpu;
    double carsSum = 0;
    int replaced = 0;
    double contacts = 0;

    void Add(double wallMs, double cpuMs, int cars, int replacedCars, std::uint64_t frameContacts = 0)
    {
        wall.push_back(wallMs);
        cpu.push_back(cpuMs);
        carsSum += cars;
        replaced += replacedCars;
        contacts += static_cast<double>(frameContacts);
    }
    double cars() const { return carsSum / static_cast<double>(wall.size()); }
    double perFrame(int count) const { return count / static_cast<double>(wall.size()); }
};

void SetShare(benchmark::State& state, const char* name, double ms)
{
    state.counters[name] = benchmark::Counter(100.0 * ms / kBudgetMs);
}

void Logic(benchmark::State& state, bool spread)
{
    const int cars = static_cast<int>(state.range(0));
    ArenaRun run(cars, false, spread);
    if (!run.ready()) {
        state.SkipWithError("the arena's game manager did not start");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) run.Frame();
    Samples logic;
    for (auto _ : state) {
        const ArenaRun::Times t = run.Frame();
        state.SetIterationTime(t.step / 1000.0);
        logic.Add(t.step, t.stepCpu, run.cars(), t.replaced, t.contacts);
    }
    if (spread) {
        g_spreadLogicP50[cars] = Percentile(logic.wall, 50);
        state.counters["logic_p50_ms"] = g_spreadLogicP50[cars];
        state.counters["logic_p99_ms"] = Percentile(logic.wall, 99);
        state.counters["logic_cpu_p99_ms"] = Percentile(logic.cpu, 99);
        state.counters["cars"] = logic.cars();
        state.counters["deaths_per_frame"] = logic.perFrame(logic.replaced);
        state.counters["logic_us_per_car"] = 1000.0 * g_spreadLogicP50[cars] / logic.cars();
        state.counters["contacts_per_car_frame"] = logic.contacts / static_cast<double>(logic.wall.size()) / logic.cars();
        return;
    }
    Row& row = g_rows[cars];
    row.logicP50 = Percentile(logic.wall, 50);
    row.logicP99 = Percentile(logic.wall, 99);
    row.logicCpuP99 = Percentile(logic.cpu, 99);
    row.deaths = logic.perFrame(logic.replaced);
    row.contactsPerFrame = logic.contacts / static_cast<double>(logic.wall.size());
    row.contactsPerCar = row.contactsPerFrame / logic.cars();
    state.counters["logic_p50_ms"] = row.logicP50;
    state.counters["logic_p99_ms"] = row.logicP99;
    state.counters["logic_cpu_p50_ms"] = Percentile(logic.cpu, 50);
    state.counters["logic_cpu_p99_ms"] = row.logicCpuP99;
    SetShare(state, "logic_p50_%budget", row.logicP50);
    state.counters["cars"] = logic.cars();
    state.counters["deaths_per_frame"] = row.deaths;
    state.counters["logic_us_per_car"] = 1000.0 * row.logicP50 / logic.cars();
    state.counters["contacts_per_car_frame"] = row.contactsPerCar;
    state.counters["logic_ns_per_contact"] = 1e6 * row.logicP50 / row.contactsPerFrame;
}

void ArenaLogic(benchmark::State& state) { Logic(state, false); }
// The same at the default game's density: is the cost per car flat when only the count grows?
void ArenaLogicSpread(benchmark::State& state) { Logic(state, true); }

void ArenaFrame(benchmark::State& state)
{
    const int cars = static_cast<int>(state.range(0));
    ArenaRun run(cars, true);
    if (!run.ready()) {
        state.SkipWithError("the arena's game manager did not start");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) run.Frame();
    Samples frame;
    std::vector<double> stepLogic, drawing;
    for (auto _ : state) {
        const ArenaRun::Times t = run.Frame();
        state.SetIterationTime(t.frame / 1000.0);
        frame.Add(t.frame, t.frameCpu, run.cars(), t.replaced);
        stepLogic.push_back(t.step - t.render);
        drawing.push_back(t.drawing);
    }
    Row& row = g_rows[cars];
    row.frameP50 = Percentile(frame.wall, 50);
    row.frameP99 = Percentile(frame.wall, 99);
    row.frameCpuP99 = Percentile(frame.cpu, 99);
    row.stepLogicP50 = Percentile(stepLogic, 50);
    row.stepLogicP99 = Percentile(stepLogic, 99);
    row.drawP50 = Percentile(drawing, 50);
    row.drawP99 = Percentile(drawing, 99);
    state.counters["frame_p50_ms"] = row.frameP50;
    state.counters["frame_p99_ms"] = row.frameP99;
    state.counters["frame_cpu_p99_ms"] = row.frameCpuP99;
    state.counters["step_logic_p50_ms"] = row.stepLogicP50;
    state.counters["step_logic_p99_ms"] = row.stepLogicP99;
    state.counters["draw_p50_ms"] = row.drawP50;
    state.counters["draw_p99_ms"] = row.drawP99;
    SetShare(state, "frame_p50_%budget", row.frameP50);
    SetShare(state, "draw_p50_%budget", row.drawP50);
    state.counters["cars"] = frame.cars();
    state.counters["deaths_per_frame"] = frame.perFrame(frame.replaced);
    state.counters["draw_us_per_car"] = 1000.0 * row.drawP50 / frame.cars();
}

// Fewer timed frames where a frame costs most.
void Register()
{
    for (auto [name, run] : {std::pair{"ArenaLogic", &ArenaLogic}, std::pair{"ArenaLogicSpread", &ArenaLogicSpread},
                             std::pair{"ArenaFrame", &ArenaFrame}})
        for (int cars : kPopulations)
            benchmark::RegisterBenchmark(name, run)
                ->Arg(cars)
                ->Iterations(cars >= 500 ? 300 : 600)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

// "p50 / p99 share%" of one measure, or a dash where it was not run (a filtered run).
std::string Cell(double p50, double p99)
{
    if (p50 <= 0) return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%7.3f / %7.3f %6.1f%%", p50, p99, 100 * p50 / kBudgetMs);
    return text;
}

// Added p50 cost per added car between two populations, in microseconds.
std::string Marginal(double lowMs, int lowCars, double highMs, int highCars)
{
    if (lowMs <= 0 || highMs <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f us", 1000.0 * (highMs - lowMs) / (highCars - lowCars));
    return text;
}

std::string PerCar(double ms, int cars)
{
    if (ms <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f us", 1000.0 * ms / cars);
    return text;
}

void PrintSummary()
{
    if (g_rows.empty() && g_spreadLogicP50.empty()) return;
    std::printf("\nArena frame, ms: p50 / p99 and the p50's share of the %.1f ms budget.\n"
                "logic: the step with no window; step-draw: the windowed step without its render phase;\n"
                "draw: BeginFrame + render phase + Present into a headless %dx%d window.\n",
                kBudgetMs, kWidth, kHeight);
    std::printf("%5s  %-31s %-31s %-31s %-31s\n", "cars", "logic", "step-draw", "draw", "frame");
    for (const auto& [cars, row] : g_rows)
        std::printf("%5d  %-31s %-31s %-31s %-31s\n", cars, Cell(row.logicP50, row.logicP99).c_str(),
                    Cell(row.stepLogicP50, row.stepLogicP99).c_str(), Cell(row.drawP50, row.drawP99).c_str(),
                    Cell(row.frameP50, row.frameP99).c_str());
    std::printf("p50 cost per car, and per added car since the population above; p99 in thread CPU time (what\n"
                "the frame cost without the time other programs took the core); deaths a frame:\n");
    const Row* low = nullptr;
    int lowCars = 0;
    for (const auto& [cars, row] : g_rows) {
        std::printf("%5d  logic %s/car (+%s), draw %s/car (+%s); CPU p99 logic %.3f ms, frame %.2f ms; %.2f deaths\n",
                    cars, PerCar(row.logicP50, cars).c_str(),
                    low ? Marginal(low->logicP50, lowCars, row.logicP50, cars).c_str() : "-",
                    PerCar(row.drawP50, cars).c_str(),
                    low ? Marginal(low->drawP50, lowCars, row.drawP50, cars).c_str() : "-", row.logicCpuP99,
                    row.frameCpuP99, row.deaths);
        low = &row;
        lowCars = cars;
    }
    std::printf("Contacts the collision engine reported (callback calls) per car and frame, and the logic's p50\n"
                "per contact: when the second stays flat, the cost per car grows with what each car touches:\n");
    for (const auto& [cars, row] : g_rows)
        if (row.contactsPerCar > 0)
            std::printf("%5d  %.1f contacts/car/frame, %.1f ns logic/contact\n", cars, row.contactsPerCar,
                        1e6 * row.logicP50 / row.contactsPerFrame);
    if (!g_spreadLogicP50.empty()) {
        std::printf("Logic p50 with the map and its contents grown with the cars (the default density):\n");
        for (const auto& [cars, ms] : g_spreadLogicP50)
            std::printf("%5d  %.3f ms, %s/car\n", cars, ms, PerCar(ms, cars).c_str());
    }
    if (auto it = g_rows.find(kPopulations[0]); it != g_rows.end() && it->second.logicP50 > 0)
        std::printf("Target, logic at the default population under 0.5 ms: p50 %.3f ms (p99 %.3f, CPU p99 %.3f): %s\n",
                    it->second.logicP50, it->second.logicP99, it->second.logicCpuP99,
                    it->second.logicP50 < 0.5 ? "holds" : "missed");
    // Linear in cars is judged where only the count grows: on the fixed map every car also meets
    // more of the others (contacts per car grow with the density), so its ratio is context.
    auto spreadMid = g_spreadLogicP50.find(100), spreadHigh = g_spreadLogicP50.find(500);
    if (spreadMid != g_spreadLogicP50.end() && spreadHigh != g_spreadLogicP50.end() && spreadMid->second > 0)
        std::printf("Target, logic linear in cars (the default density): per car at 500 / per car at 100 = %.2f "
                    "(1.0 is linear)\n",
                    (spreadHigh->second / 500) / (spreadMid->second / 100));
    auto mid = g_rows.find(100), high = g_rows.find(500);
    if (mid != g_rows.end() && high != g_rows.end() && mid->second.logicP50 > 0 && high->second.logicP50 > 0)
        std::printf("On the default map, where contacts per car grow %.1fx from 100 to 500 cars: per car at 500 / "
                    "per car at 100 = %.2f\n",
                    mid->second.contactsPerCar > 0 ? high->second.contactsPerCar / mid->second.contactsPerCar : 0.0,
                    (high->second.logicP50 / 500) / (mid->second.logicP50 / 100));
}

} // namespace

int main(int argc, char** argv)
{
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
