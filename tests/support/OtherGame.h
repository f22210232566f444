#pragma once

#include <string>

#include "play/Session.h"

namespace ruvo::test {

/// A second game, in a process of its own, that moves only when it is told to. Make it before this process starts its
/// own game.
class OtherGame {
public:
    /// Runs over there. It is a copy of this program, so a plain function means the same in both.
    using Errand = std::string (*)(play::Session& game, const std::string& argument);

    explicit OtherGame(const play::SessionOptions& options);
    ~OtherGame();

    /// These throw a `PlayError` when the errand does, or when the process has died.
    std::string Ask(Errand errand, const std::string& argument = {});
    void Do(const std::string& script);
    void Frame();
    /// Ends the process without a goodbye.
    void Kill();

private:
    int process_ = 0;
    int line_ = -1;
};

} // namespace ruvo::test
