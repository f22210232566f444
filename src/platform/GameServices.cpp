/*
 * Answers a sign-in in two steps: SignIn stores the completion, and the next BeginFrame calls it,
 * with DeveloperError unless Activate has been called by then.
 */
#include "platform/GameServices.h"

#include "platform/Cipher.h"
#include "platform/Environment.h"

namespace ruvo::platform {

std::string NameOf(SignInStatus status) {
    // Indexed by the enum's value, so the order must match SignInStatus.
    constexpr const char* kNames[] = {"Success",           "UiSignInRequired", "DeveloperError",
                                      "NetworkError",      "InternalError",    "Canceled",
                                      "AlreadyInProgress", "Failed",           "NotAuthenticated"};
    return kNames[static_cast<int>(status)];
}

GameServices::GameServices() : user("g" + HexDigest("games:" + GetEnvironment().deviceId).substr(0, 20)) {}

void GameServices::SignIn(std::function<void(SignInStatus)> completion) {
    if (pending_) return completion(SignInStatus::AlreadyInProgress);
    pending_ = std::move(completion);
}

void GameServices::BeginFrame() {
    if (!pending_) return;
    const SignInStatus status = active_ ? outcome : SignInStatus::DeveloperError;
    signedIn_ = status == SignInStatus::Success;
    // Emptied before the call, so the completion may start another sign-in.
    std::exchange(pending_, nullptr)(status);
}

} // namespace ruvo::platform
