#include "client/externalresources.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QResource>

#include <stdexcept>

namespace norva::client
{

void registerExternalResources(const QStringList& ResourceNames, const QDir& Directory)
{
    for (const QString& Name : ResourceNames)
    {
        const QString Path = Directory.filePath(QStringLiteral("%1_resources.rcc").arg(Name));
        if (!QFile::exists(Path))
        {
            const QString Error =
                QStringLiteral("Could not register resource '%1'. File '%2' not found").arg(Name, Path);
            qCritical().noquote() << Error;
            throw std::runtime_error(Error.toStdString());
        }
        if (!QResource::registerResource(Path))
        {
            const QString Error =
                QStringLiteral("Could not register resource '%1' in File '%2'. Error while registering")
                    .arg(Name, Path);
            qCritical().noquote() << Error;
            throw std::runtime_error(Error.toStdString());
        }
    }
}

void registerExternalResources(const QStringList& ResourceNames)
{
    registerExternalResources(ResourceNames, QDir(QCoreApplication::applicationDirPath()));
}

} // namespace norva::client
