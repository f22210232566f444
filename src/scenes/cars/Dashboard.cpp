/*
 * Builds the round dial once and keeps it in step with its feed. The builder makes the arcs,
 * needle, texts and lamps, then stores a view of them in `feed.show`. Each call of `show` copies
 * the feed's current readings into those parts; nothing flows back into the feed. The view holds
 * references, so the parts must live as long as anything may call `show`.
 */
#include "scenes/cars/Dashboard.h"

#include "engine/core/Format.h"
#include "game/vehicle/Kovra_Settings.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

using namespace kit;

// Degrees clockwise from the top.
constexpr float kDialStart = -125, kDialSweep = 250;
// The needle angle that fills a gauge: an RPM needle at 95 of its 190 degrees gives a half-full
// arc.
constexpr float kRevsSweep = 190, kBoostSweep = 270; // of the feed's needles
constexpr Color kUnlit = Color::Hex(0xFFFFFF, 0.12f);
constexpr Color kNitro = Color::Hex(0x2ED0FF);

// The defaults are the main dial's, which ends at 125 and leaves a gap at the bottom up to 235.
// The turbo's arc runs from 142 to 218, centred in that gap.
struct ArcSpec {
    float inset, width;
    float start = kDialStart, sweep = kDialSweep;
};

ui::Image& Arc(Object& parent, const ArcSpec& spec, Color from, Color to) {
    ui::Image& arc = Shape(parent, Fill(spec.inset), {.color = from, .gradient = to});
    arc.fillMode = ui::FillMode::Radial;
    arc.arcStart = spec.start;
    arc.arcSweep = spec.sweep;
    arc.arcWidth = spec.width;
    return arc;
}

/// An arc to fill, over its unlit track.
ui::Image& Gauge(Object& parent, std::string name, const ArcSpec& spec, Color from, Color to) {
    Object& gauge = Group(parent, std::move(name));
    Arc(gauge, spec, kUnlit, kUnlit);
    return Arc(gauge, spec, from, to);
}

// `Gear` counts from zero, so 0 shows "1" and 3 shows "4". A negative direction wins over whatever
// gear is set.
std::string GearName(const Kovra_DashboardInputs& feed) {
    return feed.direction < 0 ? "R" : Format("{}", feed.Gear + 1);
}

/// Draws the feed's readings.
struct DashboardView {
    const Kovra_DashboardInputs& feed;
    ui::Image &revs, &nitro, &turbo;
    ui::Rect& needle;
    ui::Text &speed, &gear;
    ui::Text &abs, &esp, &park, &lights;

    void operator()() const {
        revs.SetFill(feed.RPMNeedleRotation / kRevsSweep);
        // Reads back the fill set just above, so the needle stays at the arc's tip: half revs give
        // -125 + 125 = 0, straight up. The minus is there because a positive rotation turns
        // anticlockwise.
        needle.rotation = -(kDialStart + kDialSweep * revs.Fill());
        nitro.SetFill(feed.nitroFill);
        turbo.SetFill(feed.BoostNeedleRotation / kBoostSweep);
        speed.text = Format("{}", RoundToInt(feed.KMHNeedleRotation));
        gear.text = GearName(feed);
        gear.color = kInk.WithAlpha(feed.NGear ? 0.35f : 1); // dimmed during a change
        abs.color = feed.ABS ? kGold : kUnlit;
        esp.color = feed.ESP ? kGold : kUnlit;
        park.color = feed.Park ? kBad : kUnlit;
        lights.color = feed.Headlights ? kInfo : kUnlit;
    }
};

} // namespace

Kovra_DashboardInputs& BuildDashboard(Object& parent, const Place& place) {
    Object& dial = Group(parent, "Dashboard", place);
    auto& feed = dial.Add<Kovra_DashboardInputs>();
    Shape(dial, Fill(), {.color = kInk.WithAlpha(0.68f), .radius = ui::kRound, .border = 2, .borderColor = kHairline});

    ui::Image& revs = Gauge(dial, "RevsGauge", {10, 14}, kAccent, kOrange);
    ui::Image& nitro = Gauge(dial, "NitroGauge", {31, 9}, Color::Hex(0x2F6BFF), kNitro);
    ui::Image& turbo = Gauge(dial, "TurboGauge", {10, 6, 142, 76}, kViolet, kPink);
    feed.NOSGauge = Holder(nitro);
    feed.turboGauge = Hidden(Holder(turbo));
    AnimatorOf(Holder(nitro)).AddState("1", 0.3f, [&nitro](float t) { nitro.gradient = Lerp(kWhite, kNitro, t); });

    // The whole group turns, not the bar, which carries the bar round the rim.
    Object& needle = Group(dial, "RevsNeedle");
    Shape(needle, Top(0, 4, 6, 26), {.color = kWhite, .radius = 3});

    // Read once, for the caption only; the number is shown just as the feed gives it.
    const bool miles = Kovra_Settings::Instance().units == Kovra_Settings::Units::MPH;
    ui::Text& speed = Label(dial, "0", Center(0, -22, 190, 96), kTitle.Sized(82));
    speed.Owner().name = "Speedometer";
    Label(dial, miles ? "MPH" : "KM/H", Center(0, 32, 120, 26), kCaption.Sized(20));
    Object& gearPlate = Shape(dial, Center(0, 80, 52, 50), {.color = kAccent, .radius = 12}).Owner();
    ui::Text& gear = Label(gearPlate, "1", Fill(), kHeading.Sized(36).Colored(kInk));
    const auto lamp = [&dial](const char* word, float x) -> ui::Text& {
        return Label(dial, word, Center(x, 80, 44, 24), kCaption.Sized(17));
    };
    const auto symbol = [&dial](std::string_view icon, float x) -> ui::Text& {
        return Icon(dial, icon, Center(x, -80, 26, 26));
    };

    // The values must stand in the order of the view's members, several of which share a type.
    feed.show = DashboardView{feed,
                              revs,
                              nitro,
                              turbo,
                              RectOf(needle),
                              speed,
                              gear,
                              lamp("ABS", -52),
                              lamp("ESP", 52),
                              symbol("parking", -16),
                              symbol("lightbulb", 16)};
    // Draws once now, so that the placeholders and lamp colours match the feed before the first
    // update.
    feed.show();
    return feed;
}

} // namespace ruvo::scenes
