#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "gamewindow/optionsmenu/optionsmenupages.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QString>

#include <memory>

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::minimap
{
class TMinimapDiskIO;
class TMinimapTileStorage;
} // namespace norva::minimap

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace systemsurvey
{
class TSlidingFPSCounter;
}

namespace norva::gamewindow
{

class IOptionsMenuFileDialogs;
class TAboutDialogController;

// The options menu: one object per option page, loaded from the client options when the menu
// opens and applied back on Apply or OK; the pages' resets to the built-in defaults; the export
// and import of configuration archives and the imports of an older client's files; the frame
// rate; and the help functions. One controller lives as long as the game client; sessions come and
// go underneath it.
class TOptionsMenuDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAdvancedOptions READ getShowAdvancedOptions NOTIFY showAdvancedOptionsChanged)
    Q_PROPERTY(bool isInGame READ isInGame NOTIFY gameSessionChanged)
    Q_PROPERTY(EDialogCategories dialogCategory READ getDialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(QString currentFrameRate READ getCurrentFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(QObject* actionBarsOptions READ actionBarsOptions CONSTANT)
    Q_PROPERTY(QObject* buttonBarOptions READ buttonBarOptions CONSTANT)
    Q_PROPERTY(QObject* consoleOptions READ consoleOptions CONSTANT)
    Q_PROPERTY(QObject* interfaceOptions READ interfaceOptions CONSTANT)
    Q_PROPERTY(QObject* gameWindowOptions READ gameWindowOptions CONSTANT)
    Q_PROPERTY(QObject* hudOptions READ hudOptions CONSTANT)
    Q_PROPERTY(QObject* miscOptions READ miscOptions CONSTANT)
    Q_PROPERTY(QObject* gameplayOptions READ gameplayOptions CONSTANT)
    Q_PROPERTY(QObject* graphicsOptions READ graphicsOptions CONSTANT)
    Q_PROPERTY(QObject* effectsOptions READ effectsOptions CONSTANT)
    Q_PROPERTY(QObject* hotkeyOptions READ hotkeyOptions CONSTANT)
    Q_PROPERTY(QObject* controlsOptions READ controlsOptions CONSTANT)
    Q_PROPERTY(QObject* screenshotsOptions READ screenshotsOptions CONSTANT)
    Q_PROPERTY(QObject* tournamentOptions READ tournamentOptions CONSTANT)

public:
    enum EDialogCategories
    {
        NoCategoryInitialState = 0,
        Basic = 1,
        Controls = 2,
        DefaultHotkeys = 3,
        ActionButtonsHotkeys = 4,
        CustomHotkeys = 5,
        Interface = 6,
        HUD = 7,
        Console = 8,
        GameWindow = 9,
        ActionBars = 10,
        Graphics = 11,
        Effects = 12,
        Misc = 13,
        Gameplay = 14,
        Help = 15,
        Screenshots = 16,
        Tournament = 17,
        ButtonBar = 18,
    };
    Q_ENUM(EDialogCategories)

    static constexpr const char* QmlUrl = "qrc:/qml/OptionsMenuDialog.qml";

    TOptionsMenuDialogController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                 std::shared_ptr<systemsurvey::TSlidingFPSCounter> pFrameRateCounter,
                                 std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<norva::minimap::TMinimapDiskIO> pMinimapDiskIO,
                                 std::shared_ptr<norva::minimap::TMinimapTileStorage> pMinimapTileStorage,
                                 TOptionsMenuPages Pages, std::unique_ptr<IOptionsMenuFileDialogs> pFileDialogs,
                                 QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TOptionsMenuDialogController() override;

    // Replaces the desktop's file dialogs and file browser.
    void setFileDialogs(std::unique_ptr<IOptionsMenuFileDialogs> pFileDialogs);
    // Closes the menu and follows the new session (or none).
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    // Takes the frame-rate counter's current value; a change is announced.
    void updateFrameRate();

    void close() override;
    void createQml() override;

    bool getShowAdvancedOptions() const;
    bool isInGame() const { return m_pGameSession != nullptr; }
    EDialogCategories getDialogCategory() const { return m_DialogCategory; }
    QString getCurrentFrameRate() const;

    QObject* actionBarsOptions() const { return m_Pages.get(TOptionsMenuPages::ActionBars); }
    QObject* buttonBarOptions() const { return m_Pages.get(TOptionsMenuPages::ButtonBar); }
    QObject* consoleOptions() const { return m_Pages.get(TOptionsMenuPages::Console); }
    QObject* interfaceOptions() const { return m_Pages.get(TOptionsMenuPages::Interface); }
    QObject* gameWindowOptions() const { return m_Pages.get(TOptionsMenuPages::GameWindow); }
    QObject* hudOptions() const { return m_Pages.get(TOptionsMenuPages::Hud); }
    QObject* miscOptions() const { return m_Pages.get(TOptionsMenuPages::Misc); }
    QObject* gameplayOptions() const { return m_Pages.get(TOptionsMenuPages::Gameplay); }
    QObject* graphicsOptions() const { return m_Pages.get(TOptionsMenuPages::Graphics); }
    QObject* effectsOptions() const { return m_Pages.get(TOptionsMenuPages::Effects); }
    QObject* hotkeyOptions() const { return m_Pages.get(TOptionsMenuPages::Hotkeys); }
    QObject* controlsOptions() const { return m_Pages.get(TOptionsMenuPages::Controls); }
    QObject* screenshotsOptions() const { return m_Pages.get(TOptionsMenuPages::Screenshots); }
    QObject* tournamentOptions() const { return m_Pages.get(TOptionsMenuPages::Tournament); }

    // The menu's buttons for archives: the player picks the file, then the export or import runs
    // as if QML had passed its URL; a cancelled choice does nothing.
    Q_INVOKABLE void chooseFileAndExportAllOptions();
    Q_INVOKABLE void chooseFileAndImportAllOptions();
    Q_INVOKABLE void chooseFileAndExportMinimap();

    // The message dialogs and the about dialog, for their owners' wiring and for tests.
    norva::contracts::TMessageDialogController& getRuleViolationDialog() const { return *m_pRuleViolationDialog; }
    norva::contracts::TMessageDialogController& getGraphicsRestartDialog() const { return *m_pGraphicsRestartDialog; }
    norva::contracts::TMessageDialogController& getRotationKeyWarningDialog() const { return *m_pRotationKeyWarningDialog; }
    norva::contracts::TMessageDialogController& getResetPageDialog() const { return *m_pResetPageDialog; }
    norva::contracts::TMessageDialogController& getResetAllDialog() const { return *m_pResetAllDialog; }
    norva::contracts::TMessageDialogController& getResultDialog() const { return *m_pResultDialog; }
    norva::contracts::TMessageDialogController& getImportConfirmationDialog() const { return *m_pImportConfirmationDialog; }
    TAboutDialogController& getAboutDialog() const { return *m_pAboutDialog; }

signals:
    void showAdvancedOptionsChanged();
    void gameSessionChanged();
    void dialogCategoryChanged();
    void frameRateChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void standAloneClientConfigImportRequest(QString ConfigFile);
    void standAloneClientMinimapImportRequest(QString AutomapDirectory);
    void flashClientMinimapImportRequest(QString MinimapExportFile);

public slots:
    void setDialogCategory(norva::gamewindow::TOptionsMenuDialogController::EDialogCategories Category);
    void setShowAdvancedOptions(bool Show);
    void requestResetCurrentPageToDefault();
    void requestResetAllOptionsToDefault();
    void cancelButtonClicked();
    void applyButtonClicked();
    void okButtonClicked();
    void activateLensehelp();
    void openHelpChannel();
    void showRuleViolationsText();
    void showAboutDialog();
    void openManuelUrl();
    void openFaqUrl();
    void showCompendium();
    void showImportStandaloneConfigDialog();
    void showImportStandaloneMinimapDialog();
    void showImportFlashMinimapDialog();
    void requestExportAllOptions(QString OutputFilename);
    void requestImportAllOptions(QString InputFilename);
    void requestExportMinimap(QString OutputFilename);
    void openScreenshotDirectory();
    void resetCurrentPageToDefault();
    void resetAllOptionsToDefault();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void processAndPublishGameActions(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onControlOptionsChanged();
    void importPendingOptionsArchive();

private:
    using EPage = TOptionsMenuPages::EPage;

    void loadAllPages();
    void loadPage(EPage Page, const norva::config::TClientOptions& Options) const;
    void resetBasicCategory();
    // The built-in defaults, made on first use.
    const norva::config::TClientOptions& defaultOptions();
    void showResult(const QString& Caption, const QString& Text);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> m_pFrameRateCounter;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<norva::minimap::TMinimapDiskIO> m_pMinimapDiskIO;
    std::shared_ptr<norva::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::unique_ptr<IOptionsMenuFileDialogs> m_pFileDialogs;
    // Children of this controller: their QML goes with them.
    norva::contracts::TMessageDialogController* m_pRuleViolationDialog = nullptr;
    norva::contracts::TMessageDialogController* m_pGraphicsRestartDialog = nullptr;
    norva::contracts::TMessageDialogController* m_pRotationKeyWarningDialog = nullptr;
    norva::contracts::TMessageDialogController* m_pResetPageDialog = nullptr;
    norva::contracts::TMessageDialogController* m_pResetAllDialog = nullptr;
    norva::contracts::TMessageDialogController* m_pResultDialog = nullptr;
    norva::contracts::TMessageDialogController* m_pImportConfirmationDialog = nullptr;
    TAboutDialogController* m_pAboutDialog = nullptr;
    TOptionsMenuPages m_Pages;
    std::unique_ptr<norva::config::TClientOptions> m_pDefaultOptions;
    EDialogCategories m_DialogCategory = NoCategoryInitialState;
    double m_LastFrameRate = 0.0;
    bool m_HiddenForTargetSelection = false;
    QString m_PendingImportFile;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
};

} // namespace norva::gamewindow
