#pragma once

// NORVA_ADDRESS_SANITIZER is defined in a build with AddressSanitizer: GCC names such a build with
// a macro of its own, clang (before version 15) only as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define NORVA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NORVA_ADDRESS_SANITIZER 1
#endif
#endif
