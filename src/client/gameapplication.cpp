#include "client/gameapplication.h"

#include "qmlcomponents/qmlresourceguard.h"

#include "client/clientwindowgeometry.h"
#include "client/errormessagedialog.h"
#include "client/externalresources.h"
#include "client/gameclient.h"
#include "client/logging.h"
#include "client/preventcloseeventfilter.h"
#include "client/quitsignalbridge.h"
#include "client/registration/qmltyperegistration.h"
#include "client/rendererselection.h"
#include "client/renderersupportprobe.h"
#include "client/runningclientmarker.h"
#include "client/translationholder.h"
#include "config/clientoptions.h"
#include "config/norvaconfig.h"
#include "qmlcomponents/qmlresourceguard.h"
#include "renderer/softwarescenegraph.h"
#include "shared/crashhandler.h"
#include "shared/downloadpool.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/qnetworkaccessmanagerwrapper.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <google/protobuf/stubs/common.h>

#include <stdexcept>

namespace norva::client
{

namespace
{

QString componentErrors(const QQmlComponent& Component)
{
    QStringList Errors;
    for (const QQmlError& Error : Component.errors())
    {
        Errors.append(Error.toString());
    }
    return Errors.join(QLatin1Char('\n'));
}

} // namespace

TGameApplication::TGameApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    auto FileSystemHelper = std::make_shared<::shared::TFileSystemHelper>();
    m_pFileSystemHelper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        norva::shared::getInstallationBaseDirectory(), FileSystemHelper);
    m_pConfig = std::make_shared<norva::config::TNorvaConfig>(m_pFileSystemHelper);
    m_pTranslationHolder = std::make_unique<TTranslationHolder>(m_pFileSystemHelper);

    const uint32_t MaxConcurrentDownloads =
        m_pConfig->getUIntValueAtLeast(QStringLiteral("NETWORK"), QStringLiteral("maxConcurrentDownloads"), 5, 1);
    m_pDownloadPool = std::make_shared<::shared::TDownloadPool>(
        static_cast<int>(MaxConcurrentDownloads),
        std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));

    m_pCloseFilter = new TPreventCloseEventFilter(this);

    m_pRunningClientMarker = std::make_unique<TRunningClientMarker>();

    const QString GpuBlacklistPath =
        m_pFileSystemHelper->getConfigurationFilePath(QString::fromLatin1(norva::shared::filenames::GpuBlacklist));

    setApplicationName(QStringLiteral("Norva"));
    setOrganizationName(QStringLiteral("Norva Games"));
    setOrganizationDomain(QStringLiteral("norva.example"));

    setUpLogging(QDir(m_pFileSystemHelper->getLogDirectory())
                     .filePath(QString::fromLatin1(norva::shared::filenames::ClientLog)));
    // Every message also goes to the crash handler, which keeps the last minute for a crash report.
    setLogMessageObserver([](QtMsgType, const QString& Message)
                          { ::shared::TCrashHandler::addLogMessageToInstance(Message); });

    m_pClientOptions = std::make_shared<norva::config::TClientOptions>(m_pFileSystemHelper);

    m_ClientWindowChangedTimer.setSingleShot(true);
    m_ClientWindowChangedTimer.setInterval(50);
    connect(&m_ClientWindowChangedTimer, &QTimer::timeout, this, &TGameApplication::onDelayedCliendWindowChanged);
    connect(this, &QCoreApplication::aboutToQuit, this, &TGameApplication::onAboutToQuit);
    connect(m_pCloseFilter, &TPreventCloseEventFilter::preventedClose, this, &TGameApplication::onCloseRequested);
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::failedToSaveClientOptions, this,
            &TGameApplication::showErrorAsPopupAndCriticalLog);

    // Written back at once, so a first start leaves a complete options file and a file from an
    // older version is stored in the current layout.
    m_pClientOptions->save();

    // Without its pictures the interface cannot be drawn: a missing resource ends the start, before
    // any OpenGL context or the QML engine exists (a constructor that throws leaves its members'
    // objects to no one).
    registerExternalResources({QStringLiteral("graphics")});

    qputenv("QT_OPENGL_BUGLIST", GpuBlacklistPath.toLocal8Bit());
    // Before the QML engine and the first window: how Qt Quick draws.
    setUpRendererAndSceneGraph(*m_pClientOptions, *m_pConfig, TRendererSupportProbe());

    m_pQmlEngine = new QQmlEngine();
    // Nothing QML shows may fetch from outside the installation: a server text shown as markup
    // names no remote image that loads.
    norva::qmlcomponents::TQmlResourceGuard::install(*m_pQmlEngine, norva::shared::getInstallationBaseDirectory());

    QCommandLineParser Parser;
    const QCommandLineOption PackageIsUpToDate(QStringLiteral("package-is-up-to-date"));
    Parser.addOption(PackageIsUpToDate);
    // A recorded session (a file path or URL) that the client replays as soon as its game window
    // stands, as a session-dump start action would.
    const QCommandLineOption Sessiondump(QStringLiteral("sessiondump"), QString(), QStringLiteral("url"));
    Parser.addOption(Sessiondump);
    Parser.parse(QCoreApplication::arguments());
    m_PackageIsUpToDate = Parser.isSet(PackageIsUpToDate);
    if (Parser.isSet(Sessiondump))
    {
        m_StartupSessiondumpUrl =
            QUrl::fromUserInput(Parser.value(Sessiondump), QDir::currentPath(), QUrl::AssumeLocalFile);
    }

    ::shared::TCrashHandler::getInstance().initializeCrashHandler(
        m_pFileSystemHelper->getCrashdumpDirectory().absolutePath(), static_cast<int>(getQtRendererInUse()));
    ::shared::TCrashHandler::getInstance().setPassCrashToSystem(false);

    // A quit request from the desktop session or a terminal takes the same road as closing the
    // window.
    m_pQuitSignalBridge = new TQuitSignalBridge(this);
    // A termination signal has nobody to answer the exit question: the client closes at once.
    connect(m_pQuitSignalBridge, &TQuitSignalBridge::quitRequested, this,
            [this]
            {
                if (m_pGameClient != nullptr)
                {
                    m_pGameClient->closeClient();
                    return;
                }
                onClientPluginReadyToClose();
            });

    // The program's classes that QML names as types, known before the first QML file loads.
    norva::client::registerQmlTypes();
}

