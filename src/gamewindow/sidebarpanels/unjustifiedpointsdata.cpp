#include "gamewindow/sidebarpanels/unjustifiedpointsdata.h"

#include "creatures/creature.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "shared/imageproviders.h"

namespace norva::gamewindow
{

namespace
{

constexpr int RedSkull = 4;
constexpr int BlackSkull = 5;

float fraction(std::uint8_t Percent)
{
    return static_cast<float>(static_cast<double>(Percent) * 0.01);
}

} // namespace

TUnjustifiedPointsData::TUnjustifiedPointsData(QObject* pParent)
    : QObject(pParent)
{
}

TUnjustifiedPointsData::~TUnjustifiedPointsData() = default;

QString TUnjustifiedPointsData::skullSource(int Mark)
{
    return ::shared::IMAGE_PROVIDER_URL_FORMAT.arg(QStringLiteral("creaturestateflags-playerkiller")).arg(Mark - 1);
}

void TUnjustifiedPointsData::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_Connections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
    {
        return;
    }
    m_pStorage = m_pGameSession->getUnjustifiedPointsStorage();
    if (m_pStorage)
    {
        m_Connections.add(QObject::connect(m_pStorage.get(),
                                           &norva::creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged,
                                           this, &TUnjustifiedPointsData::displayDataChanged));
    }
    if (playerCreature())
    {
        connectPlayerKillerMarkChangedToDisplayDataChanged();
    }
    else
    {
        m_Connections.add(QObject::connect(m_pGameSession.get(),
                                           &norva::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                                           &TUnjustifiedPointsData::onPlayerCreatureAddedToCreatureStorage));
    }
    emit displayDataChanged();
}

std::shared_ptr<norva::creatures::TCreature> TUnjustifiedPointsData::playerCreature() const
{
    return m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
}

void TUnjustifiedPointsData::onPlayerCreatureAddedToCreatureStorage()
{
    connectPlayerKillerMarkChangedToDisplayDataChanged();
    emit displayDataChanged();
}

void TUnjustifiedPointsData::connectPlayerKillerMarkChangedToDisplayDataChanged()
{
    if (const auto pPlayer = playerCreature())
    {
        m_Connections.add(QObject::connect(pPlayer.get(), &norva::creatures::TCreature::playerKillerMarkChanged, this,
                                           &TUnjustifiedPointsData::displayDataChanged));
    }
}

float TUnjustifiedPointsData::getProgressDay() const
{
    return m_pStorage ? fraction(m_pStorage->getDayProgress()) : 0.0F;
}

uint TUnjustifiedPointsData::getFullKillsToNextSkullDay() const
{
    return m_pStorage ? m_pStorage->getDayKillsToNextSkull() : 0;
}

float TUnjustifiedPointsData::getProgressWeek() const
{
    return m_pStorage ? fraction(m_pStorage->getWeekProgress()) : 0.0F;
}

uint TUnjustifiedPointsData::getFullKillsToNextSkullWeek() const
{
    return m_pStorage ? m_pStorage->getWeekKillsToNextSkull() : 0;
}

float TUnjustifiedPointsData::getProgressMonth() const
{
    return m_pStorage ? fraction(m_pStorage->getMonthProgress()) : 0.0F;
}

uint TUnjustifiedPointsData::getFullKillsToNextSkullMonth() const
{
    return m_pStorage ? m_pStorage->getMonthKillsToNextSkull() : 0;
}

uint TUnjustifiedPointsData::getSkullDuration() const
{
    return m_pStorage ? m_pStorage->getSkullDuration() : 0;
}

uint TUnjustifiedPointsData::getOpenPvpSituationCount() const
{
    return m_pStorage ? m_pStorage->getOpenPvpSituationCount() : 0;
}

QString TUnjustifiedPointsData::getCurrentSkullSource() const
{
    const auto pPlayer = playerCreature();
    if (!pPlayer)
    {
        return {};
    }
    const int mark = pPlayer->getPlayerKillerFlag();
    return mark == RedSkull || mark == BlackSkull ? skullSource(mark) : QString();
}

QString TUnjustifiedPointsData::getNextSkullSource() const
{
    const auto pPlayer = playerCreature();
    if (!pPlayer)
    {
        return {};
    }
    const int mark = pPlayer->getPlayerKillerFlag();
    return skullSource(mark == RedSkull || mark == BlackSkull ? BlackSkull : RedSkull);
}

} // namespace norva::gamewindow

#include "moc_unjustifiedpointsdata.cpp"
