#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <map>

namespace norva::test
{

// What Qt names the threads of a QThreadPool.
inline const QString PooledThreadName = QStringLiteral("Thread (pooled)");

// The threads of this process as the kernel lists them: id and name (at most 15 characters).
inline std::map<int, QString> processThreads()
{
    std::map<int, QString> Threads;
    const QDir Tasks(QStringLiteral("/proc/self/task"));
    for (const QString& Id : Tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile Name(Tasks.filePath(Id + QStringLiteral("/comm")));
        if (Name.open(QIODevice::ReadOnly))
        {
            Threads[Id.toInt()] = QString::fromUtf8(Name.readAll()).trimmed();
        }
    }
    return Threads;
}

// The threads named Name that run now and did not in Before.
inline std::map<int, QString> threadsStartedSince(const std::map<int, QString>& Before, const QString& Name)
{
    std::map<int, QString> Started;
    for (const auto& [Id, ThreadName] : processThreads())
    {
        if (ThreadName == Name && Before.count(Id) == 0)
        {
            Started[Id] = ThreadName;
        }
    }
    return Started;
}

} // namespace norva::test
