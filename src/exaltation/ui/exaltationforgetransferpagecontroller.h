#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace norva::config
{
class TClientOptions;
}
namespace norva::container
{
class TObjectCountStorage;
}
namespace norva::exaltation
{
class TExaltationStorage;
}

namespace norva::exaltation
{

class TUpgradeableObjectModel;

// The transfer tab of the forge: the player picks an object whose tier the server lets transfer,
// then an object of tier 0 of the same transfer group to receive it (one tier lower), and asks
// for the transfer.
class TExaltationForgeTransferPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(uchar dustCostForTransfer READ getDustCostForTransfer CONSTANT)
    Q_PROPERTY(QVariant sourceObjectsModel READ getSourceObjectsModel CONSTANT)
    Q_PROPERTY(QVariant targetObjectsModel READ getTargetObjectsModel CONSTANT)
    Q_PROPERTY(qulonglong transferGoldCost READ getTransferGoldCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort sourceObjectTypeId READ getSourceObjectTypeId NOTIFY sourceObjectChanged)
    Q_PROPERTY(uchar sourceObjectUpgradeTier READ getSourceObjectUpgradeTier NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort sourceObjectCount READ getSourceObjectCount NOTIFY sourceObjectChanged)
    Q_PROPERTY(QString sourceObjectName READ getSourceObjectName NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort targetObjectTypeId READ getTargetObjectTypeId NOTIFY targetObjectChanged)
    Q_PROPERTY(uchar targetObjectUpgradeTier READ getTargetObjectUpgradeTier NOTIFY targetObjectChanged)

public:
    explicit TExaltationForgeTransferPageController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                                    QObject* pParent = nullptr);
    ~TExaltationForgeTransferPageController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;

    uchar getDustCostForTransfer() const;
    QVariant getSourceObjectsModel() const;
    QVariant getTargetObjectsModel() const;
    qulonglong getTransferGoldCost() const;
    ushort getSourceObjectTypeId() const { return m_SourceObjectTypeId; }
    uchar getSourceObjectUpgradeTier() const { return m_SourceObjectUpgradeTier; }
    ushort getSourceObjectCount() const;
    QString getSourceObjectName() const;
    ushort getTargetObjectTypeId() const { return m_TargetObjectTypeId; }
    uchar getTargetObjectUpgradeTier() const { return m_TargetObjectUpgradeTier; }

    TUpgradeableObjectModel* getSourceObjects() const { return m_pSourceObjects; }
    TUpgradeableObjectModel* getTargetObjects() const { return m_pTargetObjects; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sourceObjectChanged();
    void targetObjectChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void sourceSelected(int TypeID, int UpgradeTier);
    void targetSelected(int TypeID);
    void requestTransfer();
    void onTransferGroupsChanged();

private:
    void resetSelection();

    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::exaltation::TExaltationStorage>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::exaltation::TExaltationStorage> m_pStorage;
    std::shared_ptr<norva::container::TObjectCountStorage> m_pSourceCounts;
    std::shared_ptr<norva::container::TObjectCountStorage> m_pTargetCounts;
    TUpgradeableObjectModel* m_pSourceObjects;
    TUpgradeableObjectModel* m_pTargetObjects;
    std::uint16_t m_SourceObjectTypeId = 0;
    std::uint8_t m_SourceObjectUpgradeTier = 0;
    std::uint16_t m_TargetObjectTypeId = 0;
    std::uint8_t m_TargetObjectUpgradeTier = 0;
};

} // namespace norva::exaltation
