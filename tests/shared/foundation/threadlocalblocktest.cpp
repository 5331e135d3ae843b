#include "shared/addresssanitizer.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace
{

// The leak check of a sanitized program of ours survives a library's thread-local block that lies
// 16 bytes past a page boundary. The sanitizer's own tracking of such blocks would take it for one
// with a header of an old C library before it, read its bounds from there, and the check's tracer
// would crash on that range ("Tracer caught signal 11", exit code 1): by chance in the client, after
// Mesa's driver was loaded; here on purpose.
TEST(SanitizerDefaults, TheLeakCheckSurvivesAThreadLocalBlockSixteenBytesPastAPage)
{
#if !defined(NORVA_ADDRESS_SANITIZER)
    GTEST_SKIP() << "only a build with AddressSanitizer has the leak check";
#else
    QProcess Child;
    Child.start(QStringLiteral(NORVA_THREAD_LOCAL_BLOCK_CHILD), {QStringLiteral(NORVA_THREAD_LOCAL_BLOCK_LIBRARY)});
    ASSERT_TRUE(Child.waitForFinished(60000));
    const std::string Output = (Child.readAllStandardOutput() + Child.readAllStandardError()).toStdString();
    EXPECT_EQ(Child.exitStatus(), QProcess::NormalExit) << Output;
    EXPECT_EQ(Child.exitCode(), 0) << Output;
#endif
}

} // namespace
