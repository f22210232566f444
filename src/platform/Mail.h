#pragma once

#include <string>

namespace ruvo::platform {

struct Mail {
    std::string from; ///< also the login
    std::string password;
    std::string to, subject, body;
};

/// Sends through the mail server of the settings, and blocks for some seconds at most. It logs in only after the
/// connection has been upgraded to TLS with a trusted certificate. False, with the reason logged, when it was not sent.
bool SendMail(const Mail& mail);

} // namespace ruvo::platform
