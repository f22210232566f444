#pragma once

#include <functional>

#include "engine/core/Json.h"
#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

/// The one transport to the back end: posts a record as JSON, tries three times on connection errors, gives up after
/// 15 s of silence, and drives the shared loading overlay. It lasts the run.
class Client : public Manager<Client> {
public:
    /// `data` is the reply's body, or "Error" when `err` is set.
    using ResultCallBack = std::function<void(bool err, const std::string& data)>;

    /// The completion, which may be empty, is called once, in a later frame, perhaps after a scene change.
    template <class Record>
    static void Request(ResultCallBack callBack, const std::string& methodName, const Record& obj,
                        bool needLoadingPanel, bool needTimeOutMessage) {
        Post({std::move(callBack), methodName, ToJson(obj), needTimeOutMessage}, needLoadingPanel);
    }

    /// A completion's reply as a record; nothing after an error, or when it cannot be read.
    template <class Record>
    static std::optional<Record> Reply(bool err, const std::string& data) {
        return err ? std::nullopt : FromJson<Record>(data);
    }

    /// The address of a path on the server; empty without a server.
    static std::string Address(std::string_view path = {});

private:
    struct Call {
        ResultCallBack callBack;
        std::string methodName;
        std::string body;
        bool needTimeOutMessage = false;
        int attempts = 0;
    };

    static void Post(Call call, bool needLoadingPanel);
    static void Attempt(Call call);
};

} // namespace ruvo
