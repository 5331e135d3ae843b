// Loaded into the real program by a test (LD_PRELOAD): when the program's main returns, before
// anything registered with atexit and before static objects are destroyed, it writes the threads
// that still run, one "<id> <name>" line each, to the file that NORVA_THREADS_AT_EXIT_FILE names.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

typedef int (*TMain)(int, char**, char**);
typedef int (*TStartMain)(TMain, int, char**, void (*)(void), void (*)(void), void (*)(void), void*);

static TMain RealMain;

static void writeThreads(const char* Path)
{
    FILE* Out = fopen(Path, "w");
    DIR* Tasks = opendir("/proc/self/task");
    if (Out == NULL || Tasks == NULL)
    {
        if (Out != NULL)
        {
            fclose(Out);
        }
        return;
    }
    struct dirent* Entry;
    while ((Entry = readdir(Tasks)) != NULL)
    {
        if (Entry->d_name[0] == '.')
        {
            continue;
        }
        char NamePath[288];
        char Name[64] = "";
        snprintf(NamePath, sizeof NamePath, "/proc/self/task/%s/comm", Entry->d_name);
        FILE* NameFile = fopen(NamePath, "r");
        if (NameFile != NULL)
        {
            if (fgets(Name, sizeof Name, NameFile) == NULL)
            {
                Name[0] = '\0';
            }
            fclose(NameFile);
        }
        fprintf(Out, "%s %s", Entry->d_name, Name);
    }
    closedir(Tasks);
    fclose(Out);
}

static int reportingMain(int Argc, char** Argv, char** Environment)
{
    const int Result = RealMain(Argc, Argv, Environment);
    const char* Path = getenv("NORVA_THREADS_AT_EXIT_FILE");
    if (Path != NULL)
    {
        writeThreads(Path);
    }
    return Result;
}

int __libc_start_main(TMain Main, int Argc, char** Argv, void (*Init)(void), void (*Fini)(void),
                      void (*RtldFini)(void), void* StackEnd)
{
    const TStartMain Real = (TStartMain)dlsym(RTLD_NEXT, "__libc_start_main");
    RealMain = Main;
    return Real(reportingMain, Argc, Argv, Init, Fini, RtldFini, StackEnd);
}
