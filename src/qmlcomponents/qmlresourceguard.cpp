#include "qmlcomponents/qmlresourceguard.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>

#include <algorithm>

namespace norva::qmlcomponents
{

namespace
{

void logRefusal(const QUrl& Url)
{
    qWarning().noquote() << "QML may not load" << Url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

// The engine's network access: what the guard allows goes its ordinary way (files and resources
// that XMLHttpRequest reads, data: URLs); anything else ends in an error reply without a request.
class TGuardedNetworkAccessManager final : public QNetworkAccessManager
{
public:
    TGuardedNetworkAccessManager(const TQmlResourceGuard& Guard, QObject* pParent)
        : QNetworkAccessManager(pParent)
        , m_Guard(Guard)
    {
    }

protected:
    QNetworkReply* createRequest(Operation Op, const QNetworkRequest& Request, QIODevice* pOutgoingData) override
    {
        if (m_Guard.allows(Request.url()))
        {
            return QNetworkAccessManager::createRequest(Op, Request, pOutgoingData);
        }
        logRefusal(Request.url());
        // A request without a URL fails at once as an unknown protocol.
        QNetworkRequest Refused(Request);
        Refused.setUrl(QUrl());
        return QNetworkAccessManager::createRequest(Op, Refused, pOutgoingData);
    }

private:
    const TQmlResourceGuard& m_Guard;
};

} // namespace

TQmlResourceGuard::TQmlResourceGuard(QQmlEngine& Engine, const QDir& InstallationDirectory)
    : QObject(&Engine)
{
    QStringList Folders{InstallationDirectory.absolutePath()};
    // The styles of Qt's controls draw with pictures of their module folders.
    for (const QString& ImportPath : Engine.importPathList())
    {
        if (!ImportPath.startsWith(QLatin1String("qrc:")) && !ImportPath.startsWith(QLatin1Char(':')))
        {
            Folders.append(QDir(ImportPath).absolutePath());
        }
    }
    for (const QString& Folder : Folders)
    {
        m_FileRoots.append(QDir::cleanPath(Folder) + QLatin1Char('/'));
    }
}

TQmlResourceGuard& TQmlResourceGuard::install(QQmlEngine& Engine, const QDir& InstallationDirectory)
{
    auto* pGuard = new TQmlResourceGuard(Engine, InstallationDirectory);
    Engine.setUrlInterceptor(pGuard);
    Engine.setNetworkAccessManagerFactory(pGuard);
    return *pGuard;
}

bool TQmlResourceGuard::allows(const QUrl& Url) const
{
    if (Url.isEmpty())
    {
        return true;
    }
    const QString Scheme = Url.scheme().toLower();
    if (Scheme == QLatin1String("qrc") || Scheme == QLatin1String("image") || Scheme == QLatin1String("data"))
    {
        return true;
    }
    if (Scheme == QLatin1String("http") || Scheme == QLatin1String("https"))
    {
        const QString Path = QDir::cleanPath(Url.path());
        QMutexLocker Lock(&m_RemoteFoldersMutex);
        return std::any_of(m_RemoteFolders.cbegin(), m_RemoteFolders.cend(),
                           [&](const QUrl& Folder)
                           {
                               return Folder.scheme() == Scheme && Folder.host() == Url.host().toLower()
                                      && Folder.port(Scheme == QLatin1String("https") ? 443 : 80)
                                             == Url.port(Scheme == QLatin1String("https") ? 443 : 80)
                                      && Path.startsWith(Folder.path());
                           });
    }
    if (Scheme != QLatin1String("file") || !Url.host().isEmpty())
    {
        return false;
    }
    const QString Path = QDir::cleanPath(Url.toLocalFile());
    return std::any_of(m_FileRoots.cbegin(), m_FileRoots.cend(),
                       [&Path](const QString& Root) { return Path.startsWith(Root); });
}

bool TQmlResourceGuard::allowRemoteFolder(QQmlEngine& Engine, const QUrl& Folder)
{
    auto* pGuard = dynamic_cast<TQmlResourceGuard*>(Engine.urlInterceptor());
    const QString Scheme = Folder.scheme().toLower();
    if (pGuard == nullptr || (Scheme != QLatin1String("http") && Scheme != QLatin1String("https"))
        || Folder.host().isEmpty())
    {
        return false;
    }
    QUrl Stored;
    Stored.setScheme(Scheme);
    Stored.setHost(Folder.host().toLower());
    Stored.setPort(Folder.port());
    // A folder ends with "/", so that a sibling sharing its name's beginning stays outside.
    QString Path = QDir::cleanPath(Folder.path().isEmpty() ? QStringLiteral("/") : Folder.path());
    if (!Path.endsWith(QLatin1Char('/')))
    {
        Path += QLatin1Char('/');
    }
    Stored.setPath(Path);
    QMutexLocker Lock(&pGuard->m_RemoteFoldersMutex);
    if (!pGuard->m_RemoteFolders.contains(Stored))
    {
        pGuard->m_RemoteFolders.append(Stored);
    }
    return true;
}

QUrl TQmlResourceGuard::intercept(const QUrl& Url, DataType Type)
{
    // Components, scripts and module descriptions come from the program and Qt; what QML names by a
    // URL value (an image, a loader's source) may come from outside.
    if (Type != UrlString || allows(Url))
    {
        return Url;
    }
    logRefusal(Url);
    return QUrl();
}

QNetworkAccessManager* TQmlResourceGuard::create(QObject* pParent)
{
    return new TGuardedNetworkAccessManager(*this, pParent);
}

} // namespace norva::qmlcomponents

#include "moc_qmlresourceguard.cpp"
