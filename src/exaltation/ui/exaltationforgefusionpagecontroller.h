#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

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

// The fusion tab of the forge: the player picks an object the server offers for fusion, then a
// second object of the same fusion group (the resource object), and asks for the fusion with or
// without the bought success chance and tier-loss protection.
class TExaltationForgeFusionPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(uchar dustCostForFusion READ getDustCostForFusion CONSTANT)
    Q_PROPERTY(uchar sucessChance READ getSuccessChance CONSTANT)
    Q_PROPERTY(uchar sucessChanceBonus READ getSuccessChanceBonus CONSTANT)
    Q_PROPERTY(uchar baseTierLoss READ getBaseTierLoss CONSTANT)
    Q_PROPERTY(uchar improvedTierLoss READ getImprovedTierLoss CONSTANT)
    Q_PROPERTY(QVariant fusionObjectsModel READ getFusionObjectsModel CONSTANT)
    Q_PROPERTY(QVariant resourceObjectsModel READ getResourceObjectsModel CONSTANT)
    Q_PROPERTY(qulonglong fusionGoldCost READ getFusionGoldCost NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort fusionObjectTypeId READ getFusionObjectTypeId NOTIFY fusionObjectChanged)
    Q_PROPERTY(uchar fusionObjectUpgradeTier READ getFusionObjectUpgradeTier NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort resourceObjectTypeId READ getResourceObjectTypeId NOTIFY resourceObjectChanged)
    Q_PROPERTY(ushort resourceObjectCount READ getResourceObjectCount NOTIFY resourceObjectChanged)

public:
    explicit TExaltationForgeFusionPageController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                                  QObject* pParent = nullptr);
    ~TExaltationForgeFusionPageController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;

    uchar getDustCostForFusion() const;
    uchar getSuccessChance() const;
    uchar getSuccessChanceBonus() const;
    uchar getBaseTierLoss() const;
    uchar getImprovedTierLoss() const;
    QVariant getFusionObjectsModel() const;
    QVariant getResourceObjectsModel() const;
    qulonglong getFusionGoldCost() const;
    ushort getFusionObjectTypeId() const { return m_FusionObjectTypeId; }
    uchar getFusionObjectUpgradeTier() const { return m_FusionObjectUpgradeTier; }
    ushort getResourceObjectTypeId() const { return m_ResourceObjectTypeId; }
    ushort getResourceObjectCount() const;

    TUpgradeableObjectModel* getFusionObjects() const { return m_pFusionObjects; }
    TUpgradeableObjectModel* getResourceObjects() const { return m_pResourceObjects; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void fusionObjectChanged();
    void resourceObjectChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void fusionObjectSelected(int TypeID, int UpgradeTier);
    void resourceObjectSelected(int TypeID);
    void requestFusion(bool SuccessChanceIncreased, bool TierLossImproved);
    void onFusionGroupsChanged();
    void setResourceModel();

private:
    void resetSelection();

    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::exaltation::TExaltationStorage>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::exaltation::TExaltationStorage> m_pStorage;
    std::shared_ptr<norva::container::TObjectCountStorage> m_pObjectCounts;
    TUpgradeableObjectModel* m_pFusionObjects;
    TUpgradeableObjectModel* m_pResourceObjects;
    std::uint16_t m_FusionObjectTypeId = 0;
    std::uint8_t m_FusionObjectUpgradeTier = 0;
    std::uint16_t m_ResourceObjectTypeId = 0;
};

} // namespace norva::exaltation
