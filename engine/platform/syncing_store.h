#pragma once
// A store that says when a change has reached its file: the runtime wraps the save's store in
// one whose hook copies the data folder to where it persists (PersistentFolder::Sync; nothing to
// do on the desktop, a copy to IndexedDB in a browser). Everything else is the wrapped store's.
#include <functional>
#include <memory>

#include "engine/store/store.h"

namespace engine {

// `afterCommit` runs after every Commit (every Set and Delete is one) and Retry that succeeded,
// once all of its changes are on disk; never after one that failed, whose changes the store keeps.
std::shared_ptr<KeyValueStore> SyncAfterCommits(std::shared_ptr<KeyValueStore> store,
                                                std::function<void()> afterCommit);

}  // namespace engine
