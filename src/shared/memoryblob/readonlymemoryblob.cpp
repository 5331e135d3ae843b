#include "shared/memoryblob/readonlymemoryblob.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblobreader.h"

#include <QFile>

namespace shared
{

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QString& FileName)
    : m_FileName(FileName)
{
    QFile File(m_FileName);
    if (!File.exists())
    {
        throwFileIoError(File, QStringLiteral("File does not exist"));
    }
}

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QByteArray& Data)
    : m_Data(Data)
{
}

TReadOnlyMemoryBlob::~TReadOnlyMemoryBlob() = default;

QByteArray TReadOnlyMemoryBlob::data() const
{
    if (!m_Data.isEmpty())
    {
        return m_Data;
    }
    QFile File(m_FileName);
    if (!File.open(QIODevice::ReadOnly))
    {
        throwFileIoError(File, QStringLiteral("Could not open file."));
    }
    checkFileDeviceError(File);
    QByteArray Content = File.readAll();
    checkFileDeviceError(File);
    return Content;
}

std::unique_ptr<TReadOnlyMemoryBlobReader> TReadOnlyMemoryBlob::reader() const
{
    return std::make_unique<TByteArrayBlobReader>(data());
}

} // namespace shared
