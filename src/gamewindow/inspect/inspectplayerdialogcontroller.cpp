#include "gamewindow/inspect/inspectplayerdialogcontroller.h"

#include "appearances/outfitappearanceinstance.h"
#include "contracts/qmldata/inspectobjectqmldata.h"
#include "creatures/creature.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "input/actions/gameactionopencyclopedia.h"

#include <QDebug>
#include <QUrl>

#include <exception>
#include <optional>

using norva::contracts::TInspectObjectData;
using norva::contracts::TInspectObjectQMLData;

namespace norva::gamewindow
{

namespace
{

// The cyclopedia's character information tab.
constexpr int32_t CyclopediaCharacterTab = 2;

} // namespace

TInspectPlayerDialogController::TInspectPlayerDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerDialogController::~TInspectPlayerDialogController()
{
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_InspectObjectList);
}

void TInspectPlayerDialogController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    close();
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler())
    {
        m_SessionConnections.add(connect(pHandler.get(),
                                         &norva::game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog,
                                         this, &TInspectPlayerDialogController::showDialog));
    }
}

void TInspectPlayerDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TInspectPlayerDialogController::close()
{
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->setPointingHand(false);
    }
    clearList();
    norva::contracts::TDialogControllerBase::close();
}

bool TInspectPlayerDialogController::getClientSettingSmoothFiltering() const
{
    return TInspectObjectDialogController::isSmoothFilteringSet(m_pClientOptions.get());
}

bool TInspectPlayerDialogController::getShowCharacterInfoButton() const
{
    if (!m_pGameSession || m_InspectObjectList.isEmpty())
    {
        return false;
    }
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer && pPlayer->getDisplayName() ==
                          static_cast<const TInspectObjectQMLData*>(m_InspectObjectList.back())->getObjectName();
}

void TInspectPlayerDialogController::showDialog(std::vector<TInspectObjectData> InspectObjectList)
{
    close();
    fill(InspectObjectList);
    try
    {
        createQml();
        show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The inspect-player dialog could not be shown:" << Error.what();
    }
}

void TInspectPlayerDialogController::fill(const std::vector<TInspectObjectData>& InspectObjectList)
{
    clearList();
    if (InspectObjectList.empty())
    {
        return;
    }
    std::vector<TInspectObjectQMLData*> Entries;
    for (int Slot = 1; Slot <= EquipmentSlotCount; ++Slot)
    {
        Entries.push_back(new TInspectObjectQMLData(Slot, this));
    }
    Entries.push_back(new TInspectObjectQMLData(TInspectObjectData::NoInventorySlot, this));

    for (const TInspectObjectData& Element : InspectObjectList)
    {
        if (Element.inventorySlot >= 1 && Element.inventorySlot <= EquipmentSlotCount)
        {
            const std::size_t Index = static_cast<std::size_t>(Element.inventorySlot - 1);
            delete Entries[Index];
            Entries[Index] = new TInspectObjectQMLData(Element, this);
        }
    }
    if (dynamic_cast<const appearances::TOutfitAppearanceInstance*>(InspectObjectList.back().pImage.get()))
    {
        delete Entries.back();
        Entries.back() = new TInspectObjectQMLData(InspectObjectList.back(), this);
    }

    for (TInspectObjectQMLData* pEntry : Entries)
    {
        m_InspectObjectList.append(pEntry);
    }
    emit inspectObjectListChanged();
}

void TInspectPlayerDialogController::closeDialog()
{
    close();
}

void TInspectPlayerDialogController::okButtonClicked()
{
    close();
}

void TInspectPlayerDialogController::openCharacterInfoClicked()
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionOpenCyclopedia>(CyclopediaCharacterTab, 0, std::nullopt));
    close();
}

void TInspectPlayerDialogController::copyToClipboarClicked(const QString& Text)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TInspectPlayerDialogController::clearList()
{
    if (m_InspectObjectList.isEmpty())
    {
        return;
    }
    const QList<QObject*> Old = m_InspectObjectList;
    m_InspectObjectList.clear();
    emit inspectObjectListChanged();
    for (QObject* pObject : Old)
    {
        pObject->deleteLater();
    }
}

} // namespace norva::gamewindow

#include "moc_inspectplayerdialogcontroller.cpp"
