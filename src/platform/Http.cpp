/*
 * Carries web requests on one curl multi handle without holding up the frame. The free functions
 * hand over to a Transport service, which keeps a Transfer in its list from Start until the
 * completion is due. Pump lets curl move data and Finish records how a transfer ended; a null
 * handle then means ended but not yet reported. BeginFrame takes such transfers off the list and
 * calls their completions. Deadlines follow the run's time, while Settle measures patience on the
 * machine's clock.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>

#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace ruvo::platform::Http {
namespace {

using MachineClock = std::chrono::steady_clock;

// 16 MiB, or 16,777,216 bytes; a body of exactly that size still passes.
constexpr size_t kLargestBody = 16 << 20;
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 20;

struct Transfer {
    RequestId id = 0;
    CURL* handle = nullptr; ///< null once finished
    Completion completion;
    Response response;
    double deadline = 0;
    MachineClock::time_point began = MachineClock::now();
};

// Taking fewer bytes than offered makes curl end the transfer with a write error. As a status line
// has arrived by then, OutcomeOf reports an oversized 200 answer as ErrorStatus.
size_t Collect(char* bytes, size_t, size_t count, std::string* body) {
    if (body->size() + count > kLargestBody) return 0;
    body->append(bytes, count);
    return count;
}

Outcome OutcomeOf(CURLcode code, long status) {
    // A complete 404 is an ErrorStatus, and so is a 200 that breaks off halfway. A refused
    // connection leaves the status at 0 and gives ConnectionError.
    if (code == CURLE_OK) return status >= 200 && status < 300 ? Outcome::Answered : Outcome::ErrorStatus;
    // With a status line the server has taken the request, however badly its answer ended.
    return status >= 200 ? Outcome::ErrorStatus : Outcome::ConnectionError;
}

/// Names no port until the connection stands.
int LocalPortOf(CURL* handle) {
    long port = 0;
    curl_easy_getinfo(handle, CURLINFO_LOCAL_PORT, &port);
    return static_cast<int>(port);
}

class Transport final : public System {
public:
    ~Transport() override {
        // The handles must leave the multi handle before it is cleaned up, and they use the header
        // list, which is therefore freed last. Finish calls no completion.
        for (Transfer& transfer : transfers_) Finish(transfer, Outcome::Aborted);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(jsonHeaders_);
    }

    RequestId Start(const std::string& url, const std::string* json, Completion completion, float timeout) {
        Transfer& transfer = transfers_.emplace_back();
        transfer.id = ++lastId_;
        transfer.completion = std::move(completion);
        transfer.deadline = Time::RealNow() + timeout;
        CURL* handle = transfer.handle = curl_easy_init();
        // The transfer stays listed with a null handle and the default outcome, so the next frame
        // reports a ConnectionError.
        if (!handle) return transfer.id;

        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Giving up on a slow name look-up must not wait for it.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        // A kept connection that the server has dropped makes the library resend a request unseen.
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Collect);
        // Curl writes through this address until the handle is gone. A list never moves its
        // elements, so starting more requests leaves it valid.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
        if (json) {
            curl_easy_setopt(handle, CURLOPT_HTTPHEADER, jsonHeaders_);
            // The size must be set before the body: curl copies that many bytes at the next call,
            // and the caller's string may be gone before they are sent.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(json->size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, json->c_str());
        } else {
            // Set for a GET alone. A POST answered with 302 is not sent on and ends as
            // ErrorStatus.
            curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        }
        curl_multi_add_handle(multi_, handle);
        return transfer.id;
    }

    void Abort(RequestId id) {
        for (Transfer& transfer : transfers_) {
            // The completion still comes, with Aborted, in the next BeginFrame. A transfer that
            // ended earlier keeps its outcome.
            if (transfer.id == id) Finish(transfer, Outcome::Aborted);
        }
    }

    int InFlight() const { return static_cast<int>(transfers_.size()); }

    void Settle(float patience, const std::function<bool(int)>& excused) {
        const auto awaited = [&excused, limit = std::chrono::duration<float>(patience)](const Transfer& transfer) {
            // The start time is never reset, so patience is spent across calls: with 2 seconds, a
            // silent server can hold up one frame for that long, and later frames skip the
            // request.
            if (!transfer.handle || MachineClock::now() - transfer.began >= limit) return false;
            return !excused || !excused(LocalPortOf(transfer.handle));
        };
        for (Pump(); std::any_of(transfers_.begin(), transfers_.end(), awaited); Pump()) {
            // Wakes early on traffic; the short limit gets patience and excused checked again even
            // when nothing arrives.
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void BeginFrame() override {
        Pump();
        // Completions may start and abort requests, so the finished ones leave the list first.
        std::list<Transfer> finished;
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            // The iterator steps on first, because splice moves the node to the other list and a
            // step from there would follow that list.
            const auto transfer = next++;
            // Comes after Pump, so an answer that is already in wins over a deadline passed in the
            // same frame; Finish then changes nothing.
            if (Time::RealNow() >= transfer->deadline) Finish(*transfer, Outcome::TimedOut);
            if (!transfer->handle) finished.splice(finished.end(), transfers_, transfer);
        }
        for (const Transfer& transfer : finished) {
            if (transfer.completion) transfer.completion(transfer.response);
        }
    }

private:
    void Pump() {
        if (transfers_.empty()) return;
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            // Found without a check, because a handle in the multi handle belongs to a listed
            // transfer until Finish removes it.
            Transfer& transfer = *std::find_if(transfers_.begin(), transfers_.end(),
                                               [&](const Transfer& t) { return t.handle == message->easy_handle; });
            long status = 0;
            curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
            transfer.response.status = static_cast<int>(status);
            // The message is valid only until its handle is removed, so its result is read before
            // Finish does that.
            Finish(transfer, OutcomeOf(message->data.result, status));
        }
    }

    // The first caller decides the outcome; a later call returns at once. The handle must be
    // removed from the multi handle before its own cleanup.
    void Finish(Transfer& transfer, Outcome outcome) {
        if (!transfer.handle) return;
        transfer.response.outcome = outcome;
        curl_multi_remove_handle(multi_, transfer.handle);
        curl_easy_cleanup(std::exchange(transfer.handle, nullptr));
    }

    static CURLM* Open() {
        // A static, so the library is set up once per process even if several transports are made.
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    CURLM* multi_ = Open();
    curl_slist* jsonHeaders_ = curl_slist_append(nullptr, "Content-Type: application/json");
    std::list<Transfer> transfers_; ///< oldest first, which is also the order of completions within a frame
    RequestId lastId_ = 0;
};

} // namespace

RequestId Get(const std::string& url, Completion completion, float timeout) {
    return Service<Transport>().Start(url, nullptr, std::move(completion), timeout);
}

RequestId PostJson(const std::string& url, const std::string& body, Completion completion, float timeout) {
    return Service<Transport>().Start(url, &body, std::move(completion), timeout);
}

void Abort(RequestId request) {
    if (auto* transport = FindService<Transport>()) transport->Abort(request);
}

int InFlight() {
    const auto* transport = FindService<Transport>();
    return transport ? transport->InFlight() : 0;
}

void Settle(float patience, const std::function<bool(int)>& excused) {
    if (auto* transport = FindService<Transport>()) transport->Settle(patience, excused);
}

} // namespace ruvo::platform::Http
