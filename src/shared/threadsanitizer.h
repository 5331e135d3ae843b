#pragma once

// NORVA_THREAD_SANITIZER is defined in a build with ThreadSanitizer: GCC names such a build with a
// macro of its own, clang (before version 15) only as a feature.
#if defined(__SANITIZE_THREAD__)
#define NORVA_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define NORVA_THREAD_SANITIZER 1
#endif
#endif

#ifdef NORVA_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* pAddress);
extern "C" void __tsan_release(void* pAddress);
#endif

namespace shared
{

// A hand-over of memory from one thread to another whose synchronisation ThreadSanitizer cannot
// see: the locks of the system's Qt (its thread pools, posted events) are built without the
// checker. The handing thread calls handOver(Key) after its last write and before the hand-over;
// the taking thread calls takeOver(Key) before its first read. Both do nothing in other builds.
inline void handOver(const void* pKey)
{
#ifdef NORVA_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(pKey));
#else
    (void)pKey;
#endif
}

inline void takeOver(const void* pKey)
{
#ifdef NORVA_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(pKey));
#else
    (void)pKey;
#endif
}

// The scene graph's render thread works on the GUI thread's items while the GUI thread waits for
// the synchronisation to end, under the render loop's own locks. The GUI thread hands over before
// a synchronisation starts and the render thread before it ends, both under this key; the GUI
// thread takes over where it next works on what the render thread read or wrote then.
inline const void* sceneGraphSynchronisationKey()
{
    static const char Key = 0;
    return &Key;
}

} // namespace shared
