#pragma once
// What went wrong with a store file, in words for the player, and what is safe to do about it.
// A refusal must never advise throwing a good save away: a permission or a full disk is fixed by
// the player without touching the file, and only a damaged or foreign file is worth moving aside.
#include <string>

namespace engine::store_detail {

enum class StoreFault {
  Permission,  // the game may not read or write the file or its folder
  DiskFull,
  Busy,       // another program holds the file
  DiskError,  // the disk reported an input/output error
  Damaged,    // the file is ours but cannot be read back
  NotAStore,  // another program's file, or no database at all
  Newer,      // written by a newer version of the game
  Other,
};

// From an SQLite extended result code and the system's errno of the failure (0 when unknown).
StoreFault FaultOfSqlite(int extendedCode, int systemErrno);
// From a system errno (file operations the store makes itself).
StoreFault FaultOfErrno(int systemErrno);

// The system's or SQLite's words, led by the fault's own where it is one the player can fix:
// "the disk is full (database or disk is full)".
std::string Explain(StoreFault fault, const std::string& detail);

// Why changes are not being saved, for the notice on screen: "the disk is full".
std::string UnsavedReasonOf(StoreFault fault);
// What the player can safely do about a store file that was refused at start.
std::string AdviceFor(StoreFault fault);

}  // namespace engine::store_detail
