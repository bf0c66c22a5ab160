/*
 * Puts a counting layer between SQLite and its default file system and lets a plan strike at a
 * chosen change. Open wraps each file SQLite opens; Write, Truncate, Sync and Delete first ask
 * CountChange, which numbers the change and then lets it pass, fails it or ends the process, and
 * the other calls go straight on. The plan and the count are process-wide atomics shared by all
 * connections. SetFaultPlan arms them, either directly or through the environment variable.
 */
#include "engine/store/fault_injection.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/base/log.h"

namespace engine::store_detail {
namespace {

constexpr const char* kVfsName = "barber-faults";
constexpr const char* kKillPrefix = "kill@";
constexpr const char* kFullPrefix = "full@";

// The plan is split over separate atomics so that CountChange can read it without a lock from
// whichever thread SQLite works on.
std::atomic<int> g_kind{static_cast<int>(FaultPlan::Kind::None)};
std::atomic<long> g_at{0};
std::atomic<long> g_counted{0};

// ---- the counting VFS: SQLite's default one, with every change counted first ---------------

sqlite3_vfs* Inner(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// One opened file. SQLite allocates the whole block, this struct and the inner file behind it, in
// the size that szOsFile announces, so neither part is allocated or freed here.
struct CountingFile {
  sqlite3_file base;           // must come first: SQLite sees a CountingFile as an sqlite3_file
  sqlite3_io_methods methods;  // the inner file's methods, with the changes counted
  sqlite3_file* inner;         // lives right after this struct, in the same allocation
};

sqlite3_file* InnerFile(sqlite3_file* file) { return reinterpret_cast<CountingFile*>(file)->inner; }

// Turns the outcome of CountChange into an SQLite code. SQLITE_OK is 0, so the callers' "if (int
// rc = ...)" returns early just for a refusal. The message is dropped here; SQLite learns only
// that the disk is full.
int Counted(ChangeKind kind, const char* what) {
  auto status = CountChange(kind, what);
  return status ? SQLITE_OK : SQLITE_FULL;
}

int Close(sqlite3_file* file) { return InnerFile(file)->pMethods->xClose(InnerFile(file)); }
int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  return InnerFile(file)->pMethods->xRead(InnerFile(file), out, amount, offset);
}
// Counting comes before the inner write, so a refused write leaves the file untouched and a kill
// happens with the bytes not yet handed over. Truncate, Sync and Delete keep the same order.
int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
  if (int rc = Counted(ChangeKind::Write, "write")) return rc;
  return InnerFile(file)->pMethods->xWrite(InnerFile(file), bytes, amount, offset);
}
// Counts as a Write, so full@N refuses truncations too.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (int rc = Counted(ChangeKind::Write, "truncate")) return rc;
  return InnerFile(file)->pMethods->xTruncate(InnerFile(file), size);
}
// Takes a number like a write but is of kind Other, so a full disk plan lets it through.
int Sync(sqlite3_file* file, int flags) {
  if (int rc = Counted(ChangeKind::Other, "sync")) return rc;
  return InnerFile(file)->pMethods->xSync(InnerFile(file), flags);
}
// This and the file methods below it take no number and go straight to the inner file.
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return InnerFile(file)->pMethods->xFileSize(InnerFile(file), size);
}
int Lock(sqlite3_file* file, int level) { return InnerFile(file)->pMethods->xLock(InnerFile(file), level); }
int Unlock(sqlite3_file* file, int level) { return InnerFile(file)->pMethods->xUnlock(InnerFile(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return InnerFile(file)->pMethods->xCheckReservedLock(InnerFile(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return InnerFile(file)->pMethods->xFileControl(InnerFile(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return InnerFile(file)->pMethods->xSectorSize(InnerFile(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return InnerFile(file)->pMethods->xDeviceCharacteristics(InnerFile(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return InnerFile(file)->pMethods->xShmMap(InnerFile(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return InnerFile(file)->pMethods->xShmLock(InnerFile(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { InnerFile(file)->pMethods->xShmBarrier(InnerFile(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return InnerFile(file)->pMethods->xShmUnmap(InnerFile(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return InnerFile(file)->pMethods->xFetch(InnerFile(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return InnerFile(file)->pMethods->xUnfetch(InnerFile(file), offset, page);
}

// Opens the inner file in the space behind the CountingFile, then gives SQLite a method table that
// leads back here. Opening takes no number itself, even when it creates the file.
int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* counting = reinterpret_cast<CountingFile*>(file);
  // SQLite calls xClose after an open, even a failed one, whenever pMethods is set. It therefore
  // stays null until there is an inner file to close; an inner open that fails but sets its
  // methods still gets wrapped, and so closed.
  counting->base.pMethods = nullptr;
  counting->inner = reinterpret_cast<sqlite3_file*>(counting + 1);
  int rc = Inner(vfs)->xOpen(Inner(vfs), name, counting->inner, flags, outFlags);
  const sqlite3_io_methods* inner = counting->inner->pMethods;
  if (!inner) return rc;
  // Same version as the inner file, so SQLite sees exactly the abilities it has (WAL needs v2).
  counting->methods = sqlite3_io_methods{inner->iVersion,
                                         Close,
                                         Read,
                                         Write,
                                         Truncate,
                                         Sync,
                                         FileSize,
                                         Lock,
                                         Unlock,
                                         CheckReservedLock,
                                         FileControl,
                                         SectorSize,
                                         DeviceCharacteristics,
                                         ShmMap,
                                         ShmLock,
                                         ShmBarrier,
                                         ShmUnmap,
                                         Fetch,
                                         Unfetch};
  // The table is part of the file's own block, so it lives exactly as long as SQLite keeps the
  // file.
  counting->base.pMethods = &counting->methods;
  return rc;
}

// One deletion is one change: a folder sync that the inner VFS does along with it gets no number
// of its own.
int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
  if (int rc = Counted(ChangeKind::Other, "delete")) return rc;
  return Inner(vfs)->xDelete(Inner(vfs), name, syncFolder);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return Inner(vfs)->xAccess(Inner(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return Inner(vfs)->xFullPathname(Inner(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Inner(vfs)->xDlOpen(Inner(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { Inner(vfs)->xDlError(Inner(vfs), size, out); }
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  return Inner(vfs)->xDlSym(Inner(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) { Inner(vfs)->xDlClose(Inner(vfs), handle); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return Inner(vfs)->xRandomness(Inner(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int micros) { return Inner(vfs)->xSleep(Inner(vfs), micros); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return Inner(vfs)->xCurrentTime(Inner(vfs), out); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) { return Inner(vfs)->xGetLastError(Inner(vfs), size, out); }
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) { return Inner(vfs)->xCurrentTimeInt64(Inner(vfs), out); }

// Registers the counting VFS once, over the default VFS of the moment.
bool RegisterCountingVfs() {
  // The outcome of the single attempt is kept, so a failed registration is not tried again and
  // later calls return the same answer.
  static std::once_flag once;
  static bool registered = false;
  std::call_once(once, [] {
    sqlite3_vfs* inner = sqlite3_vfs_find(nullptr);
    // Version 2 is all the store needs; the system-call hooks (version 3) are for SQLite's tests.
    static sqlite3_vfs vfs{2,
                           static_cast<int>(sizeof(CountingFile)) + inner->szOsFile,
                           inner->mxPathname,
                           nullptr,
                           kVfsName,
                           inner,
                           Open,
                           Delete,
                           Access,
                           FullPathname,
                           DlOpen,
                           DlError,
                           DlSym,
                           DlClose,
                           Randomness,
                           Sleep,
                           CurrentTime,
                           GetLastError,
                           CurrentTimeInt64,
                           nullptr,
                           nullptr,
                           nullptr};
    // The 0 keeps SQLite's default VFS as it is: only connections that ask for this one by name
    // are counted. SQLite keeps the pointer, which is why vfs is static.
    registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  });
  return registered;
}

// Takes a whole decimal number of at least 1. "12" gives 12; "12x" fails because strtol stops at
// the x, "0" because changes are numbered from 1, and empty text because there is nothing to read.
Result<long> ParseCount(const std::string& text) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 1) return Result<long>::Fail("\"" + text + "\" is not a change number");
  return value;
}

}  // namespace

Result<FaultPlan> ParseFaultPlan(const std::string& text) {
  using R = Result<FaultPlan>;
  for (auto [prefix, kind] :
       {std::pair{kKillPrefix, FaultPlan::Kind::Kill}, {kFullPrefix, FaultPlan::Kind::DiskFull}}) {
    const std::string start = prefix;
    // rfind from position 0 can only match at the start, so this is a prefix test. For "kill@3"
    // the 5 characters of the prefix are cut off and "3" goes to ParseCount; a bad number fails at
    // once without trying the other prefix.
    if (text.rfind(start, 0) != 0) continue;
    auto at = ParseCount(text.substr(start.size()));
    if (!at) return R::Fail(at.error());
    return FaultPlan{kind, at.value()};
  }
  return R::Fail("\"" + text + "\" is not kill@N or full@N");
}

// Replaces the plan and starts counting anew. A plan that injects faults needs the counting VFS;
// without it the plan falls back to None.
void SetFaultPlan(FaultPlan plan) {
  if (plan.kind != FaultPlan::Kind::None && !FaultVfsName()) {
    Log::Error("store faults: the counting file system cannot be registered; no faults are injected");
    plan = {};
  }
  // The kind is stored last because it arms the plan: when none was active, a thread that sees the
  // new kind also sees the new position and the count back at 0.
  g_counted = 0;
  g_at = plan.at;
  g_kind = static_cast<int>(plan.kind);
}

// With the variable unset or malformed the current plan and its count stay as they are, so a plan
// a test has set survives. A valid value restarts the count each time this is called.
void SetFaultPlanFromEnvironment() {
  const char* text = std::getenv(kFaultsVariable);
  if (!text) return;
  auto plan = ParseFaultPlan(text);
  if (!plan) {
    Log::Error(std::string(kFaultsVariable) + ": " + plan.error() + "; ignored");
    return;
  }
  SetFaultPlan(plan.value());
}

FaultPlan CurrentFaultPlan() { return {static_cast<FaultPlan::Kind>(g_kind.load()), g_at.load()}; }

// Includes changes that were refused; stays 0 while no plan is set.
long ChangesCounted() { return g_counted.load(); }

// Always the counting VFS once it is registered, so a plan set later reaches connections opened
// before; without a plan it only forwards (and counts nothing).
const char* FaultVfsName() { return RegisterCountingVfs() ? kVfsName : nullptr; }

// Gives the change its number, then applies the plan. With full@3 and the changes write, write,
// sync, write, the first two pass, the sync is number 3 and passes because it is no Write, and the
// write with number 4 fails, as does every later one until the plan changes.
Status CountChange(ChangeKind kind, const char* what) {
  const FaultPlan plan = CurrentFaultPlan();
  if (plan.kind == FaultPlan::Kind::None) return Status::Ok();
  const long number = ++g_counted;
  // _exit runs no destructors or exit handlers and flushes no streams, so the store gets no chance
  // to tidy up, just as in a real kill. The increment is atomic, so only one thread can draw the
  // number N.
  if (plan.kind == FaultPlan::Kind::Kill && number == plan.at) _exit(kKilledExitStatus);
  if (plan.kind == FaultPlan::Kind::DiskFull && number >= plan.at && kind == ChangeKind::Write)
    return Status::Fail(std::string("injected full disk at change ") + std::to_string(number) + " (" + what + ")");
  return Status::Ok();
}

}  // namespace engine::store_detail
