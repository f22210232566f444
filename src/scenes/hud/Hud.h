#pragma once

#include "scenes/kit/Kit.h"

namespace ruvo {
class GP;
class SpawnCar;
} // namespace ruvo

/// The screens of the driving scene.

namespace ruvo::scenes {

/// The frame into which the builders of those screens put their parts.
struct HudShell {
    /// Always active: the parent of handlers and of further layers.
    Object& screens;
    /// Covers the screen. The driving controls take its lower half, the minimap its top left and the mission's
    /// readouts its top right.
    Object& hud;
    /// Holds the driving controls.
    Object& controls;
    /// A row in the top right corner, for `Item(kHudButton, kHudButton)`s.
    Object& tools;
    Object& minimap;
    GP& gp;
    SpawnCar& spawner;
};

inline constexpr float kHudButton = 92;

/// The driving controls, the minimap, the odometer, the frame counter and the two toggles.
HudShell BuildHud(Object& screens, GP& gp, SpawnCar& spawner);
/// Place, lap, clock and the other lines of a running mission, and the soccer score.
void BuildMissionReadouts(const HudShell& shell);
void BuildDriftCombo(const HudShell& shell);
void BuildMissionCard(const HudShell& shell);
/// The start overlay and the intro camera.
void BuildCountdown(const HudShell& shell);
void BuildPauseMenu(const HudShell& shell);
void BuildEndPanel(const HudShell& shell);
void BuildConnectionOverlays(const HudShell& shell);

/// Darkens the scene behind words that stand straight over it; its edge fades over `softness`.
constexpr ui::ImageLook SoftShade(float softness) {
    return {.color = kit::kInk.WithAlpha(0.6f), .radius = ui::kRound, .softness = softness};
}

/// A small cell with an icon and a label for the game to fill; returns the label.
ui::Text& DetailChip(Object& parent, std::string_view icon, const Place& place);

} // namespace ruvo::scenes
