/*
 * Turns errno values and SQLite result codes into a StoreFault, and a fault into wording for
 * messages. FaultOfSqlite judges by SQLite's code first and falls back on FaultOfErrno when that
 * code is too vague. The text functions work from the fault alone, except that Explain also
 * carries the caller's detail.
 */
#include "engine/store/store_faults.h"

#include <sqlite3.h>

#include <cerrno>

namespace engine::store_detail {

StoreFault FaultOfErrno(int systemErrno) {
  switch (systemErrno) {
    case EACCES:
    case EPERM:
    case EROFS:
      return StoreFault::Permission;
    case ENOSPC:
    case EDQUOT:
      return StoreFault::DiskFull;
    case EIO:
      return StoreFault::DiskError;
    default:
      // Also the answer for 0, an unknown errno; FaultOfSqlite reads Other as no answer and goes
      // on.
      return StoreFault::Other;
  }
}

StoreFault FaultOfSqlite(int extendedCode, int systemErrno) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_FSYNC, 1034, masks to 10,
  // SQLITE_IOERR, so each case covers its extended variants too.
  switch (extendedCode & 0xff) {
    case SQLITE_FULL:
      return StoreFault::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return StoreFault::Permission;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreFault::Busy;
    case SQLITE_CORRUPT:
      return StoreFault::Damaged;
    case SQLITE_NOTADB:
      return StoreFault::NotAStore;
    default:
      break;
  }
  // SQLite says "cannot open" or "I/O error" for what the system says more precisely.
  if (StoreFault fault = FaultOfErrno(systemErrno); fault != StoreFault::Other) return fault;
  // An I/O error with ENOSPC has already returned as DiskFull; this catches one whose errno says
  // nothing useful.
  if ((extendedCode & 0xff) == SQLITE_IOERR) return StoreFault::DiskError;
  return StoreFault::Other;
}

std::string Explain(StoreFault fault, const std::string& detail) {
  switch (fault) {
    case StoreFault::Permission:
      return "permission denied (" + detail + ")";
    case StoreFault::DiskFull:
      return "the disk is full (" + detail + ")";
    case StoreFault::Busy:
      return "another program is using it (" + detail + ")";
    case StoreFault::DiskError:
      return "the disk reports errors (" + detail + ")";
    default:
      return detail;
  }
}

// SqliteStore's Flush logs a failure only when this text differs from the last one, and an empty
// text there means nothing is unsaved, so no fault may map to an empty string.
std::string UnsavedReasonOf(StoreFault fault) {
  switch (fault) {
    case StoreFault::Permission:
      return "the game may not write its save file";
    case StoreFault::DiskFull:
      return "the disk is full";
    case StoreFault::Busy:
      return "another program is using the save file";
    case StoreFault::DiskError:
      return "the disk reports errors";
    case StoreFault::Damaged:
      return "the save file is damaged";
    // Listed rather than left to a default, so a compiler that checks switches over enums can
    // point out a new fault without a text.
    case StoreFault::NotAStore:
    case StoreFault::Newer:
    case StoreFault::Other:
      break;
  }
  return "the save file cannot be written";
}

std::string AdviceFor(StoreFault fault) {
  switch (fault) {
    case StoreFault::Permission:
      return "Nothing was changed. Let the game read and write the file and its folder, then start it again.";
    case StoreFault::DiskFull:
      return "Nothing was changed. Free some disk space, then start the game again.";
    case StoreFault::Busy:
      return "Nothing was changed. Close the other program (a second copy of the game?), then start again.";
    case StoreFault::DiskError:
      return "Nothing was changed. Check the disk, then start the game again.";
    case StoreFault::Damaged:
      return "The file was left untouched. Keep a copy of it: moving it away starts a new game, and putting it "
             "back brings this one back.";
    case StoreFault::NotAStore:
      return "The file was left untouched. If it is not needed, move it away; or choose another data folder "
             "with --data-dir.";
    case StoreFault::Newer:
      return "The file was left untouched. Play it with that newer version of the game.";
    case StoreFault::Other:
      break;
  }
  return "The file was left untouched.";
}

}  // namespace engine::store_detail