TGameApplication::~TGameApplication()
{
    // Objects whose deletion was deferred by the game client's own deletion (the asset loader
    // with its worker threads) go now, while the application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    try
    {
        m_pClientOptions->save();
    }
    catch (...)
    {
        qWarning() << "Failed to save client options to disk!";
    }
    google::protobuf::ShutdownProtobufLibrary();
    m_pRunningClientMarker.reset();
}

void TGameApplication::start()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_pTranslationHolder->loadTranslation();

    QQmlComponent Component(m_pQmlEngine, this);
    const QUrl MainWindowUrl(QStringLiteral("qrc:/qml/clientwindow.qml"));
    Component.loadUrl(MainWindowUrl);
    if (Component.isError())
    {
        qCritical().noquote() << "Component creation error for " + MainWindowUrl.toString() + "\n" +
                                     componentErrors(Component);
        throw std::runtime_error(Component.errorString().toStdString());
    }
    if (!Component.isReady())
    {
        qCritical().noquote() << "Qml Component is not ready" << Component.status() << componentErrors(Component);
        return;
    }
    QObject* Root = Component.create();
    m_pMainWindow = qobject_cast<QQuickWindow*>(Root);
    if (m_pMainWindow == nullptr)
    {
        qCritical().noquote() << "Component creation error: " + componentErrors(Component);
        delete Root;
        return;
    }
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("clientRootQmlObject"),
                                                    m_pMainWindow->contentItem());
    m_pMainWindow->setColor(QColor(QStringLiteral("#041020")));
    logSceneGraphOnInitialisation(m_pMainWindow);
    // The main window is the only window: its scene graph ends with it.
    norva::renderer::freeImageTexturesWithTheSceneGraph(m_pMainWindow);
    setUpMainWindow();
}

