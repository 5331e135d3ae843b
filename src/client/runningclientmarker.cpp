#include "client/runningclientmarker.h"

#include <QSharedMemory>

#include <stdexcept>

namespace norva::client
{

QString TRunningClientMarker::defaultName()
{
    return QStringLiteral("Norva-6c1f0b3e-8d27-4a95-b4e0-7f2a9c6d1e58");
}

TRunningClientMarker::TRunningClientMarker(const QString& Name)
{
    if (isClientRunning(Name))
    {
        return;
    }
    auto Segment = std::make_unique<QSharedMemory>(Name);
    if (!Segment->create(1, QSharedMemory::ReadWrite))
    {
        throw std::runtime_error(
            QStringLiteral("Error from CreateFileMapping: %1").arg(static_cast<int>(Segment->error())).toStdString());
    }
    m_pSegment = std::move(Segment);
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
