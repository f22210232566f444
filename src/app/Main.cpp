/*
 * Binds the flags to an `Options` and starts playing from the command line's callback.
 */
#include "app/MainLoop.h"

int main(int argc, char** argv) {
    ruvo::app::Options options;
    ruvo::platform::CommandLine line("ruvo", "Ruvo, a car game.");
    options.AddTo(line);
    return line.Run(argc, argv, [&options] {
        ruvo::app::Play(options);
        return 0;
    });
}
