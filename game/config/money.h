#pragma once
// The money at stake in a level.
#include "engine/json/json.h"

struct Money {
  int moneyForRound = 0;
  bool operator==(const Money&) const = default;
};

BARBER_JSON_RECORD(Money, moneyForRound)
