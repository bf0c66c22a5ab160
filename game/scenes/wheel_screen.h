#pragma once
// The lucky wheel screen (WheelController): the disc with its eight segments, the pointer, the
// free spin, the paid spin with the countdown to the next free one, the close button, and the
// top-prize screen. Built hidden; the result window shows it after the levels the wheel follows,
// and the barbershop's wheel window can hold one too.
//
//   Wheel                       WheelController, the backdrop
//     Title, Stand, Tilt (Disc, Segments/Segment0..7), Pointer, Hub
//     WheelUI                   FreeSpin, AdSpin (its Countdown: TImmer), Close
//     TopPrizeScreen            Glow, Item, Value, CloseScreen
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

class WheelController;

namespace scenes {

inline constexpr int kWheelSegments = 8;  // every wheel set-up has one prize per segment

struct WheelScreenParts {
  engine::GameObject* root = nullptr;  // the result window's _wheelScreenHolder
  WheelController* controller = nullptr;
};

WheelScreenParts BuildWheelScreen(engine::Transform* parent);

// The barbershop's wheel window copies this template into its wheel root: the same screen, shown,
// without its close button (the window's own exit leads back to the shop).
// Warning: the barbershop's wheel window names it (WhindowWheel::kWheelTemplate).
inline const std::string kMetaWheelTemplate = "MetaWheelOfFortune";
void RegisterMetaWheelTemplate();

}  // namespace scenes
