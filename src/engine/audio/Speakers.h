#pragma once

#include <memory>
#include <vector>

namespace ruvo {

class Mixer;

/// The sound device. It makes heard what the mixer's sources say they are playing, and feeds nothing back, so the
/// game runs the same with and without it.
class Speakers {
public:
    static constexpr int kRate = 44100;

    /// Null when the machine has no sound.
    static std::unique_ptr<Speakers> Open();
    /// Speakers whose mix is read with `Listen` instead of being played.
    static std::unique_ptr<Speakers> OpenLoopback();
    ~Speakers();

    void Follow(const Mixer& mixer);
    /// Lets go of every voice; the next `Follow` takes them up where the sources stand.
    void Silence();
    /// The next stretch of a loopback's mix: left and right by turns, -1..1.
    std::vector<float> Listen(float seconds);

private:
    class Device;

    explicit Speakers(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

} // namespace ruvo
