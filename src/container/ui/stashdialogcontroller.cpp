#include "container/ui/stashdialogcontroller.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancemarketproperties.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/npctradedata.h"
#include "appearances/ui/objectcategories.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/sharedconstants.h"
#include "container/gameactions/containergameactionprovider.h"
#include "container/presentation/qmlitemslotdata.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "container/stashstorage.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "cyclopedia/itempricestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "game/traderstorage.h"
#include "appearances/ui/objectcategories.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/mouseinputtogameactionmapper.h"
#include "shared/imageproviders.h"

#include <QDebug>
#include <QMap>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

using norva::appearances::TQmlObjectCategory;
using norva::appearances::getObjectCategoryDisplayName;
using norva::appearances::objectCategoryNameLess;

namespace norva::container
{

namespace ActionType = norva::input::GameActionType;

namespace
{

// The market category of creature products.
constexpr int CreatureProductsCategory = 24;
// How many creature products a trader must buy to be offered in the trader filter.
constexpr int MinimumBoughtCreatureProducts = 10;
// The retrieve source of the stash dialog's entries.
constexpr int RetrieveSourceStash = 0;
// The colorizeLootStyle values that mark loot by value.
constexpr int LootStyleGlowingBorders = 1;
constexpr int LootStyleColorEdges = 2;

// Traders the filter always offers.
const QStringList& fixedTraderNames()
{
    static const QStringList Names = {QStringLiteral("Mireth"), QStringLiteral("Korvan"), QStringLiteral("Selvane")};
    return Names;
}

QString allTradersText()
{
    return qtTrId("all_trader");
}

} // namespace

QSet<QString> collectStashTraderNames(const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearances)
{
    static QSet<QString> TraderNames;
    if (!TraderNames.isEmpty() || !pAppearances)
    {
        return TraderNames;
    }
    QMap<QString, int> BoughtCounts;
    pAppearances->forEachAppearanceType(
        [&BoughtCounts](const norva::appearances::TAppearanceType& Type)
        {
            if (Type.getKind() != norva::appearances::APPEARANCE_KIND_OBJECT)
            {
                return false;
            }
            const auto pMarket = Type.getMarketProperties();
            const auto pTrade = Type.getNpcTradeData();
            if (!Type.isStowable() || !pTrade || pTrade->empty() || !pMarket ||
                pMarket->Category != CreatureProductsCategory)
            {
                return true;
            }
            for (const auto& Entry : *pTrade)
            {
                if (Entry.BuyPrice > 0)
                {
                    ++BoughtCounts[Entry.NpcName];
                }
            }
            return true;
        });
    for (auto It = BoughtCounts.cbegin(); It != BoughtCounts.cend(); ++It)
    {
        if (It.value() >= MinimumBoughtCreatureProducts)
        {
            TraderNames.insert(It.key());
        }
    }
    return TraderNames;
}

TStashDialogController::TStashDialogController(
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances,
    std::shared_ptr<norva::game::TTraderStorage> pTraderStorage,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pAppearances(std::move(pAppearances))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMessageDialog(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pMessageDialog->setCloseOnButtonClick(true);
    rebuildCategoryFilter({});
    QSet<QString> TraderNames = collectStashTraderNames(m_pAppearances);
    for (const QString& Name : fixedTraderNames())
    {
        TraderNames.insert(Name);
    }
    rebuildTraderFilter(TraderNames);
}

TStashDialogController::~TStashDialogController()
{
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_StashContent);
}

void TStashDialogController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    setNameFilter(QString());
    setCategoryFilterIndex(0);
    setTraderFilterIndex(0);
    close();

    m_SessionConnections.disconnectAll();
    m_pStashStorage.reset();
    m_pProtocolHandler.reset();
    m_pActionProvider.reset();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
    {
        emit freeSlotsChanged();
        return;
    }
    m_pStashStorage = m_pGameSession->getStashStorage();
    m_pProtocolHandler = m_pGameSession->getContainerProtocolMessageHandler();
    m_pActionProvider = m_pGameSession->getContainerGameActionProvider();
    using norva::container::TContainerProtocolMessageHandler;
    if (m_pProtocolHandler)
    {
        m_SessionConnections.add(connect(m_pProtocolHandler.get(),
                                         &TContainerProtocolMessageHandler::requestShowOrRefreshStashDialog, this,
                                         &TStashDialogController::showDialog));
        m_SessionConnections.add(connect(m_pProtocolHandler.get(),
                                         &TContainerProtocolMessageHandler::requestCloseStashDialog, this,
                                         &TStashDialogController::closeDialog));
        m_SessionConnections.add(connect(m_pProtocolHandler.get(),
                                         &TContainerProtocolMessageHandler::requestShowStashMessageDialog, this,
                                         &TStashDialogController::onRequestShowStashMessageDialog));
    }
    if (m_pStashStorage)
    {
        m_SessionConnections.add(connect(m_pStashStorage.get(), &norva::container::TStashStorage::objectCountsChanged,
                                         this, &TStashDialogController::onStashContentChanged));
        m_SessionConnections.add(connect(m_pStashStorage.get(),
                                         &norva::container::TStashStorage::remainingDepotStashSlotsChanged, this,
                                         &TStashDialogController::freeSlotsChanged));
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
    {
        m_SessionConnections.add(connect(
            pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationChangedFromUserInput,
            this, &TStashDialogController::rebuildStashContent));
    }
    emit freeSlotsChanged();
}

uint TStashDialogController::getFreeSlots() const
{
    return m_pStashStorage ? m_pStashStorage->getRemainingDepotStashSlots() : 0;
}

bool TStashDialogController::hasUnlimitedSize() const
{
    return m_pStashStorage && m_pStashStorage->hasUnlimitedSize();
}

void TStashDialogController::setNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_NameFilter)
    {
        return;
    }
    m_NameFilter = NameFilter;
    emit nameFilterChanged();
    rebuildStashContent();
}

