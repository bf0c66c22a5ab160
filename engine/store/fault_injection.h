#pragma once
// A test hook of the store: end the process, or fail like a full disk, at the Nth change the
// store makes to its files, to prove that a kill or a disk error at any moment loses nothing
// that was committed and never leaves half a batch.
//
// A change is a write, truncation, sync or deletion of a store file (through an SQLite VFS that
// wraps the default one and counts), or a step the store takes itself while creating its file
// (the sync, the rename and the folder sync). Plans:
//   kill@N  the process ends with _exit(kKilledExitStatus) just before the Nth change
//   full@N  from the Nth change on, every write fails as on a full disk
// The environment variable BARBER_STORE_FAULTS (read by each OpenSqliteStore) sets a plan for the
// real program; tests call SetFaultPlan. Counting restarts whenever a plan is set. Store
// connections always open through the counting VFS, so a plan also reaches files already open;
// without a plan it forwards every call unchanged and counts nothing.
#include <string>

#include "engine/base/result.h"

namespace engine::store_detail {

inline constexpr const char* kFaultsVariable = "BARBER_STORE_FAULTS";
// The exit status of a process the plan killed (unlike any status the program gives itself).
inline constexpr int kKilledExitStatus = 86;

struct FaultPlan {
  enum class Kind { None, Kill, DiskFull };
  Kind kind = Kind::None;
  long at = 0;  // 1-based: the first change is 1
};

// "kill@N", "full@N"; a plan of kind None for anything else (the message says why, if not empty).
Result<FaultPlan> ParseFaultPlan(const std::string& text);
void SetFaultPlan(FaultPlan plan);
// Sets the plan from BARBER_STORE_FAULTS when it is set; a malformed value is logged and ignored.
void SetFaultPlanFromEnvironment();
FaultPlan CurrentFaultPlan();
// Changes counted since the plan was set.
long ChangesCounted();

// The VFS that store connections open with: the counting one (null, SQLite's default, only if it
// could not be registered).
const char* FaultVfsName();

enum class ChangeKind { Write, Other };
// Counts one change; kills per the plan, or fails a write with "the disk is full" under full@N.
Status CountChange(ChangeKind kind, const char* what);

}  // namespace engine::store_detail
