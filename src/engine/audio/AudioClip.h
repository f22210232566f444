#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

/// A sound. Its length is known at once; its samples are made when a device first needs them.
class AudioClip {
public:
    struct Layout {
        int channels = 1; ///< only a mono clip can be placed in the world
        int rate = 44100; ///< frames a second
        std::int64_t frames = 0;
    };
    /// Interleaved.
    using Samples = std::vector<std::int16_t>;
    /// May run on another thread, so it touches nothing of the run.
    using Maker = std::function<Samples()>;

    AudioClip(std::string name, Layout layout, Maker maker)
        : name_(std::move(name)), layout_(layout), maker_(std::move(maker)) {}
    /// An mp3, ogg or wav file; null when it cannot be decoded or holds nothing.
    static ClipPtr Open(const std::string& path);

    const std::string& Name() const { return name_; }
    const Layout& Shape() const { return layout_; }
    /// Seconds.
    float Length() const { return static_cast<float>(layout_.frames) / static_cast<float>(layout_.rate); }
    Samples MakeSamples() const { return maker_(); }

private:
    std::string name_;
    Layout layout_;
    Maker maker_;
};

} // namespace ruvo
