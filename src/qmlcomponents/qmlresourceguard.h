#pragma once

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlNetworkAccessManagerFactory>

class QQmlEngine;

namespace norva::qmlcomponents
{

// What a QML engine may load: the program's resources (qrc:), files inside the installation or
// Qt's own QML modules, its image providers (image://), data: URLs and the remote folders a feature
// names for its own pictures (allowRemoteFolder). Anything else is refused with a log line before
// a request leaves the machine: an image of a remote host in a news entry, a hint or a name shown as markup, a remote
// Image source or a request from QML. The URL interceptor sees the sources of components and images; the engine's
// network access managers, which load what markup names, come from this factory and refuse what the interceptor would.
class TQmlResourceGuard final : public QObject,
                                public QQmlAbstractUrlInterceptor,
                                public QQmlNetworkAccessManagerFactory
{
    Q_OBJECT

public:
    // Installs a guard for the installation below InstallationDirectory on Engine, before the
    // engine loads anything; the engine owns it.
    static TQmlResourceGuard& install(QQmlEngine& Engine, const QDir& InstallationDirectory);

    bool allows(const QUrl& Url) const;

    // Lets the QML of Engine load, over http or https, what lies below Folder on Folder's host and
    // port: the store's image server, whose banners the store's home page shows by their addresses.
    // A folder of another scheme, or an engine without a guard, adds nothing. True when added.
    static bool allowRemoteFolder(QQmlEngine& Engine, const QUrl& Folder);

    QUrl intercept(const QUrl& Url, DataType Type) override;
    QNetworkAccessManager* create(QObject* pParent) override;

private:
    TQmlResourceGuard(QQmlEngine& Engine, const QDir& InstallationDirectory);

    // The folders whose files QML may load, each ending with "/".
    QStringList m_FileRoots;
    // The remote folders QML may load from; the engine's network access managers ask from their
    // own threads.
    mutable QMutex m_RemoteFoldersMutex;
    QList<QUrl> m_RemoteFolders;
};

} // namespace norva::qmlcomponents
