/*
 * Parses the command line, then either checks one save file or runs the game. Run puts the data
 * folder, the audio hint and the seed in place before it creates the runtime and the window, then
 * sets up the game and enters the loop, whose result becomes the exit code.
 */
#include "GameSetup.h"
#include "SaveCheck.h"

#include "game/arena/Game/ArenaSeed.h"

#include "platform/engine/Files.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/sdl/Window.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

// An empty optional or string means that the option was not given.
struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string screenshot;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
};

int Run(const Options& options)
{
    if (!options.dataDir.empty()) {
        // Everything the game writes goes there, preferences included, so a test run never
        // touches the player's own files.
        Engine::Files::SetPersistentDataPath(options.dataDir);
        Engine::PlayerPrefs::SetFilePath(std::filesystem::path(options.dataDir) / "prefs.json");
    }

    // A run without a window makes no sound either, and needs no audio device; SDL_AUDIODRIVER
    // in the environment still wins.
    if (options.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");

    // Set before the scene is built, so random draws made during building already follow it.
    Roadix::ArenaSeed::Fix(options.seed);
    Engine::Runtime runtime;
    Engine::WindowOptions windowOptions;
    windowOptions.headless = options.headless;
    // Declared after the runtime, so the window is destroyed first when Run returns.
    Engine::Window window(windowOptions);
    Roadix::SetUpGame(runtime);

    Engine::GameLoopOptions loop;
    loop.frames = options.frames;
    loop.seconds = options.seconds;
    loop.screenshotPath = options.screenshot;
    return Engine::GameLoop::Run(runtime, window, loop);
}

// Prints OK, or what is wrong with the save; 0 only for a save the game would load.
int CheckSave(const std::string& path)
{
    const std::optional<std::string> problem = Roadix::SaveProblem(path);
    if (!problem) {
        std::cout << "OK\n";
        return 0;
    }
    std::cout << path << ": " << *problem << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Roadix: steer a snake-like car around the arena"};
    Options options;
    int frames = 0;
    cli.add_flag("--headless", options.headless, "Run without a window (needs --frames or --seconds)");
    auto* framesOption = cli.add_option("--frames", frames, "Number of frames to run, then exit")
                             ->check(CLI::PositiveNumber);
    double seconds = 0;
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "Seconds of wall time to run, then exit")->check(CLI::PositiveNumber);
    std::string checkSave;
    cli.add_option("--check-save", checkSave, "Read this world save as the game would, print OK or what is wrong, exit");
    // A headless run has no window to close, so it needs an end.
    cli.callback([&] {
        // Runs after parsing, so the order of the options does not matter. It also applies to
        // --check-save: combined with --headless, that still needs --frames or --seconds.
        if (options.headless && framesOption->count() == 0 && secondsOption->count() == 0)
            throw CLI::RequiresError("--headless", "--frames or --seconds");
    });
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this picture file (PNG)");
    cli.add_option("--data-dir", options.dataDir, "Folder for saves and preferences (default: the user's data folder)");
    std::uint32_t seed = 0;
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the arena's randomness: with --headless the run repeats exactly");
    cli.set_version_flag("--version", ROADIX_VERSION);
    // This macro returns from main by itself on a parse error, --help or --version, so the lines
    // below see only accepted values.
    CLI11_PARSE(cli, argc, argv);
    if (framesOption->count() > 0) options.frames = frames;
    // The count decides, not the value: --seed 0 fixes the seed at 0, while leaving the option out
    // keeps the optional empty.
    if (seedOption->count() > 0) options.seed = seed;
    if (secondsOption->count() > 0) options.seconds = seconds;

    try {
        // Checked before Run, so a save check opens no window and ignores the run options,
        // --data-dir included.
        if (!checkSave.empty()) return CheckSave(checkSave);
        return Run(options);
    } catch (const std::exception& e) {
        // Unwinding has already destroyed Run's window and runtime here. The exit code 1 is the
        // same as for a faulty save.
        Engine::Debug::LogException(e, "while running the game");
        std::cerr << "roadix: " << e.what() << "\n";
        return 1;
    }
}
