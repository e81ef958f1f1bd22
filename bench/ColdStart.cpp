// Cold start of the game to its first frame, headless, in a fresh data folder and in one that
// holds a save from an earlier run. Target: under 300 ms.
//
//  - ColdStartProcess: the built game is started as a new process with
//    `--headless --frames 1 --data-dir DIR` and timed from the spawn to its exit. That is the
//    whole life of the program: loading and static set-up, main's work up to the first frame
//    presented, then the quit (the save and preferences written) and the teardown, so it is an
//    upper bound of the time to the first frame. Its processor time (user and system, from
//    wait4) is given beside: the part of the wall time that a loaded machine does not inflate.
//  - ColdStartInProcess: what main does, in this process, phase by phase: the engine
//    (Runtime), the headless window, SetUpGame (the game scene loaded: arena, meta game, UI,
//    the world save read or the default world built), the first frame's step (events, Step:
//    the arena's background game starts, the first autosave, the drawing) and its Present,
//    then the quit and the teardown. The time is the first four; the counters give every phase
//    in ms. The first run in a process also pays the one-time work (type descriptions,
//    resources read from disk), so it is kept apart and printed after the runs.
// After the runs the program prints the breakdown and the target.

#include "app/GameSetup.h"

#include "HalvornTools/debug/BalanceSettings.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double kTargetMs = 300;
constexpr int kRuns = 10;

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A folder of its own under the temporary folder, removed with the object.
class Folder {
public:
    explicit Folder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("roadix-coldstart-" + std::to_string(::getpid()) + "-" + name))
    {
        Empty();
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void Empty() const
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }

private:
    std::filesystem::path path_;
};

// One run of the built game: the wall time from the spawn to its exit, and the processor time
// it used (user and system), which leaves out the time it waited for a core or the disk.
struct ProcessRun {
    double wallMs = 0;
    double cpuMs = 0;
};

double Ms(const timeval& t) { return 1e3 * static_cast<double>(t.tv_sec) + 1e-3 * static_cast<double>(t.tv_usec); }

// Runs the built game for one headless frame with that data folder. Throws when it cannot
// start or does not end with 0.
ProcessRun RunGameOnce(const std::filesystem::path& data)
{
    const std::string dataDir = data.string();
    std::vector<std::string> args = {ROADIX_GAME_BINARY, "--headless", "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto took = Clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " did not end with 0");
    return {Ms(took), Ms(usage.ru_utime) + Ms(usage.ru_stime)};
}

// Phases of one start in this process, in ms.
struct Phases {
    double runtime = 0;
    double window = 0;
    double setUp = 0;
    double firstStep = 0;    // events, BeginFrame, Runtime::Step (the render hooks draw in it)
    double firstPresent = 0; // Present: SDL rasterises what was drawn
    double quit = 0;
    double teardown = 0;
    double toFirstFrame() const { return runtime + window + setUp + firstStep + firstPresent; }
};

// main's start as Run in app/main.cpp does it, timed phase by phase.
Phases StartInProcess(const std::filesystem::path& data)
{
    Engine::Files::SetPersistentDataPath(data);
    Engine::PlayerPrefs::SetFilePath(data / "prefs.json");
    Engine::Resources::SetDirectory(ROADIX_GAME_RESOURCES_DIR);
    // Settings objects found by an earlier start are forgotten, as in a new process.
    HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();

    Phases phases;
    auto mark = Clock::now();
    auto lap = [&mark](double& into) {
        const auto now = Clock::now();
        into = Ms(now - mark);
        mark = now;
    };
    auto runtime = std::make_unique<Engine::Runtime>();
    lap(phases.runtime);
    auto window = std::make_unique<Engine::Window>(Engine::WindowOptions{.headless = true});
    lap(phases.window);
    Roadix::SetUpGame(*runtime);
    lap(phases.setUp);
    window->PollEvents(Engine::Input::Current());
    window->BeginFrame(Engine::Color::black);
    runtime->Step(1.0f / 60.0f);
    lap(phases.firstStep);
    window->Present();
    lap(phases.firstPresent);
    runtime->Quit();
    lap(phases.quit);
    window.reset();
    runtime.reset();
    lap(phases.teardown);

    HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    Engine::PlayerPrefs::SetFilePath({});
    Engine::Files::SetPersistentDataPath({});
    return phases;
}

std::map<std::string, ProcessRun> processMedians;
std::optional<Phases> firstInProcess;
std::map<std::string, Phases> inProcessMedians;

void ColdStartProcess(benchmark::State& state, bool withSave)
{
    Folder data(withSave ? "process-save" : "process-fresh");
    if (withSave) (void)RunGameOnce(data.path());
    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state) {
        if (!withSave) data.Empty();
        const ProcessRun run = RunGameOnce(data.path());
        state.SetIterationTime(run.wallMs / 1000.0);
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
    }
    if (withSave && !std::filesystem::exists(data.path() / "SaveWorld.dat"))
        state.SkipWithError("the game wrote no save");
    state.counters["p50_ms"] = Median(wall);
    state.counters["max_ms"] = *std::max_element(wall.begin(), wall.end());
    state.counters["cpu_p50_ms"] = Median(cpu);
    processMedians[withSave ? "with a save" : "fresh"] = {Median(wall), Median(cpu)};
}

