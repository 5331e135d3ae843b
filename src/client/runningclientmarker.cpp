#include "client/runningclientmarker.h"

#include <QSharedMemory>
#include <QThread>

#include <stdexcept>

namespace norva::client
{

QString TRunningClientMarker::defaultName()
{
    return QStringLiteral("Norva-6c1f0b3e-8d27-4a95-b4e0-7f2a9c6d1e58");
}

TRunningClientMarker::TRunningClientMarker(const QString& Name)
{
    // Clients that start at the same moment race between the check and the creation: the one that
    // loses finds the winner's marker on its next look (the key file the marker is made from can
    // also vanish or change for an instant while another client gives up its own attempt, which
    // fails a creation with almost any error). A few looks settle every such race; a failure that
    // lasts through all of them is an error.
    constexpr int Attempts = 10;
    QSharedMemory::SharedMemoryError Error = QSharedMemory::NoError;
    for (int Attempt = 0; Attempt < Attempts; ++Attempt)
    {
        if (isClientRunning(Name))
        {
            return;
        }
        auto Segment = std::make_unique<QSharedMemory>(Name);
        if (Segment->create(1, QSharedMemory::ReadWrite))
        {
            m_pSegment = std::move(Segment);
            return;
        }
        Error = Segment->error();
        QThread::yieldCurrentThread();
    }
    throw std::runtime_error(
        QStringLiteral("Error from CreateFileMapping: %1").arg(static_cast<int>(Error)).toStdString());
}

TRunningClientMarker::~TRunningClientMarker() = default;

bool TRunningClientMarker::isClientRunning(const QString& Name)
{
    QSharedMemory Existing(Name);
    if (Existing.attach(QSharedMemory::ReadOnly))
    {
        Existing.detach();
        return true;
    }
    return false;
}

} // namespace norva::client