void TGameApplication::setUpMainWindow()
{
    applyClientWindowOptions();
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::clientWindowOptionsChanged, this,
            &TGameApplication::applyClientWindowOptions);
    for (auto Signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
    {
        connect(m_pMainWindow, Signal, this, &TGameApplication::startClientWindowChangedReactionTimer);
    }
    connect(m_pMainWindow, &QWindow::screenChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(m_pMainWindow, &QWindow::windowStateChanged, this,
            &TGameApplication::startClientWindowChangedReactionTimer);
    if (m_pMainWindow->screen() != nullptr)
    {
        connect(m_pMainWindow->screen(), &QScreen::virtualGeometryChanged, this,
                &TGameApplication::startClientWindowChangedReactionTimer);
    }
    m_pPlaceholderItem = m_pMainWindow->findChild<QQuickItem*>(QStringLiteral("placeholder"));
    m_pMainWindow->installEventFilter(m_pCloseFilter);
    // Texts that arrive while the window is hidden wait until it is visible again.
    connect(m_pMainWindow, &QWindow::visibleChanged, this,
            [this](bool Visible)
            {
                if (Visible)
                {
                    showPendingErrors();
                }
            });

    m_pMainWindow->show();
    qInfo().noquote() << "Main window shown on"
                      << (m_pMainWindow->screen() ? m_pMainWindow->screen()->name() : QString());
    createGameClient();
}

void TGameApplication::createGameClient()
{
    m_pGameClient = new TGameClient(m_pQmlEngine, m_pPlaceholderItem, m_pFileSystemHelper, m_pClientOptions, m_pConfig,
                                    m_pDownloadPool);
    connect(m_pGameClient, &TGameClient::showErrorAsPopupAndCriticalLog, this,
            &TGameApplication::showErrorAsPopupAndCriticalLog);
    connect(m_pGameClient, &TGameClient::clientReadyToClose, this, &TGameApplication::onClientPluginReadyToClose);
    connect(m_pGameClient, &TGameClient::numberOfSidebarsChanged, this, &TGameApplication::onNumberOfSidebarsChanged);
    connect(m_pGameClient, &TGameClient::newLeftAndRightStatusActionBarWidth, this,
            &TGameApplication::onLeftAndRightStatusActionBarWidthChanged);
    m_pGameClient->setPackageIsUpToDate(m_PackageIsUpToDate);
    m_pGameClient->setStartupSessiondumpUrl(m_StartupSessiondumpUrl);
    m_pMainWindow->raise();
    m_pMainWindow->requestActivate();
    m_pGameClient->start();
    showPendingErrors();
}

void TGameApplication::showPendingErrors()
{
    const QList<QString> Pending = m_PendingErrors;
    m_PendingErrors.clear();
    for (const QString& Error : Pending)
    {
        showErrorAsPopupAndCriticalLog(Error);
    }
}

void TGameApplication::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    qCritical().noquote() << ErrorMessage;
    if (m_pMainWindow != nullptr && m_pMainWindow->isVisible())
    {
        if (showErrorMessageDialog(m_pQmlEngine, m_pMainWindow->contentItem(), this, ErrorMessage) != nullptr)
        {
            qInfo() << "Error shown in a message dialog";
        }
        return;
    }
    // Until a message dialog can show it, the text waits so that none is lost.
    m_PendingErrors.append(ErrorMessage);
}

void TGameApplication::onCloseRequested()
{
    // The game client decides: it may ask the player first. Without one the program ends at once.
    if (m_pGameClient != nullptr)
    {
        m_pGameClient->onExitClientRequested();
        return;
    }
    onClientPluginReadyToClose();
}

void TGameApplication::onRequestClose()
{
    onCloseRequested();
}