void TStashDialogController::setCategoryFilterIndex(int Index)
{
    if (Index == m_CategoryFilterIndex)
    {
        return;
    }
    m_CategoryFilterIndex = Index;
    emit categoryFilterIndexChanged();
    rebuildStashContent();
}

void TStashDialogController::setTraderFilterIndex(int Index)
{
    if (Index == m_TraderFilterIndex)
    {
        return;
    }
    m_TraderFilterIndex = Index;
    emit traderFilterIndexChanged();
    rebuildStashContent();
}

void TStashDialogController::showDialog()
{
    onStashContentChanged();
    if (getDialogItem())
    {
        return;
    }
    try
    {
        createQml();
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "The stash dialog could not be created:" << Error.what();
        return;
    }
    show();
}

void TStashDialogController::closeDialog()
{
    close();
}

void TStashDialogController::closeButtonClicked()
{
    close();
}

void TStashDialogController::close()
{
    m_pMessageDialog->close();
    if (m_pStashStorage)
    {
        m_pStashStorage->clearObjectCounts();
    }
    norva::contracts::TDialogControllerBase::close();
    clearStashContent();
}

void TStashDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TStashDialogController::slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pActionProvider || !m_pMouseMapper || TypeID < 0 || TypeID > 0xFFFF)
    {
        return;
    }
    std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
    try
    {
        Actions = m_pActionProvider->getGameActionsForStashEntry(std::uint16_t(TypeID), RetrieveSourceStash);
    }
    catch (const std::invalid_argument& Error)
    {
        qWarning().noquote() << "A stash entry of an unknown object type was clicked:" << Error.what();
        return;
    }
    const auto Bound = m_pMouseMapper->getAvailableGameActionsForMouseInput(
        InputContextStashEntry, static_cast<Qt::MouseButton>(MouseButtonRaw),
        static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw), Actions);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() == ActionType::ContextMenu)
    {
        const auto Menu =
            norva::input::buildContextMenuGameActions(Actions, norva::config::StashObjectContextMenuActionTypes);
        const auto pMenu = contracts::IContextMenuController::getSharedInstance();
        if (!Menu.empty() && pMenu)
        {
            pMenu->showGameActions(Menu, InputContextStashEntry, *m_pMouseMapper);
        }
        return;
    }
    emit publishGameAction(Bound.front());
}

void TStashDialogController::requestOpenManageQuickLootDialog()
{
    close();
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(ActionType::OpenManageLootContainerFromStash));
}

void TStashDialogController::onRequestShowStashMessageDialog(QString Message)
{
    m_pMessageDialog->showDialog(qtTrId("info"), Message, norva::contracts::createOkButtons());
}

void TStashDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == ActionType::MarketBrowse)
    {
        close();
    }
}

void TStashDialogController::onStashContentChanged()
{
    std::set<int> Categories;
    if (m_pStashStorage && m_pAppearances)
    {
        for (const auto& [Key, Count] : m_pStashStorage->getObjectCounts())
        {
            try
            {
                const auto& Type =
                    m_pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Key.first);
                const auto pMarket = Type.getMarketProperties();
                Categories.insert(pMarket ? pMarket->Category : 0);
            }
            catch (const std::invalid_argument&)
            {
                // An unknown type has no category; rebuildStashContent leaves it out.
            }
        }
    }
    rebuildCategoryFilter(Categories);
    rebuildStashContent();
}

void TStashDialogController::rebuildCategoryFilter(const std::set<int>& Categories)
{
    const int Remembered = selectedCategory();

    std::vector<std::shared_ptr<TQmlObjectCategory>> NewCategories;
    for (const int Category : Categories)
    {
        NewCategories.push_back(std::make_shared<TQmlObjectCategory>(Category));
    }
    std::stable_sort(NewCategories.begin(), NewCategories.end(), &objectCategoryNameLess);
    NewCategories.insert(NewCategories.begin(), std::make_shared<TQmlObjectCategory>(AllCategories));
    m_Categories = std::move(NewCategories);

    m_CategoryFilterModel.clear();
    for (const auto& pCategory : m_Categories)
    {
        const QString Name = pCategory->getCategoryIdentifier() == AllCategories
                                 ? qtTrId("market_category_all")
                                 : getObjectCategoryDisplayName(pCategory->getCategoryIdentifier());
        m_CategoryFilterModel.append(QStringLiteral("%1 %2").arg(qtTrId("show"), Name));
    }
    emit categoryFilterModelChanged();

    m_CategoryFilterIndex = 0;
    for (std::size_t Index = 0; Index < m_Categories.size(); ++Index)
    {
        if (m_Categories[Index]->getCategoryIdentifier() == Remembered)
        {
            m_CategoryFilterIndex = int(Index);
            break;
        }
    }
    emit categoryFilterIndexChanged();
}

