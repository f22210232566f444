#pragma once

#include <functional>
#include <string>

#include "engine/core/Service.h"

namespace ruvo::platform {

// clang-format off
enum class SignInStatus {
    Success, UiSignInRequired, DeveloperError, NetworkError, InternalError, Canceled, AlreadyInProgress, Failed,
    NotAuthenticated
};
// clang-format on

std::string NameOf(SignInStatus status);

/// Stands in for a store's game-services sign-in. It has one user, this machine's, and nothing leaves the machine.
class GameServices final : public System {
public:
    static GameServices& Get() { return Service<GameServices>(); }
    GameServices();

    /// Who signs in, and how that ends; a test may change both.
    std::string user;
    SignInStatus outcome = SignInStatus::Success;

    void Activate() { active_ = true; }
    /// Completes in the next frame.
    void SignIn(std::function<void(SignInStatus)> completion);
    void SignOut() { signedIn_ = false; }
    /// Empty unless signed in.
    std::string UserId() const { return signedIn_ ? user : std::string(); }

    void BeginFrame() override;

private:
    std::function<void(SignInStatus)> pending_;
    bool active_ = false, signedIn_ = false;
};

} // namespace ruvo::platform
