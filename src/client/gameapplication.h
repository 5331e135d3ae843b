#pragma once

#include <QApplication>
#include <QList>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace norva::shared
{
class TNorvaFileSystemHelper;
}
namespace shared
{
class TDownloadPool;
}
namespace norva::config
{
class TClientOptions;
class TNorvaConfig;
} // namespace norva::config

namespace norva::client
{

class TGameClient;
class TPreventCloseEventFilter;
class TQuitSignalBridge;
class TRunningClientMarker;
class TTranslationHolder;

// The program's spine: owns the process-wide services, the QML engine and the main window, keeps
// the window's placement and runs the close path.
class TGameApplication : public QApplication
{
    Q_OBJECT

public:
    TGameApplication(int& argc, char** argv);
    ~TGameApplication() override;

    // Second start-up phase: locale, main window, game client.
    void start();

    QQuickWindow* getMainWindow() const { return m_pMainWindow; }
    TGameClient* getGameClient() const { return m_pGameClient; }
    QQuickItem* getPlaceholderItem() const { return m_pPlaceholderItem; }
    QQmlEngine* getQmlEngine() const { return m_pQmlEngine; }
    bool isPackageUpToDate() const { return m_PackageIsUpToDate; }
    const QList<QString>& getPendingErrors() const { return m_PendingErrors; }
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> getFileSystemHelper() const { return m_pFileSystemHelper; }
    std::shared_ptr<norva::config::TNorvaConfig> getConfig() const { return m_pConfig; }
    std::shared_ptr<norva::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<::shared::TDownloadPool> getDownloadPool() const { return m_pDownloadPool; }

public slots:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void onClientPluginReadyToClose();
    void onRequestClose();
    void onAboutToQuit();
    void startClientWindowChangedReactionTimer();
    void onDelayedCliendWindowChanged();
    void onNumberOfSidebarsChanged(size_t NewNumber);
    void onLeftAndRightStatusActionBarWidthChanged(int NewWidth);

private:
    void applyClientWindowOptions();
    void setUpMainWindow();
    void createGameClient();
    void onCloseRequested();
    void showPendingErrors();

    TGameClient* m_pGameClient = nullptr;
    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickWindow* m_pMainWindow = nullptr;
    QQuickItem* m_pPlaceholderItem = nullptr;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<norva::config::TNorvaConfig> m_pConfig;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    TPreventCloseEventFilter* m_pCloseFilter = nullptr;
    TQuitSignalBridge* m_pQuitSignalBridge = nullptr;
    bool m_PackageIsUpToDate = false;
    // A recorded session to replay once the game window stands ("sessiondump"); empty for none.
    QUrl m_StartupSessiondumpUrl;
    QList<QString> m_PendingErrors;
    QTimer m_ClientWindowChangedTimer;
    std::unique_ptr<TRunningClientMarker> m_pRunningClientMarker;
    std::unique_ptr<TTranslationHolder> m_pTranslationHolder;
};

} // namespace norva::client
