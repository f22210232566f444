/*
 * Sends one plain-text mail over SMTP and blocks until the server has taken it or the attempt
 * fails. SendMail checks both addresses, has Compose build the whole message, and lets curl draw
 * it piece by piece through ReadOn. The sender's address is also the login name.
 */
#include "platform/Mail.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "platform/Settings.h"

namespace ruvo::platform {
namespace {

constexpr long kTimeLimitSeconds = 8;

/// Addresses come from the server: a line break or a bracket in one could add commands, headers or recipients.
bool IsPlainAddress(const std::string& address) {
    // The bound at the space also catches tabs, CR and LF. As unsigned bytes, UTF-8 characters
    // beyond ASCII pass.
    return !address.empty() && std::none_of(address.begin(), address.end(), [](unsigned char c) {
        return c <= ' ' || c == '<' || c == '>' || c == ',';
    });
}

/// Every line ends in CR LF, so that the library finds and doubles each leading dot.
std::string Compose(const Mail& mail) {
    std::string text = Format(
        "From: <{}>\r\nTo: <{}>\r\nSubject: {}\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n",
        mail.from, mail.to, mail.subject);
    // Existing CRs are dropped and one is put before each LF, so both line styles come out alike:
    // "a\r\nb" becomes "a\r\nb\r\n", its last line closed by the added LF.
    for (const char c : mail.body + '\n') {
        if (c == '\n') text += '\r';
        if (c != '\r') text += c;
    }
    return text;
}

// Curl calls this until it returns 0. With a 64-byte buffer, 100 bytes of text go as 64, then 36,
// then 0.
std::size_t ReadOn(char* buffer, std::size_t size, std::size_t count, void* rest) {
    auto& text = *static_cast<std::string_view*>(rest);
    const std::size_t taken = text.copy(buffer, size * count);
    text.remove_prefix(taken);
    return taken;
}

} // namespace

bool SendMail(const Mail& mail) {
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle || !IsPlainAddress(mail.from) || !IsPlainAddress(mail.to)) {
        Log::Warn("Mail not sent: an address cannot be used");
        return false;
    }
    const MailSettings& server = GetSettings().mail;
    const std::string text = Compose(mail);
    // A view that ReadOn shortens; text must stay alive and unchanged until the transfer returns.
    std::string_view rest = text;
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, mail.to.c_str()),
                                                                        curl_slist_free_all);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, Format("smtp://{}:{}", server.host, server.port).c_str());
    // An empty name turns off any proxy, including one named by environment variables.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Without encryption the transfer fails before the login is sent.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!server.trustedAuthority.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, server.trustedAuthority.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, mail.from.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, mail.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mail.from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadOn);
    curl_easy_setopt(curl, CURLOPT_READDATA, &rest);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeLimitSeconds);
    // Keeps curl from using signals for its time limits, which would affect the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) Log::Warn("Mail not sent: {}", curl_easy_strerror(result));
    return result == CURLE_OK;
}

} // namespace ruvo::platform
