#include "trade/ui/charactertrade/charactertradedialogcontroller.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "contracts/formatting/amountformatters.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactiontype.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"
#include "shared/timeformatting.h"
#include "trade/charactertrade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertrade/charactertradestorage.h"
#include "trade/ui/charactertrade/characterauctionconfiguration.h"
#include "trade/ui/charactertrade/charactertradelistmodels.h"
#include "trade/ui/charactertrade/qmlcharacterdata.h"

#include <QDebug>
#include <QUrl>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::trade
{

namespace
{

using norva::qmlcomponents::TNorvaEnumsQmlType;
using norva::trade::ECharacterTradeDataType;

QString withColorMarkup(QString Text)
{
    ::shared::replaceColorMarkup(Text, ::shared::fontColorReplacement);
    return Text;
}

} // namespace

TCharacterTradeDialogController::TCharacterTradeDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                                 QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pCharacterData(new TQMLCharacterData(this))
    , m_pAuctionConfiguration(new TCharacterAuctionConfiguration(this))
    , m_pConditionsModel(new TCharacterTradeNotificationsAbstractListModel(this))
    , m_pConfirmationsModel(new TCharacterTradeNotificationsAbstractListModel(this))
    , m_pHighlightsModel(new TTextualHighlightsSortProxyModel(TItemHighlightsSortProxyModel::SelectionMode,
                                                              m_pAuctionConfiguration->getSelectedHighlights(), this))
    , m_pItemsModel(new TItemHighlightsSortProxyModel(TItemHighlightsSortProxyModel::SelectionMode,
                                                      m_pAuctionConfiguration->getSelectedItems(), this))
    , m_pOverviewHighlightsModel(new TTextualHighlightsSortProxyModel(
          TItemHighlightsSortProxyModel::OverviewMode, m_pAuctionConfiguration->getSelectedHighlights(), this))
    , m_pOverviewItemsModel(new TItemHighlightsSortProxyModel(TItemHighlightsSortProxyModel::OverviewMode,
                                                              m_pAuctionConfiguration->getSelectedItems(), this))
{
}

TCharacterTradeDialogController::~TCharacterTradeDialogController() = default;

void TCharacterTradeDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/CharacterTradeDialog.qml")));
}

void TCharacterTradeDialogController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    close();
    m_SessionConnections.disconnectAll();
    m_pStorage = m_SessionParts.get<norva::trade::TCharacterTradeStorage>();
    if (m_pStorage)
    {
        m_SessionConnections.add(connect(m_pStorage.get(), &norva::trade::TCharacterTradeStorage::infoUpdated, this,
                                         &TCharacterTradeDialogController::onInfoUpdated));
    }
}

std::shared_ptr<norva::trade::TCharacterTradeProtocolMessageHandler> TCharacterTradeDialogController::handler() const
{
    return m_SessionParts.get<norva::trade::TCharacterTradeProtocolMessageHandler>();
}

void TCharacterTradeDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == norva::input::GameActionType::OpenTradeCharacterDialog)
        showDialog();
}

void TCharacterTradeDialogController::showDialog()
{
    close();
    createQml();
    show();
    const auto pHandler = handler();
    if (!pHandler)
        return;
    pHandler->sendRequestConditions();
    pHandler->sendRequestHighlights();
    m_HasUnfulfilledConditions = true;
    m_HasConfirmationError = true;
    m_pAuctionConfiguration->reset();
    emit hasUnfulfilledConditionsChanged();
    emit hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::closeDialog()
{
    close();
}

void TCharacterTradeDialogController::closeButtonClicked()
{
    close();
    emit dialogClosed();
}

void TCharacterTradeDialogController::requestClose()
{
    close();
}

void TCharacterTradeDialogController::addHighlight(int HighlightID)
{
    m_pAuctionConfiguration->getSelectedHighlights()->insert(HighlightID);
    m_pAuctionConfiguration->announceSelectedHighlights();
    m_pHighlightsModel->invalidate();
    m_pOverviewHighlightsModel->invalidate();
}

void TCharacterTradeDialogController::removeHighlight(int HighlightID)
{
    m_pAuctionConfiguration->getSelectedHighlights()->erase(HighlightID);
    m_pAuctionConfiguration->announceSelectedHighlights();
    m_pHighlightsModel->invalidate();
    m_pOverviewHighlightsModel->invalidate();
}

void TCharacterTradeDialogController::addItem(int ItemID, int UpgradeTier)
{
    m_pAuctionConfiguration->getSelectedItems()->insert({uint16_t(ItemID), uint8_t(UpgradeTier)});
    m_pAuctionConfiguration->announceSelectedItems();
    m_pItemsModel->invalidate();
    m_pOverviewItemsModel->invalidate();
}

void TCharacterTradeDialogController::removeItem(int ItemID, int UpgradeTier)
{
    m_pAuctionConfiguration->getSelectedItems()->erase({uint16_t(ItemID), uint8_t(UpgradeTier)});
    m_pAuctionConfiguration->announceSelectedItems();
    m_pItemsModel->invalidate();
    m_pOverviewItemsModel->invalidate();
}

void TCharacterTradeDialogController::requestConditions()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    pHandler->sendRequestConditions();
    m_HasUnfulfilledConditions = true;
    emit hasUnfulfilledConditionsChanged();
}

