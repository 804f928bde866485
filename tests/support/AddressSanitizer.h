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
