#pragma once
// Feeds SDL's event queue with what a mouse or a touch screen sends, so tests and automatic
// players drive the real input path (SdlInputSource) rather than a scripted input source.
// Positions are window pixels with the origin at the top left, as SDL reports them.
namespace engine::SyntheticInput {

enum class FingerAction { Down, Move, Up };

// One finger on a touch screen: the finger event, then the mouse event SDL makes up from it.
// `windowWidth` and `windowHeight` normalise the position the way SDL does for fingers.
void Finger(FingerAction action, int finger, float x, float y, int windowWidth, int windowHeight);
// The left mouse button going down or up at a position, and the mouse moving.
void MouseButton(bool down, float x, float y);
void MouseMotion(float x, float y);

}  // namespace engine::SyntheticInput
