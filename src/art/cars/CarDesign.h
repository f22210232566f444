#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonFields.h"

namespace ruvo {
class JsonReader;
class JsonValue;
} // namespace ruvo

namespace ruvo::art::cars {

enum class HeadLamps { swept, slim, blade, drop, block, round, twin, stack, hook };
RUVO_ENUM_NAMES(HeadLamps, swept, slim, blade, drop, block, round, twin, stack, hook)

enum class Grille { slim, wide, hex, shield, oval, tower, smile, none };
RUVO_ENUM_NAMES(Grille, slim, wide, hex, shield, oval, tower, smile, none)

enum class GrilleFill { slats, bars, mesh };
RUVO_ENUM_NAMES(GrilleFill, slats, bars, mesh)

enum class Bumper { plain, sport, aero, jaws, chrome, rugged };
RUVO_ENUM_NAMES(Bumper, plain, sport, aero, jaws, chrome, rugged)

enum class TailLamps { wedge, bar, block, round, twin, upright, blade, triple };
RUVO_ENUM_NAMES(TailLamps, wedge, bar, block, round, twin, upright, blade, triple)

enum class Exhaust { single, twin, quad, center };
RUVO_ENUM_NAMES(Exhaust, single, twin, quad, center)

enum class SideIntake { none, wedge, sweep, blade, slot, gills };
RUVO_ENUM_NAMES(SideIntake, none, wedge, sweep, blade, slot, gills)

enum class Extra {
    openTop,
    bed,
    blackRoof,
    paleRoof,
    glassRoof,
    brightwork,
    cladding,
    skirts,
    moulding,
    roofRails,
    roofRack,
    lightBar,
    bullBar,
    rallyLamps,
    spareWheel,
    snorkel,
    rollBar,
    scoop,
    blower,
    bonnetVents,
    blackBonnet,
    wingVents,
    bonnetDuct,
    buttresses,
    blackTail,
    louvres,
    roofScoop,
    fin,
    sidePipes,
    knobblyTyres,
};
RUVO_ENUM_NAMES(Extra, openTop, bed, blackRoof, paleRoof, glassRoof, brightwork, cladding, skirts, moulding, roofRails,
                roofRack, lightBar, bullBar, rallyLamps, spareWheel, snorkel, rollBar, scoop, blower, bonnetVents,
                blackBonnet, wingVents, bonnetDuct, buttresses, blackTail, louvres, roofScoop, fin, sidePipes,
                knobblyTyres)

/// Everything that makes one model look as it does. Lengths are metres; a "share" is a share of the car's length,
/// measured back from its nose.
struct CarDesign {
    std::string family;
    Color color;  ///< in its picture: that of its factory look
    int rims = 0; ///< likewise

    float length = 4.4f, width = 1.8f, height = 1.4f;
    float wheelbase = 2.7f, frontOverhang = 0.86f, clearance = 0.15f;
    float wheelRadius = 0.335f, tyreWidth = 0.24f;
    float rimShare = 0.72f; ///< of the wheel's radius

    /// The height of the body's shoulder at the nose, the windscreen, the end of the cabin and the tail.
    float noseHeight = 0.72f, cowlHeight = 0.93f, deckHeight = 1, tailHeight = 0.98f;
    /// Shares at which the roof line leaves the body, levels off, falls again and meets the body.
    float cowl = 0.32f, roofFront = 0.48f, roofRear = 0.72f, cabinEnd = 0.86f;
    float glassEnd = 0.8f;      ///< the share at which the side windows end
    float glassLean = 0.2f;     ///< how far their last edge leans forward, per metre of height
    std::vector<float> pillars; ///< shares of the posts between the side windows
    int doors = 2;              ///< on each side
    float roofDrop = 0.05f;     ///< from the roof's highest point to its rear
    float roofRounding = 0.3f;  ///< how far before its corners the roof line bends
    float tumblehome = 0.36f;   ///< how far the windows lean in, per metre of height
    float shoulder = 0.1f;      ///< how far the cabin stands in from the flank
    float crease = 0.5f;        ///< 0 for a round shoulder, 1 for a chamfer
    float scallop = 0.02f;      ///< how hollow the doors are
    float flare = 0.025f;       ///< how far the wings swell round the wheels
    float haunch = 0;           ///< how far the shoulder rises over the wheels
    float bulge = 0.015f;       ///< of the bonnet's middle
    float squareness = 3.2f;    ///< of the corners seen from above; 2 is an ellipse
    float noseSweep = 0.1f;     ///< how far the front corners lie behind the tip
    float noseRake = 0.08f;     ///< how far the face leans back
    float tailKick = 0;         ///< how far the boot lid turns up at its end

    HeadLamps headLamps = HeadLamps::swept;
    Grille grille = Grille::slim;
    GrilleFill grilleFill = GrilleFill::slats;
    Bumper bumper = Bumper::plain;
    TailLamps tailLamps = TailLamps::wedge;
    Exhaust exhaust = Exhaust::single;
    SideIntake sideIntake = SideIntake::none;
    float headLampSize = 1.08f, tailLampSize = 1.12f; ///< factors
    std::vector<Extra> kit;                           ///< what the whole family has
    std::vector<Extra> extras;                        ///< what the model adds
    int spoiler = -1;                                 ///< the design that it leaves the factory with, if any
    bool regional = false;                            ///< sold in the Persian editions only

    RUVO_FIELDS(family, length, width, height, wheelbase, frontOverhang, clearance, wheelRadius, tyreWidth, rimShare,
                noseHeight, cowlHeight, deckHeight, tailHeight, cowl, roofFront, roofRear, cabinEnd, glassEnd,
                glassLean, pillars, doors, roofDrop, roofRounding, tumblehome, shoulder, crease, scallop, flare, haunch,
                bulge, squareness, noseSweep, noseRake, tailKick, headLamps, grille, grilleFill, bumper, tailLamps,
                exhaust, sideIntake, headLampSize, tailLampSize, kit, extras, spoiler, regional)

    bool Has(Extra extra) const;
    void Validate(JsonReader& in) const;
};

/// Lays the body of each car of the table over its family. Throws a `FatalError` that names the car and the field.
std::vector<CarDesign> ReadCarDesigns(const JsonValue& table);

/// From `assets/content/cars.json`, by car id.
const std::vector<CarDesign>& CarDesigns();

} // namespace ruvo::art::cars