void ColdStartInProcess(benchmark::State& state, bool withSave)
{
    Folder data(withSave ? "inprocess-save" : "inprocess-fresh");
    if (withSave) (void)StartInProcess(data.path());
    std::vector<Phases> runs;
    for (auto _ : state) {
        if (!withSave) data.Empty();
        const Phases phases = StartInProcess(data.path());
        if (!firstInProcess) firstInProcess = phases;
        state.SetIterationTime(phases.toFirstFrame() / 1000.0);
        runs.push_back(phases);
    }
    const std::pair<const char*, double Phases::*> counters[] = {
        {"runtime_ms", &Phases::runtime},    {"window_ms", &Phases::window},
        {"setup_ms", &Phases::setUp},        {"step1_ms", &Phases::firstStep},
        {"present1_ms", &Phases::firstPresent}, {"quit_ms", &Phases::quit},
        {"teardown_ms", &Phases::teardown},
    };
    Phases medians;
    for (const auto& [name, field] : counters) {
        std::vector<double> values;
        for (const Phases& phases : runs) values.push_back(phases.*field);
        medians.*field = Median(values);
        state.counters[name] = medians.*field;
    }
    inProcessMedians[withSave ? "with a save" : "fresh"] = medians;
}

void PrintPhases(const char* name, const Phases& phases)
{
    std::printf("  %-26s runtime %5.1f  window %5.1f  SetUpGame %5.1f  step 1 %5.1f  present 1 %5.1f  = %6.1f;"
                "  quit %5.1f  teardown %5.1f\n",
                name, phases.runtime, phases.window, phases.setUp, phases.firstStep, phases.firstPresent,
                phases.toFirstFrame(), phases.quit, phases.teardown);
}

void PrintSummary()
{
    std::printf("\nCold start to the first frame, ms (target under %.0f ms).\n", kTargetMs);
    std::printf("The game as a new process, spawn to exit (p50; its processor time beside):\n");
    for (const auto& [name, run] : processMedians)
        std::printf("  %-26s %6.1f  (cpu %6.1f)  %s\n", name.c_str(), run.wallMs, run.cpuMs,
                    run.wallMs < kTargetMs ? "meets the target" : "MISSES the target");
    std::printf("In this process, by phase (p50):\n");
    for (const auto& [name, phases] : inProcessMedians) PrintPhases(name.c_str(), phases);
    if (firstInProcess) PrintPhases("first start in the process", *firstInProcess);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("ColdStartProcess/fresh", ColdStartProcess, false)
        ->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ColdStartProcess/with_save", ColdStartProcess, true)
        ->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ColdStartInProcess/fresh", ColdStartInProcess, false)
        ->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ColdStartInProcess/with_save", ColdStartInProcess, true)
        ->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
