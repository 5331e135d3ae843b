// libFuzzer entry: the options file (conf/clientoptions.json) as the client loads it at its start
// and saves it at its end. A file that fails to load must be kept aside byte for byte; the file the
// client then writes must load again; an exception leaving the options store, a crash, a hang or a
// sanitizer report is a fault. Seed it with the corpus norva_fuzz_optionsfileseedcorpus writes.
#include "fuzz/optionsfilepath.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler(dropMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(Data), static_cast<int>(Size));
    const norva::test::TOptionsFileOutcome outcome = norva::test::readOptionsFile(bytes);
    if (!outcome.exception.empty() || (outcome.loadingFailed && !outcome.keptAside) || !outcome.saved ||
        !outcome.savedFileLoads)
    {
        std::fprintf(stderr, "options file: exception '%s', failed %d, kept aside %d, saved %d, saved file loads %d\n",
                     outcome.exception.c_str(), outcome.loadingFailed, outcome.keptAside, outcome.saved,
                     outcome.savedFileLoads);
        std::abort();
    }
    return 0;
}
