#pragma once

#include "art/MeshBuilder.h"

/// One picture of all signs and posters. Every number names a picture: they repeat.
namespace ruvo::art {

enum class Banner { Tunnel, Garage, Start, Parking, Hotel, Arena, Stunts, Port };
enum class RoadPicture { Speed, Parking, Crossing, Priority, Bus, Chevron, Chequer, Clock };

inline constexpr int kPosterCount = 6;

/// These three are 4:1.
UvRect ShopSignPicture(int number);
UvRect SponsorPicture(int number);
UvRect BannerPicture(Banner banner);
/// 2:1.
UvRect PosterPicture(int number);
/// Square. The chevron points right.
UvRect RoadSignPicture(RoadPicture picture);

Image PaintSigns();

} // namespace ruvo::art
