#include "client/runningclientmarker.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace norva::client
{

namespace
{

// The runtime folder is private to the user; the shared temporary folder gets the user id in the
// name so that another user's marker neither hides nor blocks ours.
QByteArray markerPath(const QString& Name)
{
    QString FileName = Name;
    FileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString RuntimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString Path =
        !RuntimeFolder.isEmpty() && QDir(RuntimeFolder).exists()
            ? QDir(RuntimeFolder).filePath(FileName + QStringLiteral(".lock"))
            : QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2.lock").arg(FileName).arg(getuid()));
    return QFile::encodeName(Path);
}

flock wholeFileLock(short Type)
{
    flock Lock{};
    Lock.l_type = Type;
    Lock.l_whence = SEEK_SET;
    Lock.l_start = 0;
    Lock.l_len = 0;
    return Lock;
}

} // namespace

QString TRunningClientMarker::defaultName()
{
    return QStringLiteral("Norva-6c1f0b3e-8d27-4a95-b4e0-7f2a9c6d1e58");
}

TRunningClientMarker::TRunningClientMarker(const QString& Name)
{
    const int FileDescriptor = ::open(markerPath(Name).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FileDescriptor < 0)
    {
        throw std::runtime_error(QStringLiteral("Error from CreateFileMapping: %1").arg(errno).toStdString());
    }
    // Taking the lock is the one atomic step that both looks for a running client and marks this
    // one: of clients that start together exactly one gets it, and the others have found a
    // running client.
    flock Lock = wholeFileLock(F_WRLCK);
    if (::fcntl(FileDescriptor, F_OFD_SETLK, &Lock) == 0)
    {
        m_FileDescriptor = FileDescriptor;
        return;
    }
    const int Error = errno;
    ::close(FileDescriptor);
    if (Error != EAGAIN && Error != EACCES)
    {
        throw std::runtime_error(QStringLiteral("Error from CreateFileMapping: %1").arg(Error).toStdString());
    }
}

TRunningClientMarker::~TRunningClientMarker()
{
    if (m_FileDescriptor >= 0)
    {
        ::close(m_FileDescriptor);
    }
}

bool TRunningClientMarker::isClientRunning(const QString& Name)
{
    const int FileDescriptor = ::open(markerPath(Name).constData(), O_RDONLY | O_CLOEXEC);
    if (FileDescriptor < 0)
    {
        return false;
    }
    // Asks without taking a lock, so that looking never makes a starting client fail.
    flock Lock = wholeFileLock(F_WRLCK);
    const bool Running = ::fcntl(FileDescriptor, F_OFD_GETLK, &Lock) == 0 && Lock.l_type != F_UNLCK;
    ::close(FileDescriptor);
    return Running;
}

} // namespace norva::client
