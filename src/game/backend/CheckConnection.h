#pragma once

#include <string>

#include "engine/core/Manager.h"

namespace ruvo {

struct Response_Pack_2;

enum class ConnectionErrorType {
    IsNetwork, ///< the device has no network
    IsHttp,    ///< the server did not answer, or answered with an error
};

/// The connection monitor. It probes the server every few seconds, loads the configuration ("LoadData") once for each
/// visit to the menu, tells the screens whether the game is online, and owns the loading overlay. It lasts the run.
class CheckConnection : public Manager<CheckConnection> {
public:
    /// `ready`: the server's data is loaded. `reachable`: the server answered.
    using Completion = std::function<void(bool ready, bool reachable)>;

    /// Only then does it probe and answer checks.
    bool isStart = true;
    float delay = 5; ///< seconds from the end of one probe to the next
    Ref<Object> loadingPanel;

    bool isConnected = false;
    /// A configuration has been applied since the menu was last loaded.
    bool gotData = false;
    ConnectionErrorType cet = ConnectionErrorType::IsNetwork;

    bool IsOnline() const { return isConnected; }
    bool IsGotData() const { return gotData; }
    bool Connecting() const { return isConnected && !gotData; }
    bool IsHttpError() const { return cet == ConnectionErrorType::IsHttp; }

    /// For screens that need the server's data: true when it is loaded, else tells the player why it is not.
    static bool RequireData();
    /// Says why the server cannot be used.
    static void ShowConnectionMessage();
    static void Loading(bool on);

    /// One check, now. Without a network it completes within the call; `needTimeOut` gives the server 7 s.
    void FastCheckInternet(Completion completion, bool needTimeOut);

    void OnStart() override;
    void OnPause(bool paused) override;

private:
    using ConfigurationHandler = std::function<void(bool failed, const Response_Pack_2* reply)>;

    void CheckInternetConnection();
    void ProbeAnswered();
    void FastCheckLoaded(const Completion& completion, bool failed, const Response_Pack_2* reply);
    void Report(bool online);
    void Announce(bool toFreeRide) const;
    /// Asks the server's root; `completion` learns whether it answered.
    void Ping(float timeout, std::function<void(bool)> completion);
    /// `reply` is null when it is unusable. A reply for another account than the present one goes to `whenStale`.
    void LoadData(ConfigurationHandler handler, std::function<void()> whenStale = {});
    bool ShouldLoadData() const;
};

} // namespace ruvo
