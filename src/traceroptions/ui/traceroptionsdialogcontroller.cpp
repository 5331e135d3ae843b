#include "traceroptions/ui/traceroptionsdialogcontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "game/types/worldtype.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionupdatetraceroptions.h"
#include "input/actions/igameaction.h"
#include "traceroptions/traceroptionsstorage.h"

#include <QUrl>

#include <set>

namespace norva::traceroptions
{

namespace
{

QString tracerWhitelistText(const std::set<QString>& Names)
{
    QString Text;
    for (const QString& Name : Names)
    {
        Text += Name;
        Text += QLatin1Char('\n');
    }
    return Text.isEmpty() ? QStringLiteral("\n") : Text;
}

std::set<QString> tracerWhitelistNames(const QString& Text)
{
    const QStringList Lines = Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::set<QString>(Lines.begin(), Lines.end());
}

} // namespace

TTracerOptionsDialogController::TTracerOptionsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                               QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pMessageDialog(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pMessageDialog->setCloseOnButtonClick(true);
}

TTracerOptionsDialogController::~TTracerOptionsDialogController()
{
    m_SessionConnections.disconnectAll();
    m_pMessageDialog->close();
    destroyQml();
}

void TTracerOptionsDialogController::connectToGameSession(
    const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    close();
    m_SessionConnections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
    {
        m_pStorage = m_pGameSession->getTracerOptionsStorage();
    }
    if (m_pStorage)
    {
        using norva::traceroptions::TTracerOptionsStorage;
        m_SessionConnections.add(connect(m_pStorage.get(), &TTracerOptionsStorage::allowEveryoneChanged, this,
                                         &TTracerOptionsDialogController::onAllowEveryoneChanged));
        m_SessionConnections.add(connect(m_pStorage.get(), &TTracerOptionsStorage::allowedGroupsChanged, this,
                                         &TTracerOptionsDialogController::onAllowedGroupsChanged));
        m_SessionConnections.add(connect(m_pStorage.get(), &TTracerOptionsStorage::characterWhitelistChanged, this,
                                         &TTracerOptionsDialogController::characterWhitelistChanged));
        m_SessionConnections.add(connect(m_pStorage.get(), &TTracerOptionsStorage::guildWhitelistChanged, this,
                                         &TTracerOptionsDialogController::guildWhitelistChanged));
    }
    onAllowEveryoneChanged();
    onAllowedGroupsChanged();
    emit characterWhitelistChanged();
    emit guildWhitelistChanged();
}

void TTracerOptionsDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TTracerOptionsDialogController::close()
{
    m_pMessageDialog->close();
    norva::contracts::TDialogControllerBase::close();
}

void TTracerOptionsDialogController::setAllowEveryone(bool Allow)
{
    if (m_AllowEveryone != Allow)
    {
        m_AllowEveryone = Allow;
        emit allowEveryoneChanged();
    }
}

void TTracerOptionsDialogController::setAllowedGroup(bool& Flag, bool Allow)
{
    if (Flag != Allow)
    {
        Flag = Allow;
        emit allowedGroupsChanged();
    }
}

void TTracerOptionsDialogController::setAllowGuild(bool Allow)
{
    setAllowedGroup(m_AllowGuild, Allow);
}

void TTracerOptionsDialogController::setAllowParty(bool Allow)
{
    setAllowedGroup(m_AllowParty, Allow);
}

void TTracerOptionsDialogController::setAllowVIPs(bool Allow)
{
    setAllowedGroup(m_AllowVIPs, Allow);
}

void TTracerOptionsDialogController::setAllowCharacterWhitelist(bool Allow)
{
    setAllowedGroup(m_AllowCharacterWhitelist, Allow);
}

void TTracerOptionsDialogController::setAllowGuildWhitelist(bool Allow)
{
    setAllowedGroup(m_AllowGuildWhitelist, Allow);
}

QString TTracerOptionsDialogController::getCharacterWhitelist() const
{
    return m_pStorage ? tracerWhitelistText(m_pStorage->characterWhitelist()) : QString();
}

QString TTracerOptionsDialogController::getGuildWhitelist() const
{
    return m_pStorage ? tracerWhitelistText(m_pStorage->guildWhitelist()) : QString();
}

void TTracerOptionsDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == norva::input::GameActionType::ShowTracerOptions)
    {
        showDialog();
    }
}

void TTracerOptionsDialogController::showDialog()
{
    if (m_pGameSession && m_pGameSession->getWorldType() != norva::game::EWorldType::WorldTypeOptionalPvp)
    {
        m_pMessageDialog->showDialog(qtTrId("traceroptions_only_optional_pvp_caption"),
                                     qtTrId("traceroptions_only_optional_pvp_text"), norva::contracts::createOkButtons());
        return;
    }
    createQml();
    show();
}

void TTracerOptionsDialogController::closeDialog()
{
    close();
}

void TTracerOptionsDialogController::closeButtonClicked()
{
    close();
}

void TTracerOptionsDialogController::applyButtonClicked(QString CharacterWhitelistString, QString GuildWhitelistString)
{
    if (!m_pStorage)
    {
        return;
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionUpdateTracerOptions>(
        m_AllowEveryone, m_AllowGuild, m_AllowParty, m_AllowVIPs, m_AllowCharacterWhitelist, m_AllowGuildWhitelist,
        tracerWhitelistNames(CharacterWhitelistString), tracerWhitelistNames(GuildWhitelistString)));
}

void TTracerOptionsDialogController::onAllowEveryoneChanged()
{
    m_AllowEveryone = m_pStorage && m_pStorage->allowEveryone();
    emit allowEveryoneChanged();
}

void TTracerOptionsDialogController::onAllowedGroupsChanged()
{
    if (m_pStorage)
    {
        m_AllowGuild = m_pStorage->allowGuild();
        m_AllowParty = m_pStorage->allowParty();
        m_AllowVIPs = m_pStorage->allowVIPs();
        m_AllowCharacterWhitelist = m_pStorage->allowCharacterWhitelist();
        m_AllowGuildWhitelist = m_pStorage->allowGuildWhitelist();
    }
    emit allowedGroupsChanged();
}

} // namespace norva::traceroptions

#include "moc_traceroptionsdialogcontroller.cpp"
