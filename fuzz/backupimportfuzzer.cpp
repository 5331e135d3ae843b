// libFuzzer entry: an archive imported as a configuration backup, through the reader and the
// restore the options menu runs. It is refused or restored; only files backups are made of are
// written, inside their folders; an exception other than the reader's, a crash, a hang, memory
// far beyond the archive's caps or a sanitizer report is a fault. Seed it with the corpus that
// norva_fuzz_backupimportseedcorpus writes.
#include "fuzz/backupimportpath.h"
#include "fuzz/fuzzentry.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return norva::test::startFuzzTarget(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const norva::test::TBackupImportOutcome outcome =
        norva::test::importBackup(norva::test::fuzzInputBytes(Data, Size));
    if (!outcome.exception.empty() || outcome.wroteElsewhere)
    {
        std::fprintf(stderr, "backup import: exception '%s', wrote elsewhere %d\n", outcome.exception.c_str(),
                     outcome.wroteElsewhere);
        for (const QString& name : outcome.written)
        {
            std::fprintf(stderr, "  %s\n", qPrintable(name));
        }
        std::abort();
    }
    return 0;
}
