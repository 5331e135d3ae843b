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

// Defines the sanitizer runtime's defaults for a program built with AddressSanitizer; used once,
// in the file of the program's main. Settings in ASAN_OPTIONS still come on top.
//
// intercept_tls_get_addr=0: the runtime's tracking of dynamically loaded libraries' thread-local
// blocks (__tls_get_addr) takes a block whose address lies 16 bytes past a page boundary for one of
// an old C library with a header before it, and reads the block's bounds from what lies there. The
// leak check then scans that range, which is no memory, and its tracer crashes ("Tracer caught
// signal 11"), ending the program with 1 by chance, depending on where the blocks land (a client
// now and then, after Mesa's driver was loaded). Without the tracking the blocks are heap memory
// like any other, which the check reaches through the threads' block tables.
#if defined(NORVA_ADDRESS_SANITIZER)
#define NORVA_SANITIZER_DEFAULT_OPTIONS()                                                                              \
    extern "C" const char* __asan_default_options()                                                                    \
    {                                                                                                                  \
        return "intercept_tls_get_addr=0";                                                                             \
    }
#else
#define NORVA_SANITIZER_DEFAULT_OPTIONS()
#endif
