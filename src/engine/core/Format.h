#pragma once

#include <fmt/core.h>

#include <string>

namespace ruvo {

/// Locale-free. "{}" gives a float's shortest exact form ("3", "2.5"), "{:.2f}" two decimals, "{:02}" two digits.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

} // namespace ruvo
