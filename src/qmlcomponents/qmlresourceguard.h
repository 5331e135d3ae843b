#pragma once

#include <QDir>
#include <QObject>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlNetworkAccessManagerFactory>

class QQmlEngine;

namespace norva::qmlcomponents
{

// What a QML engine may load: the program's resources (qrc:), files inside the installation or
// Qt's own QML modules, its image providers (image://) and data: URLs. Anything else is refused with a log line before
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

    QUrl intercept(const QUrl& Url, DataType Type) override;
    QNetworkAccessManager* create(QObject* pParent) override;

private:
    TQmlResourceGuard(QQmlEngine& Engine, const QDir& InstallationDirectory);

    // The folders whose files QML may load, each ending with "/".
    QStringList m_FileRoots;
};

} // namespace norva::qmlcomponents
