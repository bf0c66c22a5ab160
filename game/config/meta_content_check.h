#pragma once
// The content rules of the barbershop's assets (upgrades and the collection's tabs), part of
// `barber --check-content`: one message per fault, each naming the file. Run after the game's
// templates are registered. The rules are listed in docs/content.md.
#include <string>
#include <vector>

std::vector<std::string> CheckMetaContent();
