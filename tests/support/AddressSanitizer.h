#pragma once

// DAYTRIP_ADDRESS_SANITIZER is defined where the tests run under AddressSanitizer. GCC says so by a
// macro of its own; clang only answers when asked.
#if defined(__SANITIZE_ADDRESS__)
#define DAYTRIP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAYTRIP_ADDRESS_SANITIZER 1
#endif
#endif

namespace daytrip {

/// The seconds that a bound of processor time allows beyond what grows: `plain`, or more under the
/// sanitizers, which slow some of what is left the more among more.
constexpr double allowing([[maybe_unused]] double plain, [[maybe_unused]] double underSanitizers) {
#ifdef DAYTRIP_ADDRESS_SANITIZER
    return underSanitizers;
#else
    return plain;
#endif
}

}  // namespace daytrip
