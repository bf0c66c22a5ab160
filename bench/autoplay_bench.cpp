// Headless autoplay speed: the game time the automatic player plays per second of wall time, on
// one core, as a multiple of real time. A plain program: it runs the release program the way a
// person would (barber --headless --autoplay), pinned to one core, on a fresh data folder each
// time, and reads the player's summary line. A shared machine lends the core unevenly, so it
// plays several times and reports the best run (the program's own speed) and the median.
//
//   autoplay_bench [levels [runs [assets folder]]]
// The default is the first 20 levels of the shipped content, three runs.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Run {
  double game = 0.0, played = 0.0, wall = 0.0;
  double speed() const { return game / played; }
};

// One game from a fresh save; false when the player did not finish.
bool PlayOnce(const std::string& command, const fs::path& data, Run& run) {
  fs::remove_all(data);
  const auto start = std::chrono::steady_clock::now();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  std::array<char, 4096> line{};
  std::string summary;
  while (fgets(line.data(), line.size(), pipe))
    if (std::string(line.data()).rfind("summary ", 0) == 0) summary = line.data();
  const int status = pclose(pipe);
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fs::remove_all(data);
  const size_t g = summary.find(" game "), w = summary.find(" wall ");
  if (g == std::string::npos || w == std::string::npos || status != 0) {
    std::fprintf(stderr, "autoplay_bench: the player did not finish (status %d): %s\n", status, summary.c_str());
    return false;
  }
  run.game = std::stod(summary.substr(g + 6));
  run.played = std::stod(summary.substr(w + 6));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int levels = argc > 1 ? std::atoi(argv[1]) : 20;
  const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 3);
  const std::string assets = argc > 3 ? std::string(" --assets ") + argv[3] : "";
  const fs::path self = fs::canonical("/proc/self/exe");
  const fs::path program = self.parent_path().parent_path() / "app" / "barber";
  const fs::path data = fs::temp_directory_path() / ("barber-autoplay-bench-" + std::to_string(::getpid()));
  // One core, as the goal is stated; the child inherits the affinity. The first core this program
  // may use, so `taskset -c N autoplay_bench` picks a quiet one on a busy machine.
  cpu_set_t allowed, one;
  CPU_ZERO(&one);
  int core = 0;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
    while (core < CPU_SETSIZE - 1 && !CPU_ISSET(core, &allowed)) ++core;
  CPU_SET(core, &one);
  sched_setaffinity(0, sizeof one, &one);
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + program.string() +
                              " --headless --autoplay --levels " + std::to_string(levels) + " --data-dir " +
                              data.string() + assets + " 2>/dev/null";
  std::vector<Run> played;
  for (int i = 0; i < runs; ++i) {
    Run run;
    if (!PlayOnce(command, data, run)) return 1;
    std::printf("run %d: %d levels, %.1f s of game time in %.2f s of play (%.2f s with start-up): %.0fx\n", i + 1,
                levels, run.game, run.played, run.wall, run.speed());
    played.push_back(run);
  }
  std::sort(played.begin(), played.end(), [](const Run& a, const Run& b) { return a.speed() > b.speed(); });
  const Run& best = played.front();
  const Run& median = played[played.size() / 2];
  std::printf("speed: %.0fx real time (%.0fx with start-up) at best, %.0fx median of %d runs, on core %d; goal 500x\n",
              best.speed(), best.game / best.wall, median.speed(), runs, core);
  return 0;
}
