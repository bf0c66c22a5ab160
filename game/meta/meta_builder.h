#pragma once
// MetaBuilder: the shop's builder. It rebuilds every saved furnishing when the barbershop is
// loaded, chooses the kind to offer next (the stored purchase count, in the configured order,
// which repeats), previews an option in place and builds and saves the one bought.
//
// Saved: the store key "upgrade" counts purchases; the player's record keeps the model of each
// kind from green to shelf. The record has no slot for `final`, so the model of that kind is
// kept under its own key, "upgradeFinal" (a template name), and rebuilt like the others.
//
// Lifetime: _metaBuilder is a weak reference, null once the scene has gone (reset between tests).
// Routines are this component's and stop with it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "game/config/upgrade_data.h"
#include "game/meta/upgrade_instance.h"
#include "game/meta/upgrade_place.h"

class MetaBuilder : public engine::Behaviour {
 public:
  static engine::Ref<MetaBuilder> _metaBuilder;
  // Warning: store keys, coupled to saved data on players' devices.
  static inline const std::string upgradeKey = "upgrade";
  static inline const std::string finalUpgradeKey = "upgradeFinal";

  struct BuildPlaces {
    UpgradeType upgradeType = UpgradeType::green;
    engine::Ref<UpgradePlace> upgradePlace;
  };

  // --- scene content
  UpgradeData _upgradeData;
  std::vector<BuildPlaces> _buildPlaces;
  float _waitTimeBeforeMainMenu = 1.5f;

  // --- state
  UpgradeType _curType = UpgradeType::green;
  BuildPlaces _curBuildPlace;
  engine::Ref<UpgradeInstance> _showModel;    // the preview on display
  engine::Ref<UpgradeInstance> _placedModel;  // the built model hidden during a preview

  // The pair to offer (null when none is configured); points the camera at its place.
  const UpgradeData::UpgradePair* GetSetUp();
  void Show(const engine::TemplateRef& upgrade);
  void Clear();
  void Build(const engine::TemplateRef& upgrade);
  void SetUpMeta() {}

  // Every built template: the six of the record and the final one.
  static std::vector<engine::TemplateRef> BuiltTemplates();
  // The place of a kind (the first listed), or null.
  UpgradePlace* PlaceOf(UpgradeType type) const;

  void Awake() override;

 private:
  void RebuildSaved();
  engine::Routine BackToMainWindow();
  static const bool resetRegistered;
};
