#include "engine/platform/persistent_folder.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::PersistentFolder {

#ifdef __EMSCRIPTEN__

namespace {

// The state lives on Module.barberData so the page (and its tests) can see how copies went.
// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, MountIndexedDb, (const char* folder), {
  var data = Module.barberData = {
    folder: UTF8ToString(folder), loaded: false, error: "", copying: false, again: false, copies: 0, failures: 0
  };
  data.sync = function() {
    if (!data.loaded || data.error) return;
    if (data.copying) {
      data.again = true;
      return;
    }
    data.copying = true;
    FS.syncfs(false, function(error) {
      data.copying = false;
      if (error) {
        data.failures++;
        err('barber: the data folder could not be saved to the browser storage: ' + error);
      } else {
        data.copies++;
      }
      if (data.again) {
        data.again = false;
        data.sync();
      }
    });
  };
  FS.mkdirTree(data.folder);
  FS.mount(IDBFS, {}, data.folder);
  FS.syncfs(true, function(error) {
    if (error) data.error = String(error);
    data.loaded = true;
  });
  // A page that is hidden may be closed without another word: save what the log and analytics
  // wrote since the last store write.
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') data.sync();
  });
  window.addEventListener('pagehide', function() { data.sync(); });
});

EM_JS(int, IndexedDbLoaded, (), { return Module.barberData && Module.barberData.loaded ? 1 : 0; });

// Writes the message into `out` (cut at `size` bytes); returns its full length.
EM_JS(int, IndexedDbLoadError, (char* out, int size), {
  var text = Module.barberData ? Module.barberData.error : "";
  stringToUTF8(text, out, size);
  return lengthBytesUTF8(text);
});

EM_JS(void, SyncIndexedDb, (), {
  if (Module.barberData) Module.barberData.sync();
});
// clang-format on

}  // namespace

void Mount(const std::string& path) { MountIndexedDb(path.c_str()); }
bool Loaded() { return IndexedDbLoaded() != 0; }
std::string LoadError() {
  constexpr int kMessageBytes = 512;
  char text[kMessageBytes] = {};
  IndexedDbLoadError(text, kMessageBytes);
  return text;
}
void Sync() { SyncIndexedDb(); }

#else

// The desktop's folder is on disk already.
void Mount(const std::string&) {}
bool Loaded() { return true; }
std::string LoadError() { return {}; }
void Sync() {}

#endif

}  // namespace engine::PersistentFolder
