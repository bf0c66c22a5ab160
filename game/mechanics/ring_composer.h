#pragma once
// The ring indicator's picture: the composer "Ring/Arc" draws its material's "mainTexture" (a full
// ring) only where a texel's direction from the picture's centre lies within the first "_Arc1"
// degrees of a turn, counted clockwise from straight up (IndicatorLogic::arc; 360 or more: the
// whole ring, 0 or less: none). So as the value runs down the ring empties like a clock hand
// going back, and reads as a countdown.
//
// Warning: coupled to the ring's material (game/scenes/ring_indicator.cpp) by the composer's name.
struct RingComposer {
  static constexpr const char* kName = "Ring/Arc";
};

// Registers the composer by name (idempotent).
void RegisterRingComposer();