void TGameApplication::onClientPluginReadyToClose()
{
    m_pCloseFilter->setEnabled(false);
    if (m_pMainWindow != nullptr)
    {
        // The last line of the client's log: after it the log's handler is taken away.
        qInfo() << "The client ends";
        resetLogging();
        m_pMainWindow->removeEventFilter(m_pCloseFilter);
        onDelayedCliendWindowChanged();
        m_pMainWindow->close();
    }
    // Posted, so that a close decided during start, before the event loop runs, still ends the
    // program once the loop starts (a direct quit would be lost then).
    QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TGameApplication::onAboutToQuit()
{
    if (m_pGameClient != nullptr)
    {
        m_pGameClient->deleteLater();
        m_pGameClient = nullptr;
    }
    if (m_pMainWindow != nullptr)
    {
        m_pMainWindow->deleteLater();
        m_pMainWindow = nullptr;
    }
    if (m_pQmlEngine != nullptr)
    {
        m_pQmlEngine->deleteLater();
    }
}

void TGameApplication::startClientWindowChangedReactionTimer()
{
    m_ClientWindowChangedTimer.start();
}

void TGameApplication::applyClientWindowOptions()
{
    if (m_pMainWindow == nullptr)
    {
        return;
    }
    const norva::config::TClientWindowOptions Options = m_pClientOptions->getClientWindowOptions();
    const int MapWindowHeight = m_pClientOptions->getIntOption(norva::config::EClientOption::mapWindowHeight);

    if (m_pMainWindow->screen() != nullptr)
    {
        for (QScreen* Screen : m_pMainWindow->screen()->virtualSiblings())
        {
            if (Screen->name() == Options.screenName)
            {
                m_pMainWindow->setScreen(Screen);
                break;
            }
        }
    }
    // The columns hold their widgets through the passing sizes of the restore.
    if (m_pGameClient != nullptr)
    {
        m_pGameClient->setSidebarsTriggerCheckBoundsEnabled(false);
    }
    m_pMainWindow->setWindowState(Qt::WindowNoState);
    const QRect Available =
        m_pMainWindow->screen() != nullptr ? m_pMainWindow->screen()->availableVirtualGeometry() : QRect();
    QRect Geometry = geometryToRestore(Options.geometry, Available).value_or(m_pMainWindow->geometry());
    if (m_pMainWindow->screen() != nullptr)
    {
        Geometry = fittedGeometry(Geometry, m_pMainWindow->minimumSize(), m_pMainWindow->screen()->availableGeometry());
    }
    if (Geometry != m_pMainWindow->geometry())
    {
        m_pMainWindow->setGeometry(Geometry);
    }
    if (Options.isMaximized)
    {
        m_pMainWindow->setWindowState(Qt::WindowMaximized);
    }
    if (Options.isBorderless)
    {
        m_pMainWindow->setWindowState(Qt::WindowFullScreen);
        if (m_pGameClient != nullptr)
        {
            m_pGameClient->onFullscreenModeEntered();
        }
    }
    if (m_pGameClient != nullptr)
    {
        m_pGameClient->setSidebarsTriggerCheckBoundsEnabled(true);
    }

    // Every listener of the map window's height reacts once the window has its size.
    const std::weak_ptr<norva::config::TClientOptions> WeakOptions = m_pClientOptions;
    QTimer::singleShot(0, this,
                       [WeakOptions, MapWindowHeight]()
                       {
                           if (const auto Options = WeakOptions.lock())
                           {
                               Options->setIntOption(norva::config::EClientOption::mapWindowHeight,
                                                     MapWindowHeight - 1);
                               Options->setIntOption(norva::config::EClientOption::mapWindowHeight, MapWindowHeight);
                           }
                       });
}

void TGameApplication::onDelayedCliendWindowChanged()
{
    if (m_pMainWindow == nullptr)
    {
        return;
    }
    const QString ScreenName = m_pMainWindow->screen() != nullptr ? m_pMainWindow->screen()->name() : QString();
    // The window comes back as it was closed, also when a small screen had fitted it.
    const auto Options = windowOptionsToSave(m_pClientOptions->getClientWindowOptions(),
                                             m_pMainWindow->windowStates(), m_pMainWindow->geometry(), ScreenName);
    if (!Options)
    {
        return;
    }
    disconnect(m_pClientOptions.get(), &norva::config::TClientOptions::clientWindowOptionsChanged, this,
               &TGameApplication::applyClientWindowOptions);
    m_pClientOptions->setClientWindowOptions(*Options);
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::clientWindowOptionsChanged, this,
            &TGameApplication::applyClientWindowOptions);
}

void TGameApplication::onNumberOfSidebarsChanged(size_t NewNumber)
{
    if (m_pMainWindow != nullptr)
    {
        m_pMainWindow->setProperty("numberOfSidebars", QVariant::fromValue(static_cast<uint32_t>(NewNumber)));
    }
}

void TGameApplication::onLeftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    if (m_pMainWindow != nullptr)
    {
        m_pMainWindow->setProperty("leftAndRightStatusActionBarWidth", NewWidth);
    }
}

} // namespace norva::client

#include "moc_gameapplication.cpp"
