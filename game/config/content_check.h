#pragma once
// The content check behind `barber --check-content`: loads every configuration asset from the
// resources root and checks it against the rules the game code relies on. Run it after the game's
// object templates and material composers are registered: names are checked against the registries.
//
// Returns one message per fault, each naming the file; empty when the content is sound. The
// rules are listed in docs/content.md.
#include <string>
#include <vector>

std::vector<std::string> CheckContent();
