#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "exaltation/types/exaltationresultinfo.h"
#include "game/sessioninterface/sessionparts.h"
#include "qmlcomponents/norvaenumsqmltype.h"

#include <memory>

namespace norva::exaltation
{
class TExaltationStorage;
}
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

// The outcome of one fusion or transfer: the object put in, the object that came out, whether a
// fusion succeeded and the bonus the server granted. The QML reads the values once, when it is
// created, so a new result recreates it.
class TExaltationResultDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool smoothTextureFiltering READ getSmoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool isFusion READ isFusion CONSTANT)
    Q_PROPERTY(bool wasSuccessful READ wasSuccessful CONSTANT)
    Q_PROPERTY(ushort inputObjectTypeId READ getInputObjectTypeId CONSTANT)
    Q_PROPERTY(uchar inputObjectUpgradeTier READ getInputObjectUpgradeTier CONSTANT)
    Q_PROPERTY(ushort resultObjectTypeId READ getResultObjectTypeId CONSTANT)
    Q_PROPERTY(uchar resultObjectUpgradeTier READ getResultObjectUpgradeTier CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::EFusionBonusEffect fusionBonus READ getFusionBonus CONSTANT)
    Q_PROPERTY(uchar dustCost READ getDustCost CONSTANT)
    Q_PROPERTY(uchar coreCount READ getCoreCount CONSTANT)
    Q_PROPERTY(qulonglong goldCost READ getGoldCost CONSTANT)
    Q_PROPERTY(ushort bonusObjectTypeId READ getBonusObjectTypeId CONSTANT)
    Q_PROPERTY(uchar bonusObjectUpgradeTier READ getBonusObjectUpgradeTier CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/ExaltationResultDialog.qml";

    TExaltationResultDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                      std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                      QObject* pParent = nullptr);
    ~TExaltationResultDialogController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void createQml() override;
    // Forgets the shown result: every field 0 or false.
    void clearResultInfo();

    bool getSmoothTextureFiltering() const;
    // Whether the client's option antialiasingMode asks for smooth texture filtering.
    static bool isSmoothTextureFilteringSet(const norva::config::TClientOptions* pClientOptions);
    bool isFusion() const { return m_ResultInfo.isFusion; }
    bool wasSuccessful() const { return m_ResultInfo.wasSuccessful; }
    ushort getInputObjectTypeId() const { return m_ResultInfo.inputObjectTypeId; }
    uchar getInputObjectUpgradeTier() const { return m_ResultInfo.inputObjectUpgradeTier; }
    ushort getResultObjectTypeId() const { return m_ResultInfo.resultObjectTypeId; }
    uchar getResultObjectUpgradeTier() const { return m_ResultInfo.resultObjectUpgradeTier; }
    norva::qmlcomponents::TNorvaEnumsQmlType::EFusionBonusEffect getFusionBonus() const;
    // The dust of a fusion; 255 without a session.
    uchar getDustCost() const;
    uchar getCoreCount() const { return static_cast<uchar>(m_ResultInfo.coreCount); }
    // The gold of a fusion of the input object (also shown for transfers); 0 without a session or
    // when the input object has no upgrade classification.
    qulonglong getGoldCost() const;
    ushort getBonusObjectTypeId() const { return m_ResultInfo.bonusObjectTypeId; }
    uchar getBonusObjectUpgradeTier() const { return m_ResultInfo.bonusObjectUpgradeTier; }

public slots:
    void requestClose();
    void showDialog(norva::exaltation::TExaltationResultInfo ResultInfo);

private:
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::exaltation::TExaltationStorage>;
    TSessionParts m_SessionParts;
    norva::exaltation::TExaltationResultInfo m_ResultInfo;
};

} // namespace norva::exaltation