void TStashDialogController::rebuildTraderFilter(const QSet<QString>& TraderNames)
{
    const QString Remembered = selectedTraderName();

    QStringList Names(TraderNames.begin(), TraderNames.end());
    std::sort(Names.begin(), Names.end());
    Names.prepend(allTradersText());
    m_TraderNames = Names;

    m_TraderFilterModel.clear();
    m_TraderFilterModel.append(qtTrId("stash_no_trader_filter"));
    for (int Index = 1; Index < m_TraderNames.size(); ++Index)
    {
        m_TraderFilterModel.append(QStringLiteral("%1 %2").arg(qtTrId("bought_by"), m_TraderNames.at(Index)));
    }
    emit traderFilterModelChanged();

    m_TraderFilterIndex = std::max(0, int(m_TraderNames.indexOf(Remembered)));
    emit traderFilterIndexChanged();
}

int TStashDialogController::selectedCategory() const
{
    if (m_CategoryFilterIndex < 0 || std::size_t(m_CategoryFilterIndex) >= m_Categories.size())
    {
        return AllCategories;
    }
    return m_Categories[std::size_t(m_CategoryFilterIndex)]->getCategoryIdentifier();
}

QString TStashDialogController::selectedTraderName() const
{
    if (m_TraderFilterIndex < 0 || m_TraderFilterIndex >= m_TraderNames.size())
    {
        return allTradersText();
    }
    return m_TraderNames.at(m_TraderFilterIndex);
}

void TStashDialogController::rebuildStashContent()
{
    const QList<QObject*> OldEntries = m_StashContent;
    m_StashContent.clear();

    const int Category = selectedCategory();
    const std::set<std::uint16_t> Bought =
        m_pTraderStorage ? m_pTraderStorage->getObjectsBoughtByNpc(selectedTraderName()) : std::set<std::uint16_t>();
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    const int LootStyle =
        m_pClientOptions ? m_pClientOptions->getIntOption(norva::config::EClientOption::colorizeLootStyle) : 0;

    if (m_pStashStorage && m_pAppearances)
    {
        for (const auto& [Key, Count] : m_pStashStorage->getObjectCounts())
        {
            const std::uint16_t TypeID = Key.first;
            const norva::appearances::TAppearanceType* pType = nullptr;
            try
            {
                pType = &m_pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeID);
            }
            catch (const std::invalid_argument& Error)
            {
                qWarning().noquote() << "The stash holds an unknown object type:" << Error.what();
                continue;
            }
            const auto pMarket = pType->getMarketProperties();
            const int TypeCategory = pMarket ? pMarket->Category : 0;
            if (!m_NameFilter.isEmpty() && !pType->getName().contains(m_NameFilter, Qt::CaseInsensitive))
            {
                continue;
            }
            if (Category != AllCategories && Category != TypeCategory)
            {
                continue;
            }
            if (m_TraderFilterIndex != 0 && Bought.count(TypeID) == 0)
            {
                continue;
            }
            auto* pEntry =
                new norva::container::TQMLItemSlotData(TypeID, std::uint32_t(std::max(0, Count)), pType->getName());
            if (pMarket && pMarket->ShowAsObjectID != 0 && pMarket->ShowAsObjectID != TypeID)
            {
                pEntry->setDisplayTypeID(pMarket->ShowAsObjectID);
            }
            const int LootTier = pPrices ? pPrices->getLootValueTier(TypeID) : 0;
            if (LootTier != 0 && LootStyle == LootStyleGlowingBorders)
            {
                pEntry->setLootvalueImageSources(::shared::containerSlotGlowingBordersImageSource(LootTier), QString());
            }
            else if (LootTier != 0 && LootStyle == LootStyleColorEdges)
            {
                pEntry->setLootvalueImageSources(QString(), ::shared::containerSlotColorEdgesImageSource(LootTier));
            }
            m_StashContent.append(pEntry);
        }
    }
    std::stable_sort(m_StashContent.begin(), m_StashContent.end(), &norva::container::lessByNameThenTypeID);
    emit displaydStashContentChanged();
    for (QObject* pOld : OldEntries)
    {
        pOld->deleteLater();
    }
}

void TStashDialogController::clearStashContent()
{
    const QList<QObject*> OldEntries = m_StashContent;
    m_StashContent.clear();
    emit displaydStashContentChanged();
    for (QObject* pOld : OldEntries)
    {
        pOld->deleteLater();
    }
}

} // namespace norva::container

#include "moc_stashdialogcontroller.cpp"