void TCharacterTradeDialogController::requestCheckConfiguration()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    pHandler->sendCheckConfiguration(buildRequestData());
    m_HasConfirmationError = true;
    emit hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::requestConfirmConfiguration()
{
    if (const auto pHandler = handler())
        pHandler->sendConfirmConfiguration(buildRequestData());
}

norva::trade::TCharacterTradeConfigurationRequestData TCharacterTradeDialogController::buildRequestData() const
{
    norva::trade::TCharacterTradeConfigurationRequestData Data;
    Data.minimumBid = m_pAuctionConfiguration->getMinimumBid();
    Data.auctionEndTimestamp = m_pAuctionConfiguration->getAuctionEndTimestamp();
    for (const int32_t Id : *m_pAuctionConfiguration->getSelectedHighlights())
    {
        if (Id >= 0 && Id <= 0xFFFF)
        {
            Data.selectedTextualHighlightIds.push_back(uint16_t(Id));
        }
        else if (Id > TCharacterAuctionConfiguration::StoreItemHighlightOffset &&
                 Id - TCharacterAuctionConfiguration::StoreItemHighlightOffset <= 0xFFFF)
        {
            Data.selectedStoreItems.push_back(
                {uint16_t(Id - TCharacterAuctionConfiguration::StoreItemHighlightOffset), 0});
        }
        // An id outside both ranges names nothing the server sent; it is not sent.
    }
    for (const norva::trade::THighlightedObject& Item : *m_pAuctionConfiguration->getSelectedItems())
        Data.selectedItems.push_back(Item);
    return Data;
}

void TCharacterTradeDialogController::onInfoUpdated(norva::trade::ECharacterTradeDataType DataType)
{
    if (!m_pGameSession || !m_pStorage)
        return;
    switch (DataType)
    {
    case ECharacterTradeDataType::CharacterData:
        updateCharacterData(*m_pStorage);
        return;
    case ECharacterTradeDataType::Items:
        updateItems(*m_pStorage);
        return;
    case ECharacterTradeDataType::StoreItems:
    case ECharacterTradeDataType::TextualHighlights:
        updateTextualHighlights(*m_pStorage);
        return;
    case ECharacterTradeDataType::Summary:
        updateConfirmations(*m_pStorage);
        return;
    }
}

void TCharacterTradeDialogController::updateCharacterData(const norva::trade::TCharacterTradeStorage& Storage)
{
    const norva::trade::TCharacterTradeCharacterInfo& Info = Storage.getCharacterInfo();
    m_pCharacterData->setCharacterInfo(Info);
    std::vector<TCharacterTradeNotification> Rows;
    bool Unfulfilled = false;
    for (const norva::trade::TCharacterTradeSellCondition& Condition : Info.sellConditions)
    {
        Rows.push_back({Condition.text, Condition.fulfilled ? TNorvaEnumsQmlType::Yes : TNorvaEnumsQmlType::No});
        Unfulfilled = Unfulfilled || !Condition.fulfilled;
    }
    m_HasUnfulfilledConditions = Unfulfilled;
    m_pConditionsModel->setRows(std::move(Rows));
    emit hasUnfulfilledConditionsChanged();
    m_pAuctionConfiguration->applyBounds(Info.minimumAuctionEndTimestamp, Info.maximumAuctionEndTimestamp,
                                         Info.minimumAllowedMinimumBid);
}

std::pair<QString, QString> TCharacterTradeDialogController::objectTexts(uint16_t ItemId) const
{
    const auto pAppearances = m_SessionParts.get<norva::appearances::TAppearancesManager>();
    if (!pAppearances || !pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, ItemId))
    {
        // The server named an object the client does not know: the row stays selectable with the
        // unknown text instead of the whole list failing.
        qWarning() << "Character trade: no object appearance type" << ItemId;
        return {QString(), QString()};
    }
    const norva::appearances::TAppearanceType& Type =
        pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, ItemId);
    return {Type.getName(), Type.getDescription()};
}

