// libFuzzer entry: the body of a reply of the login web service, handed to the login uploader as
// its sender hands a reply over. Every body must end in exactly one of the uploader's signals;
// an exception leaving it (it would cross the sender's slot), a crash, a hang or a sanitizer
// report is a fault. Seed it with the corpus norva_fuzz_loginreplyseedcorpus writes.
#include "fuzz/loginreplypath.h"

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
    const QByteArray body(reinterpret_cast<const char*>(Data), static_cast<int>(Size));
    const norva::test::TLoginReplyOutcome outcome = norva::test::readLoginReply(body);
    if (!outcome.exception.empty() || outcome.signal.empty() || outcome.furtherSignals != 0)
    {
        std::fprintf(stderr, "login reply: exception '%s', signal '%s', %d further signals\n",
                     outcome.exception.c_str(), outcome.signal.c_str(), outcome.furtherSignals);
        std::abort();
    }
    return 0;
}
