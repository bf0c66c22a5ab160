#pragma once
// AdsEvents: the advertising module and its analytics reports.
// Stand-in: of the reports (ReportEvents) only the level start exists, written to the platform
// log as one line until the analytics ports are wired in:
//   "ReportEvents level_start level_number={n} level_name={name} level_count={n} level_diff={text}
//    level_loop={n} level_random={true|false}"
// (one line, parameters in the report's order). The ads themselves are still to be built.
#include <string>

class AdsEvents {
 public:
  class ReportEvents {
   public:
    static ReportEvents& Instance();

    void SendLevelStart(int level_number, const std::string& level_name, int level_count, int level_loop,
                        bool level_random, const std::string& level_diff);
    static std::string LevelStartLine(int level_number, const std::string& level_name, int level_count, int level_loop,
                                      bool level_random, const std::string& level_diff);
  };
};
