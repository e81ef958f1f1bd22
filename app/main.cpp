#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv)
{
    CLI::App cli{"Roadix: steer a snake-like car around the arena"};
    bool headless = false;
    int frames = 0;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", frames, "Number of frames to run, then exit");
    cli.set_version_flag("--version", ROADIX_VERSION);
    CLI11_PARSE(cli, argc, argv);
    return 0;
}
