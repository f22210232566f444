#pragma once

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// The data holder, the client, the reminders and the list of lasting texts. Call it before building any lasting text.
void BuildPlayerServices(Object& lastingRoot);

/// The language, the sound effects and the message panel: the first thing that each scene builds.
void BuildSceneServices();

} // namespace ruvo::scenes
