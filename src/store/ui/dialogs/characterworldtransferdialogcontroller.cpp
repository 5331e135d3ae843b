#include "store/ui/dialogs/characterworldtransferdialogcontroller.h"

#include "protocol/enumconverters.h"

#include <QUrl>

namespace norva::store
{

TQmlWorldTransferCondition::TQmlWorldTransferCondition(bool MeetsCondition, QString ConditionText, QObject* pParent)
    : QObject(pParent)
    , m_MeetsCondition(MeetsCondition)
    , m_ConditionText(std::move(ConditionText))
{
}

TQmlTargetWorld::TQmlTargetWorld(QString WorldName, bool PremiumOnly, bool LockedForTransfer, int32_t PvpType,
                                 QObject* pParent)
    : QObject(pParent)
    , m_WorldName(std::move(WorldName))
    , m_PremiumOnly(PremiumOnly)
    , m_LockedForTransfer(LockedForTransfer)
    , m_PvpType(PvpType)
{
}

QString TQmlTargetWorld::getDetailedWorldName() const
{
    const QString PvpText = protocol::getWorldPvpTypeName(m_PvpType);
    if (!m_PremiumOnly && !m_LockedForTransfer)
    {
        return qtTrId("characterworldtransfer_world_name").arg(m_WorldName, PvpText);
    }
    QString Note;
    if (m_PremiumOnly && m_LockedForTransfer)
    {
        Note = qtTrId("characterworldtransfer_world_premium_and_locked");
    }
    else if (m_PremiumOnly)
    {
        Note = qtTrId("characterworldtransfer_world_premium");
    }
    else
    {
        Note = qtTrId("characterworldtransfer_world_locked");
    }
    return qtTrId("characterworldtransfer_world_name_detail").arg(m_WorldName, PvpText, Note);
}

TCharacterWorldTransferDialogController::TCharacterWorldTransferDialogController(QQmlEngine* pQmlEngine,
                                                                                 QQuickItem* pParentItem,
                                                                                 QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<store::TOfferID>("norva::store::TOfferID");
}

TCharacterWorldTransferDialogController::~TCharacterWorldTransferDialogController()
{
    destroyQml();
    clearLists();
}

void TCharacterWorldTransferDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/CharacterWorldTransferDialog.qml")));
}

void TCharacterWorldTransferDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    clearLists();
}

bool TCharacterWorldTransferDialogController::getCanTransfer() const
{
    return !m_HasRedSkull && !m_HasBlackSkull && !m_IsGuildLeader && !m_IsHouseOwner && !m_HasCoinOffers;
}

void TCharacterWorldTransferDialogController::showDialog(store::TOfferID OfferIDForWorldChange, QString CharacterName,
                                                         store::TWorldTransferInformation WorldTransferInfo)
{
    close();
    m_OfferId = OfferIDForWorldChange;
    m_ExpressTransfer = WorldTransferInfo.expressTransfer;
    m_HasRedSkull = WorldTransferInfo.hasRedSkull;
    m_HasBlackSkull = WorldTransferInfo.hasBlackSkull;
    m_IsGuildLeader = WorldTransferInfo.isGuildLeader;
    m_IsHouseOwner = WorldTransferInfo.isHouseOwner;
    m_HasCoinOffers = WorldTransferInfo.hasCoinOffers;
    m_TargetWorlds = std::move(WorldTransferInfo.targetWorlds);
    m_CharacterName = std::move(CharacterName);

    const auto addCondition = [this](bool Flag, const char* SetText, const char* UnsetText)
    { m_Conditions.append(new TQmlWorldTransferCondition(!Flag, qtTrId(Flag ? SetText : UnsetText))); };
    addCondition(m_HasRedSkull, QT_TRID_NOOP("characterworldtransfer_redskull"),
                 QT_TRID_NOOP("characterworldtransfer_no_redskull"));
    addCondition(m_HasBlackSkull, QT_TRID_NOOP("characterworldtransfer_blackskull"),
                 QT_TRID_NOOP("characterworldtransfer_no_blackskull"));
    addCondition(m_IsGuildLeader, QT_TRID_NOOP("characterworldtransfer_guild_leader"),
                 QT_TRID_NOOP("characterworldtransfer_not_guild_leader"));
    addCondition(m_IsHouseOwner, QT_TRID_NOOP("characterworldtransfer_house_owner"),
                 QT_TRID_NOOP("characterworldtransfer_not_house_owner"));
    addCondition(m_HasCoinOffers, QT_TRID_NOOP("characterworldtransfer_coin_offers"),
                 QT_TRID_NOOP("characterworldtransfer_no_coin_offers"));

    for (const store::TWorldTransferTargetWorld& World : m_TargetWorlds)
    {
        m_Worlds.append(
            new TQmlTargetWorld(World.worldName, World.premiumOnly, World.lockedForTransfer, World.pvpType));
    }

    if (getDialogItem() == nullptr)
    {
        createQml();
        show();
    }
}

void TCharacterWorldTransferDialogController::closeDialog()
{
    close();
}

void TCharacterWorldTransferDialogController::requestClose()
{
    close();
}

void TCharacterWorldTransferDialogController::requestWorldTransfer(QString TargetWorld)
{
    if (TargetWorld.isEmpty())
    {
        return;
    }
    emit targetWorldConfirmed(m_OfferId, TargetWorld);
    close();
}

void TCharacterWorldTransferDialogController::clearLists()
{
    // The view goes with deferred deletion, so its bindings may still read the entries.
    for (QObject* pEntry : m_Conditions + m_Worlds)
    {
        pEntry->deleteLater();
    }
    m_Conditions.clear();
    m_Worlds.clear();
}

} // namespace norva::store

#include "moc_characterworldtransferdialogcontroller.cpp"
