/* Counts the frames a program presents: loaded into it with LD_PRELOAD, it stands in front of
 * glXSwapBuffers and adds one to a 64-bit counter in the file that NORVA_SWAP_COUNTER_FILE names
 * (created when missing), which another process maps and reads while the program runs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

typedef void (*TSwapBuffers)(void* pDisplay, unsigned long Drawable);

static volatile uint64_t* mapCounter(void)
{
    const char* pPath = getenv("NORVA_SWAP_COUNTER_FILE");
    if (pPath == NULL)
    {
        return NULL;
    }
    const int File = open(pPath, O_RDWR | O_CREAT, 0600);
    if (File < 0)
    {
        return NULL;
    }
    void* pMapping = MAP_FAILED;
    if (ftruncate(File, sizeof(uint64_t)) == 0)
    {
        pMapping = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, File, 0);
    }
    close(File);
    return pMapping == MAP_FAILED ? NULL : (volatile uint64_t*)pMapping;
}

void glXSwapBuffers(void* pDisplay, unsigned long Drawable)
{
    static TSwapBuffers pNext = NULL;
    static volatile uint64_t* pCounter = NULL;
    static int Mapped = 0;
    if (pNext == NULL)
    {
        pNext = (TSwapBuffers)dlsym(RTLD_NEXT, "glXSwapBuffers");
    }
    if (!Mapped)
    {
        pCounter = mapCounter();
        Mapped = 1;
    }
    if (pNext != NULL)
    {
        pNext(pDisplay, Drawable);
    }
    if (pCounter != NULL)
    {
        __atomic_add_fetch(pCounter, 1, __ATOMIC_RELAXED);
    }
}
