/*
 * Takes the readings that scenarios report, from clocks, sorted samples and the kernel's page
 * count, and draws a session's frames on demand or before every frame.
 */
#include "bench/Measure.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app/Display.h"
#include "engine/core/Strings.h"
#include "platform/Files.h"
#include "play/Session.h"

namespace ruvo::bench {

void Report(const char* name, double value, const char* unit) { std::printf("%s %.6g %s\n", name, value, unit); }

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double Measure(clockid_t clock, const std::function<void()>& work) {
    const double start = Read(clock);
    work();
    return Read(clock) - start;
}

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    // The index rounds down: of 10 values, 95 percent gives 950 / 100 = 9, the largest. The
    // percentage must stay below 100 to land on an element.
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() * percent / 100);
    // Only this position needs its sorted value, and the reordering touches the function's own
    // copy.
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void Draw(play::Session& game) {
    game.Display().Draw();
    game.Display().window.Present();
}

void DrawEveryFrame(play::Session& game) {
    // Before a frame, so after the one before it, as the game's loop draws.
    game.beforeFrame.Add([&game] {
        game.Display().Prepare();
        Draw(game);
    });
}

double ResidentMemory() {
    // The second field of statm: resident pages.
    const std::vector<std::string> fields = Split(platform::ReadFile("/proc/self/statm").value(), ' ');
    // Pages become bytes, then MiB: 25600 pages of 4096 bytes make 100.
    return ParseDouble(fields.at(1)).value() * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMebibyte;
}

} // namespace ruvo::bench
