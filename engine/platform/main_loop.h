#pragma once
// Who calls the frames. A desktop program loops by itself; a page must hand control back to the
// browser after every frame, so there the browser calls the frame once per animation frame
// (emscripten_set_main_loop) and the loop goes on after main() has returned.
#include <functional>

namespace engine {

// Runs `frame` once per frame until it returns false, then `finish` once. On the desktop this
// returns after `finish`; in a browser it returns at once and the browser drives the frames.
void RunMainLoop(std::function<bool()> frame, std::function<void()> finish);

}  // namespace engine
