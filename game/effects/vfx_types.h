#pragma once
// The kinds of pooled visual effect (warning: the values are the effects' ids in scene content).
namespace VFXtypes {
enum class VFXTypes : int { hair = 0, spray = 1, plusOne = 2, coinShower = 3, flyingCoins = 4 };
}  // namespace VFXtypes
