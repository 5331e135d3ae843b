#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <memory>

namespace norva::exaltation
{
class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// The conversion tab of the forge: dust into slivers, slivers into an exalted core, and raising
// the dust limit by one. The QML weighs the costs against the balances; the requests go straight
// to the session's forge protocol handler.
class TExaltationForgeConversionPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(int convertDustToSliversCost READ getConvertDustToSliversCost CONSTANT)
    Q_PROPERTY(int convertDustToSliversResult READ getConvertDustToSliversResult CONSTANT)
    Q_PROPERTY(int convertSliversToCoresCost READ getConvertSliversToCoresCost CONSTANT)
    Q_PROPERTY(int convertSliversToCoresResult READ getConvertSliversToCoresResult CONSTANT)
    Q_PROPERTY(int increaseDustLimitCost READ getIncreaseDustLimitCost NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(int increaseDustLimitResult READ getIncreaseDustLimitResult NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(bool maxDustLimitReached READ isMaxDustLimitReached NOTIFY increaseDustLimitValueChanged)

public:
    explicit TExaltationForgeConversionPageController(QObject* pParent = nullptr);
    ~TExaltationForgeConversionPageController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;

    int getConvertDustToSliversCost() const;
    int getConvertDustToSliversResult() const;
    int getConvertSliversToCoresCost() const;
    int getConvertSliversToCoresResult() const { return 1; }
    // The current limit minus the increase base; negative when the limit is below the base.
    int getIncreaseDustLimitCost() const;
    int getIncreaseDustLimitResult() const;
    bool isMaxDustLimitReached() const;

    Q_INVOKABLE void convertDust();
    Q_INVOKABLE void convertSlivers();
    Q_INVOKABLE void increaseDustLimit();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void increaseDustLimitValueChanged();

public slots:
    void showDialogTab() override {}
    void hideDialogTab() override {}

private:
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::exaltation::TExaltationStorage,
                                                     norva::exaltation::TExaltationProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::exaltation::TExaltationStorage> m_pStorage;
    std::shared_ptr<norva::exaltation::TExaltationProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace norva::exaltation
