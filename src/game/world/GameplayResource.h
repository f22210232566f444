#pragma once

#include "engine/core/Manager.h"
#include "engine/core/Object.h"

namespace ruvo {

enum class GameplayResourceType { coin, gem };

/// On a trigger: a coin or gem that the player's car collects.
class GameplayResource_Item final : public Component {
public:
    GameplayResourceType type = GameplayResourceType::coin;

    void OnTriggerEnter(Collider& other) override;
};

/// Shows about a third of the scene's pick-ups, drawn anew for every visit.
class GameplayResource final : public Manager<GameplayResource> {
public:
    std::vector<Ref<GameplayResource_Item>> items;

    void OnStart() override;
};

} // namespace ruvo
