#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/actions/igameaction.h"

#include <memory>

namespace norva::contracts
{
class IDialogTabPage;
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

namespace norva::exaltation
{

class TExaltationForgeConversionPageController;
class TExaltationForgeFusionPageController;
class TExaltationForgeHistoryPageController;
class TExaltationForgeTransferPageController;
class TExaltationResultDialogController;

// The exaltation forge: the fusion, transfer, conversion and history tabs, the result dialog and
// the box with the server's forge error texts. Opened by the player it is read-only and starts on
// the history; opened by the server (after its dialog refresh) it starts on the fusion tab. One
// controller lives as long as the game window and takes each session.
class TExaltationForgeDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ getDialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* fusionController READ getFusionController CONSTANT)
    Q_PROPERTY(QObject* transferController READ getTransferController CONSTANT)
    Q_PROPERTY(QObject* conversionController READ getConversionController CONSTANT)
    Q_PROPERTY(QObject* historyController READ getHistoryController CONSTANT)
    Q_PROPERTY(bool readOnlyMode READ isReadOnlyMode CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ getSmoothTextureFiltering CONSTANT)

public:
    enum EDialogTab
    {
        NoTabInitialState = 0,
        Fusion = 1,
        Transfer = 2,
        Conversion = 3,
        History = 4,
    };
    Q_ENUM(EDialogTab)

    static constexpr const char* QmlUrl = "qrc:/qml/ExaltationForgeDialog.qml";

    TExaltationForgeDialogController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                     QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TExaltationForgeDialogController() override;

    // Closes the dialog and hands the session to the pages and the result dialog.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    void close() override;
    void createQml() override;

    EDialogTab getDialogTab() const { return m_DialogTab; }
    QObject* getFusionController() const;
    QObject* getTransferController() const;
    QObject* getConversionController() const;
    QObject* getHistoryController() const;
    bool isReadOnlyMode() const { return m_ReadOnlyMode; }
    bool getSmoothTextureFiltering() const;

    TExaltationForgeFusionPageController* getFusionPage() const { return m_pFusionPage; }
    TExaltationForgeTransferPageController* getTransferPage() const { return m_pTransferPage; }
    TExaltationForgeConversionPageController* getConversionPage() const { return m_pConversionPage; }
    TExaltationForgeHistoryPageController* getHistoryPage() const { return m_pHistoryPage; }
    TExaltationResultDialogController* getResultDialog() const { return m_pResultDialog; }
    norva::contracts::TMessageDialogController* getMessageDialog() const { return m_pMessageDialog; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void dialogTabChanged();

public slots:
    void requestClose();
    void requestTabSwitch(norva::exaltation::TExaltationForgeDialogController::EDialogTab NewTab);
    void showDialog(bool ReadOnly);
    void closeDialog();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    norva::contracts::IDialogTabPage* pageOfTab(EDialogTab Tab) const;
    void switchToTab(EDialogTab NewTab);
    // Creates the QML when missing and shows it; false when the QML could not be made.
    bool openQml();

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    TExaltationForgeFusionPageController* m_pFusionPage;
    TExaltationForgeTransferPageController* m_pTransferPage;
    TExaltationForgeConversionPageController* m_pConversionPage;
    TExaltationForgeHistoryPageController* m_pHistoryPage;
    TExaltationResultDialogController* m_pResultDialog;
    norva::contracts::TMessageDialogController* m_pMessageDialog;
    EDialogTab m_DialogTab = NoTabInitialState;
    bool m_ReadOnlyMode = true;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
};

} // namespace norva::exaltation
