#pragma once

#include <cstddef>
#include <utility>

namespace ruvo {

/// Shared by a tracked thing and its handles, and freed by the last of them.
struct Lifeline {
    int holders = 1;
    bool alive = true;

    static void Release(Lifeline* line);
};

/// Base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False once destroyed. The memory itself lasts to the end of the frame.
    bool IsAlive() const { return lifeline_->alive; }

protected:
    Tracked();
    ~Tracked();

private:
    friend class Lifecycle;
    template <class>
    friend class Ref;

    /// Turns every handle null.
    void Expire() { lifeline_->alive = false; }

    Lifeline* lifeline_;
};

/// A handle to an object or component that goes null when its target is destroyed. It converts to and from a plain
/// pointer; as a field it needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), line_(target ? static_cast<const Tracked*>(target)->lifeline_ : nullptr) {
        Hold();
    }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : target_(other.target_), line_(other.line_) { Hold(); }
    Ref(Ref&& other) noexcept : target_(other.target_), line_(std::exchange(other.line_, nullptr)) {}
    ~Ref() {
        if (line_) Lifeline::Release(line_);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(line_, other.line_);
        return *this;
    }

    T* Get() const { return line_ && line_->alive ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    void Hold() {
        if (line_) ++line_->holders;
    }

    T* target_ = nullptr;
    Lifeline* line_ = nullptr;
};

} // namespace ruvo
