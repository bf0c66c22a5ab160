#pragma once
// The kinds of barbershop furnishing. The player's record has one saved slot for each kind from
// `green` to `shelf`; `final` has none.
//
// Warning: the values are part of the saved data's meaning (the upgrade order); never renumber.
enum class UpgradeType {
  green = 0,
  chair = 1,
  barberChair = 2,
  mirror = 3,
  towel = 4,
  shelf = 5,
  final = 6,
};
