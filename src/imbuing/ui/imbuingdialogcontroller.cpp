#include "imbuing/ui/imbuingdialogcontroller.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/clientoptions.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuing/ui/qmlastralsource.h"
#include "imbuing/ui/qmlexistingimbuement.h"
#include "imbuing/ui/qmlimbuementdata.h"
#include "imbuing/ui/qmlimbuementslots.h"
#include "input/actions/premiumstoreaction.h"
#include "shared/imageproviders.h"
#include "shared/timeformatting.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <exception>

namespace norva::imbuing
{

namespace
{

using norva::imbuing::TImbuementData;
using norva::imbuing::TImbuementSlotData;

// The client option value of antialiasingMode that smooths the pictures (0 none, 2 retro).
constexpr int ImbuingSmoothAntialiasingMode = 1;
// The dummy imbuement's name and category.
const QString NoImbuementMark = QStringLiteral("-");

TImbuementData dummyImbuement()
{
    TImbuementData Dummy;
    Dummy.name = NoImbuementMark;
    Dummy.category = NoImbuementMark;
    Dummy.description = qtTrId("imbuing_nothing_available");
    return Dummy;
}

// Objects handed to QML stay the controller's to delete.
template <typename TObject>
TObject* keptByTheController(TObject* pObject)
{
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
    return pObject;
}

} // namespace

TImbuingDialogController::TImbuingDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pResultDialog(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pConfirmImbuingDialog(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pConfirmClearingDialog(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pResultDialog->setCloseOnButtonClick(true);
    m_pConfirmImbuingDialog->setCloseOnButtonClick(true);
    m_pConfirmClearingDialog->setCloseOnButtonClick(true);
    connect(m_pConfirmImbuingDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TImbuingDialogController::onImbueSlotConfirmed);
    connect(m_pConfirmClearingDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TImbuingDialogController::onClearSlotConfirmed);
}

TImbuingDialogController::~TImbuingDialogController()
{
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_ImbuementSlots);
    delete m_pCurrentImbuementData.data();
    delete m_pExistingImbuement.data();
}

std::shared_ptr<norva::imbuing::TImbuingStorage> TImbuingDialogController::storage() const
{
    return m_SessionParts.get<norva::imbuing::TImbuingStorage>();
}

std::shared_ptr<norva::imbuing::TImbuingProtocolMessageHandler> TImbuingDialogController::handler() const
{
    return m_SessionParts.get<norva::imbuing::TImbuingProtocolMessageHandler>();
}

void TImbuingDialogController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    close();
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    const auto pHandler = handler();
    const auto pStorage = storage();
    if (pHandler)
    {
        using Handler = norva::imbuing::TImbuingProtocolMessageHandler;
        m_SessionConnections.add(connect(pHandler.get(), &Handler::requestShowOrRefreshImbuingDialog, this,
                                         &TImbuingDialogController::showDialog));
        m_SessionConnections.add(
            connect(pHandler.get(), &Handler::requestCloseImbuingDialog, this, &TImbuingDialogController::closeDialog));
        m_SessionConnections.add(connect(pHandler.get(), &Handler::requestShowResultDialog, this,
                                         &TImbuingDialogController::onDisplayResultMessage));
    }
    if (pStorage)
    {
        m_SessionConnections.add(connect(pStorage.get(), &norva::imbuing::TImbuingStorage::imbuingDataChanged, this,
                                         &TImbuingDialogController::onImbuingStorageDataChanged));
    }
}

void TImbuingDialogController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    m_PremiumTime.follow(pPremiumTimeStorage, this, [this] { emit premiumStatusChanged(); });
}

void TImbuingDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TImbuingDialogController::close()
{
    m_pResultDialog->close();
    m_pConfirmImbuingDialog->close();
    m_pConfirmClearingDialog->close();
    invokeQml("aboutToBeClosed");

    QList<QObject*> OldSlots;
    OldSlots.swap(m_ImbuementSlots);
    QPointer<TQmlImbuementData> pOldData = m_pCurrentImbuementData;
    QPointer<TQmlExistingImbuement> pOldExisting = m_pExistingImbuement;
    m_pCurrentImbuementData = nullptr;
    m_pExistingImbuement = nullptr;
    emit imbuingQmlDataChanged();
    for (QObject* pSlot : OldSlots)
    {
        pSlot->deleteLater();
    }

    norva::contracts::TDialogControllerBase::close();
    // The server is told even when it closed the dialog itself.
    if (const auto pHandler = handler())
    {
        pHandler->closeImbuingDialog();
    }

    m_SelectedSlot = 0;
    m_pImbuedItemInstance.reset();
    m_CurrentImbuement.reset();
    m_ExistingSlot.reset();
    m_ImbuementsOfCategory.clear();
    if (pOldData)
    {
        pOldData->deleteLater();
    }
    if (pOldExisting)
    {
        pOldExisting->deleteLater();
    }
}

uint TImbuingDialogController::getImbuedItemObjectID() const
{
    return static_cast<uint>(TInfo::getQmlTypeID(m_pImbuedItemInstance));
}

uint TImbuingDialogController::getImbuedItemObjectCount() const
{
    return static_cast<uint>(TInfo::getQmlCumulativeCount(m_pImbuedItemInstance));
}

uint TImbuingDialogController::getImbuedItemObjectUpgradeTier() const
{
    return static_cast<uint>(TInfo::getQmlUpgradeTier(m_pImbuedItemInstance));
}

TImbuingDialogController::TInfo::ELiquidType TImbuingDialogController::getImbuedItemLiquidType() const
{
    try
    {
        return TInfo::getQmlLiquidType(m_pImbuedItemInstance);
    }
    catch (const std::exception& Error)
    {
        // A QML property read: the picture shows no liquid and the client runs on.
        qWarning().noquote() << Error.what();
        return TInfo::EMPTY;
    }
}

TImbuingDialogController::TInfo::EHookDirection TImbuingDialogController::getImbuedItemHookDirection() const
{
    try
    {
        return TInfo::getQmlHookDirection(m_pImbuedItemInstance);
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << Error.what();
        return TInfo::NONE;
    }
}

QStringList TImbuingDialogController::getImbuementNamesForCategory() const
{
    QStringList Names;
    for (const TImbuementData& Imbuement : m_ImbuementsOfCategory)
    {
        Names.append(Imbuement.premiumOnly ? Imbuement.name + qtTrId("imbuing_premium_mark") : Imbuement.name);
    }
    return Names;
}

QObject* TImbuingDialogController::getCurrentImbuementData() const
{
    return m_pCurrentImbuementData.data();
}

QObject* TImbuingDialogController::getExistingImbuement() const
{
    return m_pExistingImbuement.data();
}

bool TImbuingDialogController::isPremium() const
{
    return m_PremiumTime.storage() && m_PremiumTime.storage()->isPremium();
}

bool TImbuingDialogController::getClientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(norva::config::EClientOption::antialiasingMode) ==
                                   ImbuingSmoothAntialiasingMode;
}

void TImbuingDialogController::showDialog()
{
    try
    {
        if (!getDialogItem())
        {
            createQml();
            show();
        }
        if (m_pGameSession)
        {
            refresh();
        }
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The imbuing dialog could not be shown:" << Error.what();
    }
}

void TImbuingDialogController::closeDialog()
{
    close();
}

void TImbuingDialogController::requestClose()
{
    close();
}

void TImbuingDialogController::onImbuingStorageDataChanged()
{
    refresh();
}

