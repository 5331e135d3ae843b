#include "exaltation/ui/exaltationresultdialogcontroller.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "config/clientoptions.h"
#include "exaltation/exaltationstorage.h"
#include "game/sessioninterface/igamesession.h"

#include <QDebug>
#include <QUrl>

#include <exception>

namespace norva::exaltation
{

namespace
{

constexpr int AntialiasingModeAntialiasing = 1;
constexpr uchar NoSessionDustCost = 255;

} // namespace

TExaltationResultDialogController::TExaltationResultDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TExaltationResultDialogController::~TExaltationResultDialogController() = default;

void TExaltationResultDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
}

void TExaltationResultDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TExaltationResultDialogController::clearResultInfo()
{
    m_ResultInfo = norva::exaltation::TExaltationResultInfo{};
}

bool TExaltationResultDialogController::getSmoothTextureFiltering() const
{
    return isSmoothTextureFilteringSet(m_pClientOptions.get());
}

bool TExaltationResultDialogController::isSmoothTextureFilteringSet(const norva::config::TClientOptions* pClientOptions)
{
    return pClientOptions &&
           pClientOptions->getIntOption(norva::config::EClientOption::antialiasingMode) == AntialiasingModeAntialiasing;
}

norva::qmlcomponents::TNorvaEnumsQmlType::EFusionBonusEffect TExaltationResultDialogController::getFusionBonus() const
{
    return static_cast<norva::qmlcomponents::TNorvaEnumsQmlType::EFusionBonusEffect>(m_ResultInfo.fusionBonus);
}

uchar TExaltationResultDialogController::getDustCost() const
{
    const auto pStorage = m_SessionParts.get<norva::exaltation::TExaltationStorage>();
    return pStorage ? pStorage->getFusionDustCost() : NoSessionDustCost;
}

qulonglong TExaltationResultDialogController::getGoldCost() const
{
    if (!m_pGameSession)
    {
        return 0;
    }
    const auto pStorage = m_SessionParts.get<norva::exaltation::TExaltationStorage>();
    const auto pAppearances = m_pGameSession->getAppearanceInstanceFactory();
    if (!pStorage || !pAppearances)
    {
        return 0;
    }
    std::uint8_t Classification = 0;
    try
    {
        Classification =
            pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, m_ResultInfo.inputObjectTypeId)
                .getUpgradeClassification()
                .value_or(0);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    return Classification == 0 ? 0 : pStorage->getFusionGoldCost(Classification, m_ResultInfo.inputObjectUpgradeTier);
}

void TExaltationResultDialogController::requestClose()
{
    close();
    clearResultInfo();
}

void TExaltationResultDialogController::showDialog(norva::exaltation::TExaltationResultInfo ResultInfo)
{
    close();
    m_ResultInfo = ResultInfo;
    try
    {
        createQml();
        show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The exaltation result dialog could not be shown:" << Error.what();
    }
}

} // namespace norva::exaltation

#include "moc_exaltationresultdialogcontroller.cpp"