void TCharacterTradeDialogController::updateItems(const norva::trade::TCharacterTradeStorage& Storage)
{
    std::vector<THighlightItem> Rows;
    for (const norva::trade::TCharacterTradeItem& Item : Storage.getItems())
    {
        auto [Name, Description] = objectTexts(Item.itemId);
        Rows.push_back(
            {Item.itemId, Item.upgradeTier, Name.isEmpty() ? qtTrId("dummy_unknown") : Name, Description, Item.amount});
    }
    m_pAuctionConfiguration->clearSelectedItems();
    m_pItemsModel->setHighlightRows(Rows);
    m_pOverviewItemsModel->setHighlightRows(std::move(Rows));
}

void TCharacterTradeDialogController::updateTextualHighlights(const norva::trade::TCharacterTradeStorage& Storage)
{
    std::vector<TTextualHighlight> Rows;
    for (const norva::trade::TCharacterTradeTextualCategory& Category : Storage.getTextualCategories())
    {
        const QString Icon = ::shared::characterTradeCategoryImageSource(int(Category.category));
        for (const norva::trade::TCharacterTradeTextualEntry& Entry : Category.entries)
            Rows.push_back({Icon, Category.categoryName, Entry.highlightId, Entry.text});
    }
    const QString StoreIcon =
        ::shared::characterTradeCategoryImageSource(int(norva::trade::ECharacterTradeHighlightCategory::StoreItems));
    for (const norva::trade::TCharacterTradeItem& Item : Storage.getStoreItems())
    {
        const QString Name = objectTexts(Item.itemId).first;
        Rows.push_back({StoreIcon, qtTrId("charactertrade_store_items_category"),
                        uint32_t(Item.itemId) + uint32_t(TCharacterAuctionConfiguration::StoreItemHighlightOffset),
                        qtTrId("charactertrade_store_items_template")
                            .arg(formatNumberWithThousandSeparators(std::int64_t(Item.amount)),
                                 Name.isEmpty() ? qtTrId("dummy_unknown") : Name)});
    }
    m_pAuctionConfiguration->clearSelectedHighlights();
    m_pHighlightsModel->setHighlightRows(Rows);
    m_pOverviewHighlightsModel->setHighlightRows(std::move(Rows));
}

void TCharacterTradeDialogController::updateConfirmations(const norva::trade::TCharacterTradeStorage& Storage)
{
    std::vector<TCharacterTradeNotification> Rows;
    const uint16_t Fee = Storage.getAuctionFee();
    if (Fee != 0)
    {
        m_HasConfirmationError = false;
        for (const QString& Error : Storage.getSummaryErrors())
        {
            Rows.push_back({Error, TNorvaEnumsQmlType::No});
            m_HasConfirmationError = true;
        }
        // The server's character name is filled in after the colour markup, escaped and in one step,
        // so neither braces nor "%2" in it change the line.
        Rows.push_back({withColorMarkup(qtTrId("charactertrade_confirmation_minimum_bid"))
                            .arg(Storage.getCharacterInfo().characterName.toHtmlEscaped(),
                                 QString::number(m_pAuctionConfiguration->getMinimumBid())),
                        TNorvaEnumsQmlType::Yes});
        Rows.push_back({withColorMarkup(qtTrId("charactertrade_confirmation_auction_end")
                                            .arg(::shared::formatTimestamp(
                                                quint32(m_pAuctionConfiguration->getAuctionEndTimestamp()), true))),
                        TNorvaEnumsQmlType::Yes});
        Rows.push_back(
            {withColorMarkup(qtTrId("charactertrade_confirmation_auction_fee").arg(Fee)), TNorvaEnumsQmlType::Yes});
        for (const char* Id : {"charactertrade_confirmation_insecure_coins", "charactertrade_confirmation_no_refund",
                               "charactertrade_confirmation_privacy_warning"})
            Rows.push_back({withColorMarkup(qtTrId(Id)), TNorvaEnumsQmlType::Warning});
    }
    m_pConfirmationsModel->setRows(std::move(Rows));
    emit hasConfirmationErrorChanged();
}

QObject* TCharacterTradeDialogController::characterData() const
{
    return m_pCharacterData;
}

QObject* TCharacterTradeDialogController::auctionConfiguration() const
{
    return m_pAuctionConfiguration;
}

QObject* TCharacterTradeDialogController::conditionsModel() const
{
    return m_pConditionsModel;
}

QObject* TCharacterTradeDialogController::highlightsModel() const
{
    return m_pHighlightsModel;
}

QObject* TCharacterTradeDialogController::itemsModel() const
{
    return m_pItemsModel;
}

QObject* TCharacterTradeDialogController::characterOverviewHighlightsModel() const
{
    return m_pOverviewHighlightsModel;
}

QObject* TCharacterTradeDialogController::characterOverviewItemsModel() const
{
    return m_pOverviewItemsModel;
}

QObject* TCharacterTradeDialogController::confirmationsModel() const
{
    return m_pConfirmationsModel;
}

} // namespace norva::trade

#include "moc_charactertradedialogcontroller.cpp"