void TImbuingDialogController::refresh()
{
    if (!storage())
    {
        return;
    }
    rebuildSlots();
    const auto& Slots = storage()->getSlots();
    // Data without any slot show the imbuements with every slot locked; nothing can be applied.
    if (Slots.empty() || Slots[m_SelectedSlot].isEmpty)
    {
        buildEmptySlotView();
    }
    else
    {
        buildExistingSlotView(Slots[m_SelectedSlot]);
    }
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::rebuildSlots()
{
    const auto pStorage = storage();
    const std::size_t SlotCount = pStorage->getSlots().size();
    if (m_SelectedSlot >= SlotCount)
    {
        m_SelectedSlot = 0;
    }
    const norva::imbuing::TImbuedItem& Item = pStorage->getImbuedItem();
    if (m_pAppearanceInstanceFactory)
    {
        m_pImbuedItemInstance =
            Item.hasUpgradeTier
                ? m_pAppearanceInstanceFactory->createUpgradeableObject(Item.objectTypeId, Item.upgradeTier, {})
                : m_pAppearanceInstanceFactory->createObject(Item.objectTypeId, {}, {});
    }
    while (m_ImbuementSlots.size() < SlotButtonCount)
    {
        m_ImbuementSlots.append(keptByTheController(new TQmlImbuementSlots()));
    }
    for (int Index = 0; Index < SlotButtonCount; ++Index)
    {
        auto* pSlot = static_cast<TQmlImbuementSlots*>(m_ImbuementSlots.at(Index));
        const bool Available = static_cast<std::size_t>(Index) < SlotCount;
        pSlot->setSlotId(static_cast<uint>(Index));
        pSlot->setIsActiveInUi(Index == m_SelectedSlot);
        pSlot->setIsAvailableForImbuement(Available);
        if (!Available)
        {
            pSlot->setImageSource(QString::fromLatin1(LockedSlotImage));
        }
        else if (pStorage->getSlots()[Index].imbuement.id != 0)
        {
            pSlot->setImageSource(::shared::imbuementIconImageSource(pStorage->getSlots()[Index].imbuement.iconId));
        }
        else
        {
            pSlot->setImageSource(QString::fromLatin1(EmptySlotImage));
        }
    }
}

void TImbuingDialogController::buildEmptySlotView()
{
    const auto pStorage = storage();
    m_ImbuementCategories = pStorage->getImbuementCategories();
    if (m_ImbuementCategories.isEmpty())
    {
        m_ImbuementCategories.append(NoImbuementMark);
    }
    m_ExistingSlot.reset();
    if (m_CurrentImbuement)
    {
        const auto& Available = pStorage->getAvailableImbuements();
        const std::uint32_t Id = m_CurrentImbuement->id;
        const auto Found = std::find_if(Available.begin(), Available.end(),
                                        [Id](const TImbuementData& Entry) { return Entry.id == Id; });
        if (Found != Available.end())
        {
            m_CurrentImbuement = *Found;
            m_ImbuementsOfCategory = pStorage->getImbuementsForCategory(Found->category);
        }
        else
        {
            m_CurrentImbuement.reset();
        }
    }
    if (!m_CurrentImbuement)
    {
        m_ImbuementsOfCategory = pStorage->getImbuementsForCategory(m_ImbuementCategories.first());
        if (m_ImbuementsOfCategory.empty())
        {
            m_ImbuementsOfCategory.push_back(dummyImbuement());
        }
        m_CurrentImbuement = m_ImbuementsOfCategory.front();
    }
    updateImbuementComboBoxes();
    releaseImbuementQmlObjects();
    buildCurrentImbuementData();
    emit imbuingCategoriesChanged();
}

void TImbuingDialogController::buildExistingSlotView(const TImbuementSlotData& Slot)
{
    m_CurrentImbuement = Slot.imbuement;
    m_ExistingSlot = Slot;
    m_ImbuementCategories = QStringList{Slot.imbuement.category};
    m_ImbuementsOfCategory = {Slot.imbuement};
    updateImbuementComboBoxes();
    releaseImbuementQmlObjects();
    buildCurrentImbuementData();
    const auto Minutes = static_cast<qint32>(Slot.remainingSeconds / 60);
    // An imbuement without a full duration shows none of it left rather than a division by zero.
    const double Share = Slot.imbuement.durationSeconds > 0 ? static_cast<double>(Slot.remainingSeconds) /
                                                                  static_cast<double>(Slot.imbuement.durationSeconds)
                                                            : 0.0;
    m_pExistingImbuement = keptByTheController(
        new TQmlExistingImbuement(Slot.clearingGoldCost, ::shared::formatDaysHoursAndMinutesShort(Minutes), Share));
    emit imbuingCategoriesChanged();
}

void TImbuingDialogController::buildCurrentImbuementData()
{
    if (!m_CurrentImbuement)
    {
        return;
    }
    const auto Owned = storage()->getAstralSourcesForImbuement(m_CurrentImbuement->id);
    const auto& Required = m_CurrentImbuement->astralSources;
    QList<QObject*> Sources;
    for (std::size_t Index = 0; Index < static_cast<std::size_t>(SlotButtonCount); ++Index)
    {
        if (Index >= Required.size())
        {
            Sources.append(new TQmlAstralSource(QString(), nullptr, 0, 0));
            continue;
        }
        const auto& Source = Required[Index];
        const auto Stock =
            std::find_if(Owned.stock.begin(), Owned.stock.end(),
                         [&Source](const auto& Entry) { return Entry.objectTypeId == Source.objectTypeId; });
        const std::int32_t Available = Stock != Owned.stock.end() ? Stock->count : 0;
        auto pInstance = m_pAppearanceInstanceFactory
                             ? m_pAppearanceInstanceFactory->createObject(Source.objectTypeId, {}, {})
                             : nullptr;
        Sources.append(new TQmlAstralSource(Source.name, std::move(pInstance), Source.count, Available));
    }
    const bool IsDummy = m_CurrentImbuement->name == NoImbuementMark && m_CurrentImbuement->category == NoImbuementMark;
    m_pCurrentImbuementData =
        keptByTheController(new TQmlImbuementData(*m_CurrentImbuement, std::move(Sources), Owned.enough, IsDummy));
}

void TImbuingDialogController::releaseImbuementQmlObjects()
{
    if (m_pCurrentImbuementData)
    {
        m_pCurrentImbuementData->deleteLater();
    }
    if (m_pExistingImbuement)
    {
        m_pExistingImbuement->deleteLater();
    }
    m_pCurrentImbuementData = nullptr;
    m_pExistingImbuement = nullptr;
}

void TImbuingDialogController::invokeQml(const char* Function)
{
    if (QQuickItem* pItem = getDialogItem())
    {
        QMetaObject::invokeMethod(pItem, Function);
    }
}

void TImbuingDialogController::updateImbuementComboBoxes()
{
    QQuickItem* pItem = getDialogItem();
    if (m_ImbuementsOfCategory.empty() || !pItem || !m_CurrentImbuement)
    {
        return;
    }
    const int CategoryIndex = m_ImbuementCategories.indexOf(m_CurrentImbuement->category);
    const std::uint32_t Id = m_CurrentImbuement->id;
    const auto Found = std::find_if(m_ImbuementsOfCategory.begin(), m_ImbuementsOfCategory.end(),
                                    [Id](const TImbuementData& Entry) { return Entry.id == Id; });
    const int ImbuementIndex =
        Found != m_ImbuementsOfCategory.end() ? static_cast<int>(Found - m_ImbuementsOfCategory.begin()) : -1;
    QMetaObject::invokeMethod(pItem, "updateImbuementComboBoxes", Q_ARG(QVariant, QVariant(CategoryIndex)),
                              Q_ARG(QVariant, QVariant(ImbuementIndex)));
}

void TImbuingDialogController::requestSelectImbuementSlot(uint Slot)
{
    if (Slot == m_SelectedSlot || Slot >= static_cast<uint>(m_ImbuementSlots.size()))
    {
        return;
    }
    m_SelectedSlot = static_cast<std::uint8_t>(Slot);
    m_CurrentImbuement.reset();
    refresh();
    invokeQml("imbuementSlotSelectionChanged");
}

void TImbuingDialogController::requestSelectImbuementCategory(int CategoryIndex)
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return;
    }
    QString Category;
    if (CategoryIndex >= 0 && CategoryIndex < m_ImbuementCategories.size())
    {
        Category = m_ImbuementCategories.at(CategoryIndex);
    }
    else
    {
        const QStringList AllCategories = pStorage->getImbuementCategories();
        if (!AllCategories.isEmpty())
        {
            Category = AllCategories.first();
        }
    }
    m_ImbuementsOfCategory = pStorage->getImbuementsForCategory(Category);
    if (!m_ImbuementsOfCategory.empty())
    {
        m_CurrentImbuement = m_ImbuementsOfCategory.front();
    }
    buildEmptySlotView();
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::requestSelectImbuement(int ImbuementIndex)
{
    if (!storage() || ImbuementIndex < 0 || static_cast<std::size_t>(ImbuementIndex) >= m_ImbuementsOfCategory.size())
    {
        return;
    }
    const TImbuementData& Entry = m_ImbuementsOfCategory[static_cast<std::size_t>(ImbuementIndex)];
    if (m_CurrentImbuement && Entry.id == m_CurrentImbuement->id)
    {
        return;
    }
    m_CurrentImbuement = TImbuementData(Entry);
    buildEmptySlotView();
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::requestImbue(bool UseProtectionCharm)
{
    if (!m_CurrentImbuement)
    {
        return;
    }
    m_UseProtectionCharm = UseProtectionCharm;
    // Truncated: the stored fraction times 100.0 may lie just below the server's whole percent
    // (0.29 * 100.0 is 28.999...), so the question can name one less than the dialog's rate text.
    const int Percent = UseProtectionCharm ? 100 : static_cast<int>(m_CurrentImbuement->successRate * 100.0);
    const qint64 Total = static_cast<qint64>(m_CurrentImbuement->goldCost) +
                         (UseProtectionCharm ? static_cast<qint64>(m_CurrentImbuement->protectionGoldCost) : 0);
    // One pass over the text, so a "%2" in the server's name is not replaced.
    m_pConfirmImbuingDialog->showDialog(
        qtTrId("imbuing_confirm_imbuing_title"),
        qtTrId("imbuing_confirm_imbuing_text")
            .arg(m_CurrentImbuement->name, QString::number(Percent), TQmlImbuementData::formatGold(Total)),
        norva::contracts::createYesNoButtons());
}

void TImbuingDialogController::onImbueSlotConfirmed()
{
    const auto pHandler = handler();
    const auto pStorage = storage();
    if (!pHandler || !pStorage || !m_CurrentImbuement || m_SelectedSlot >= pStorage->getSlots().size())
    {
        return;
    }
    pHandler->applyImbuement(m_SelectedSlot, m_CurrentImbuement->id, m_UseProtectionCharm);
}

void TImbuingDialogController::requestClearImbuement()
{
    if (!m_ExistingSlot || !m_CurrentImbuement)
    {
        return;
    }
    m_pConfirmClearingDialog->showDialog(
        qtTrId("imbuing_confirm_clearing_title"),
        qtTrId("imbuing_confirm_clearing_text")
            .arg(TQmlImbuementData::formatGold(m_ExistingSlot->clearingGoldCost), m_CurrentImbuement->name),
        norva::contracts::createYesNoButtons());
}

void TImbuingDialogController::onClearSlotConfirmed()
{
    const auto pHandler = handler();
    const auto pStorage = storage();
    if (!pHandler || !pStorage || !m_ExistingSlot || m_SelectedSlot >= pStorage->getSlots().size())
    {
        return;
    }
    pHandler->applyClearingCharm(m_SelectedSlot);
}

void TImbuingDialogController::onDisplayResultMessage(QString ResultMessage)
{
    // The message box shows the server's text as plain text.
    m_pResultDialog->showDialog(qtTrId("info"), ResultMessage, norva::contracts::createOkButtons());
}

void TImbuingDialogController::requestOpenStoreWithPremiumCategory()
{
    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
}

} // namespace norva::imbuing

#include "moc_imbuingdialogcontroller.cpp"
