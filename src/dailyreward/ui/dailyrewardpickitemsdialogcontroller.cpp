#include "dailyreward/ui/dailyrewardpickitemsdialogcontroller.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardpickitems.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyreward/qmlobjecttopick.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"

#include <QDebug>
#include <QUrl>

#include <exception>
#include <utility>

namespace norva::dailyreward
{

namespace
{

// A candidate whose deletion waits for the event loop: QML may still read it until its items go.
std::shared_ptr<norva::dailyreward::TQmlObjectToPick> makeObjectToPick(const QString& Name, std::uint32_t Weight,
                                                                       std::uint16_t ObjectID)
{
    return std::shared_ptr<norva::dailyreward::TQmlObjectToPick>(
        new norva::dailyreward::TQmlObjectToPick(Name, Weight, ObjectID),
        [](QObject* pObject) { pObject->deleteLater(); });
}

// Hundredths of the weight unit with two decimals: 2300 gives "23.00". Whole units and
// hundredths apart, so a large sum keeps every digit.
QString formatHundredths(quint64 Hundredths)
{
    return QStringLiteral("%1.%2").arg(Hundredths / 100).arg(Hundredths % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

TDailyRewardPickItemsDialogController::TDailyRewardPickItemsDialogController(QQmlEngine* pQmlEngine,
                                                                             QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TDailyRewardPickItemsDialogController::~TDailyRewardPickItemsDialogController()
{
    m_ObjectConnections.disconnectAll();
}

void TDailyRewardPickItemsDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TDailyRewardPickItemsDialogController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TDailyRewardPickItemsDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    m_pReward.reset();
    m_ObjectConnections.disconnectAll();
    m_QmlObjects.clear();
    m_Objects.clear();
    m_CurrentPickCount = 0;
    m_CurrentTotalWeight = 0;
}

void TDailyRewardPickItemsDialogController::createQml()
{
    if (!getDialogItem())
    {
        createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
    }
}

uint TDailyRewardPickItemsDialogController::getTotalPickCount() const
{
    return m_pReward ? m_pReward->getPickCount() : 0;
}

uint TDailyRewardPickItemsDialogController::getPickCountLeft() const
{
    const uint Total = getTotalPickCount();
    return m_CurrentPickCount < Total ? Total - m_CurrentPickCount : 0;
}

std::uint32_t TDailyRewardPickItemsDialogController::freeCapacity() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getFreeCapacity() : 0;
}

QString TDailyRewardPickItemsDialogController::getCapacity() const
{
    return formatHundredths(freeCapacity());
}

QString TDailyRewardPickItemsDialogController::getCurrentTotalWeight() const
{
    return formatHundredths(m_CurrentTotalWeight);
}

bool TDailyRewardPickItemsDialogController::isTooHeavy() const
{
    return m_pGameSession && m_pGameSession->getPlayerData() && quint64(freeCapacity()) < m_CurrentTotalWeight;
}

void TDailyRewardPickItemsDialogController::showDialog()
{
    if (!m_pGameSession || !m_pPremiumTimeStorage)
    {
        return;
    }
    const auto pStorage = m_pGameSession->getDailyRewardStorage();
    const auto pInfos = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
    if (!pStorage || !pInfos)
    {
        return;
    }
    const auto Days = pStorage->getDailyRewards();
    const std::size_t Position = pStorage->getNextDailyRewardPosition();
    if (Position >= Days.size())
    {
        return;
    }
    const auto& Day = Days[Position];
    auto pReward = std::dynamic_pointer_cast<norva::dailyreward::TDailyRewardPickItems>(
        m_pPremiumTimeStorage->isPremium() ? Day.premiumReward : Day.freeReward);
    if (!pReward)
    {
        return;
    }
    if (m_pReward)
    {
        close();
    }
    m_pReward = std::move(pReward);
    for (const auto& Id : m_pReward->getItems())
    {
        auto pObject = makeObjectToPick(pInfos->getObjectName(Id),
                                        static_cast<std::uint32_t>(pInfos->getObjectValue(Id)), Id.typeId);
        m_ObjectConnections.add(connect(pObject.get(), &norva::dailyreward::TQmlObjectToPick::amountChanged, this,
                                        &TDailyRewardPickItemsDialogController::onAmountChagned));
        m_QmlObjects.append(pObject.get());
        m_Objects.push_back(std::move(pObject));
    }
    emit selectionChanged();
    try
    {
        createQml();
        show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The daily reward pick dialog could not be shown:" << Error.what();
    }
}

void TDailyRewardPickItemsDialogController::closeDialog()
{
    close();
}

void TDailyRewardPickItemsDialogController::closeButtonClicked()
{
    close();
}

void TDailyRewardPickItemsDialogController::okButtonClicked()
{
    norva::dailyreward::TDailyRewardItemWithCountList Picked;
    if (m_pReward)
    {
        const auto& Ids = m_pReward->getItems();
        for (std::size_t Index = 0; Index < m_Objects.size() && Index < Ids.size(); ++Index)
        {
            const uint Amount = m_Objects[Index]->amount();
            if (Amount > 0)
            {
                Picked.push_back({Ids[Index], static_cast<std::uint8_t>(Amount)});
            }
        }
    }
    emit itemsPicked(Picked);
    close();
}

void TDailyRewardPickItemsDialogController::onAmountChagned()
{
    std::uint32_t PickCount = 0;
    quint64 TotalWeight = 0;
    for (const auto& pObject : m_Objects)
    {
        PickCount += pObject->amount();
        TotalWeight += quint64(pObject->amount()) * pObject->weight();
    }
    m_CurrentPickCount = PickCount;
    m_CurrentTotalWeight = TotalWeight;
    emit selectionChanged();
}

} // namespace norva::dailyreward

#include "moc_dailyrewardpickitemsdialogcontroller.cpp"
