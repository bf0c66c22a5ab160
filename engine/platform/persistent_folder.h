#pragma once
// Keeping the data folder (saves, log, analytics) from one run to the next.
//
// On the desktop the folder is on disk and everything here does nothing. In a browser the
// program's files live in memory, so the folder is mounted on the page's IndexedDB: its saved
// content is loaded once, before the program may open anything in it, and it is copied back after
// every committed store write (the runtime's store calls Sync) and when the page is hidden or
// closed. Copies never overlap: one asked for during a copy runs when that copy ends.
#include <string>

namespace engine::PersistentFolder {

// Starts loading the folder; Loaded() tells when the program may use it.
void Mount(const std::string& path);
bool Loaded();
// Why the saved content could not be loaded (the folder then starts empty and is not copied
// back, so the stored saves are not overwritten); empty when it was.
std::string LoadError();
// Asks for a copy of the folder to persistent storage.
void Sync();

}  // namespace engine::PersistentFolder
