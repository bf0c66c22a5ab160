#pragma once
// The barbershop scene's windows and their two states.
// Warning: the values are the design's; scene content sets them per window.
enum class Windows { Main = 0, Collection = 1, Upgrade = 2, Wheel = 3 };
enum class WindowStates { enabled = 0, disabled = 1 };
