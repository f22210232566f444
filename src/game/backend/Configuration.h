#pragma once

namespace ruvo {

struct Response_Pack_2;

/// Hands the server's configuration reply, which must hold `sd` and `host`, to those that it concerns. A screen that
/// is not in the scene is skipped.
namespace Configuration {

/// The reply switches this edition off.
bool Kills(const Response_Pack_2& reply);
/// The first half: the account's records, the league's screens, the account panel and a pending gift.
void ApplyAccount(const Response_Pack_2& reply);
/// The second half: statistics, draw, invitation, festival, prices and notices.
void ApplyServices(const Response_Pack_2& reply);

} // namespace Configuration
} // namespace ruvo
