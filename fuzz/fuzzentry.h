#pragma once

// What every libFuzzer target shares: the application its reading path runs in, and the input's
// bytes as the path takes them.

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace norva::test
{

// Starts the Qt application the reading paths need, once for the whole run, and drops Qt's
// messages: the paths log every input they refuse, and at fuzzing speed that is noise. Returns
// what LLVMFuzzerInitialize returns.
inline int startFuzzTarget(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

// The input's bytes from `from` on, as a copy the path may keep.
inline QByteArray fuzzInputBytes(const uint8_t* data, std::size_t size, std::size_t from = 0)
{
    return QByteArray(reinterpret_cast<const char*>(data) + from, static_cast<int>(size - from));
}

} // namespace norva::test
