#pragma once
// The stored form of a CustomPair in prize assets: {"Accesorie": "<template name>", "Skin":
// "<picture resource path>"}, "" for none. Read as strictly as any record (docs/content.md).
#include "engine/json/json.h"
#include "game/config/config_json.h"
#include "game/config/custom_pair.h"

BARBER_JSON_RECORD(CustomPair, Accesorie, Skin)
