#pragma once
// ResultUI: the result window (type Result).
// Stand-in: a plain window; the score bar, stars, pay-out and rewards are still to be built.
#include "game/framework/ui_window.h"

class ResultUI : public QUELM::UI::UIWindow {};
