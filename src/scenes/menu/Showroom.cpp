#include "scenes/menu/Showroom.h"

namespace ruvo::scenes {

Object& BuildShowroom() { return Object::Make("Stand"); }

} // namespace ruvo::scenes
