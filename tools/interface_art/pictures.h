#pragma once
// The interface art the game's scenes show, painted by code (painter.h): the backgrounds behind
// the customer, the level strip's markers and badges, the buttons (with their pressed faces) and
// their icons, the bonus banner and scenery, the tools' models and the stage panel
// (tool_pictures.h), and the in-level and result windows' cards, frames, bars, icons and effect
// pieces. Resource paths are under assets/.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"

struct ArtPicture {
  std::string resourcePath;  // without ".png"
  std::shared_ptr<engine::Texture2D> picture;
};

// Every picture, painted afresh.
std::vector<ArtPicture> PaintInterfaceArt();
// The in-level and result windows' art (pictures_screens.cpp); the tool icons stamp the tool
// pictures found in `painted` ("Tools/...").
std::vector<ArtPicture> PaintScreenArt(const std::vector<ArtPicture>& painted);
// Pictures whose committed file under `assetsFolder` is missing or differs from `fresh`.
std::vector<std::string> StaleArt(const std::vector<ArtPicture>& fresh, const std::string& assetsFolder);
