#pragma once

namespace ruvo {

/// Snow is never shown: every setter turns it into sunshine.
enum class Weather { sunny, cloudy, rainy, thunder, snowy };

constexpr bool IsWet(Weather weather) { return weather == Weather::rainy || weather == Weather::thunder; }

} // namespace ruvo
