#pragma once

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// The tutorial's parts in the driving scene: the pointers over the controls, the choice of a steering scheme, and
/// the volumes on its track that open the hints. Build it after the settings.
void BuildTutorialCourse(Object& screens);

} // namespace ruvo::scenes
