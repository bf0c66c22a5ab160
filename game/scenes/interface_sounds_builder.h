#pragma once
// The gameplay scene's interface sounds: one object with an audio source and InterfaceSounds,
// which plays every short sound of the interface (the barbershop's too, since the gameplay scene
// stays loaded under it).
//
//   InterfaceSounds   AudioSource (no clip of its own), InterfaceSounds (the clips and levels)
namespace scenes {

void BuildInterfaceSounds();

}  // namespace scenes
