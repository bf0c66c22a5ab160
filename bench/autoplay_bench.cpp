// Headless autoplay speed: the game time the automatic player plays per second of wall time, on
// one core, as a multiple of real time. A plain program: it runs the release program the way a
// person would (barber --headless --autoplay), pinned to one core, on a fresh data folder, and
// reads the player's summary line.
//
//   autoplay_bench [levels [assets folder]]
// The default is the first 20 levels of the shipped content.
#include <sched.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const int levels = argc > 1 ? std::atoi(argv[1]) : 20;
  const std::string assets = argc > 2 ? std::string(" --assets ") + argv[2] : "";
  const fs::path self = fs::canonical("/proc/self/exe");
  const fs::path program = self.parent_path().parent_path() / "app" / "barber";
  const fs::path data = fs::temp_directory_path() / ("barber-autoplay-bench-" + std::to_string(::getpid()));
  fs::remove_all(data);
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
  const auto start = std::chrono::steady_clock::now();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return 1;
  std::array<char, 4096> line{};
  std::string summary;
  while (fgets(line.data(), line.size(), pipe))
    if (std::string(line.data()).rfind("summary ", 0) == 0) summary = line.data();
  const int status = pclose(pipe);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fs::remove_all(data);
  double game = 0.0, played = 0.0;
  const size_t g = summary.find(" game "), w = summary.find(" wall ");
  if (g == std::string::npos || w == std::string::npos || status != 0) {
    std::fprintf(stderr, "autoplay_bench: the player did not finish (status %d): %s\n", status, summary.c_str());
    return 1;
  }
  game = std::stod(summary.substr(g + 6));
  played = std::stod(summary.substr(w + 6));
  std::printf("%d levels: %.1f s of game time in %.2f s of play (%.2f s with start-up) on one core\n", levels, game,
              played, wall);
  std::printf("speed: %.0fx real time (%.0fx with start-up); goal 500x\n", game / played, game / wall);
  return 0;
}
