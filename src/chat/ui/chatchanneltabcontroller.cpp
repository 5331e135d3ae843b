#include "chat/ui/chatchanneltabcontroller.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"

#include <algorithm>

namespace norva::chat
{

using norva::chat::TChatChannelIdentifierBase;

TChatChannelTabController::TChatChannelTabController(QObject* pParent)
    : QAbstractListModel(pParent)
{
    // The tab signals carry identifiers to spies and queued connections too.
    qRegisterMetaType<std::shared_ptr<norva::chat::TChatChannelIdentifierBase>>();
}

TChatChannelTabController::~TChatChannelTabController()
{
    for (const auto& Connection : m_StorageConnections)
    {
        disconnect(Connection);
    }
}

int TChatChannelTabController::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Tabs.size());
}

QVariant TChatChannelTabController::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || !isValidRow(Index.row()))
    {
        return QVariant();
    }
    const auto& pTab = m_Tabs[static_cast<std::size_t>(Index.row())];
    switch (Role)
    {
    case ChannelNameRole:
        return pTab->getIdentifier()->getDisplayName();
    case TabHighlightRole:
        return static_cast<int>(pTab->getHighlight());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TChatChannelTabController::roleNames() const
{
    return {{ChannelNameRole, "channelName"}, {TabHighlightRole, "tabHighlight"}};
}

void TChatChannelTabController::setChatChannelStorage(std::shared_ptr<norva::chat::TChatChannelStorage> pStorage)
{
    for (const auto& Connection : m_StorageConnections)
    {
        disconnect(Connection);
    }
    m_StorageConnections.clear();
    m_pStorage.reset();
    onMakeChannelWithRowIdCurrent(-1);
    if (!m_Tabs.empty())
    {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_Tabs.size()) - 1);
        m_Tabs.clear();
        endRemoveRows();
    }

    m_pStorage = std::move(pStorage);
    if (!m_pStorage)
    {
        return;
    }
    const auto Identifiers = m_pStorage->getChannelIdentifiers();
    if (!Identifiers.empty())
    {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(Identifiers.size()) - 1);
        for (const auto& pIdentifier : Identifiers)
        {
            m_Tabs.push_back(makeTab(pIdentifier));
        }
        endInsertRows();
        onMakeChannelWithRowIdCurrent(0);
    }
    using norva::chat::TChatChannelStorage;
    m_StorageConnections = {
        connect(m_pStorage.get(), &TChatChannelStorage::newChatChannelOpened, this,
                &TChatChannelTabController::onAddNewChatChannelTab),
        connect(m_pStorage.get(), &TChatChannelStorage::chatChannelReopend, this,
                &TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent),
        connect(m_pStorage.get(), &TChatChannelStorage::chatChannelRemoved, this,
                &TChatChannelTabController::onChatChannelRemoved),
        connect(m_pStorage.get(), &TChatChannelStorage::entryAddedToChatChannel, this,
                &TChatChannelTabController::onEntryAddedToChatChannel),
    };
}

std::shared_ptr<TChatChannelIdentifierBase> TChatChannelTabController::getIdentifierOfRow(int RowId) const
{
    return isValidRow(RowId) ? m_Tabs[static_cast<std::size_t>(RowId)]->getIdentifier() : nullptr;
}

std::shared_ptr<TChatChannelIdentifierBase> TChatChannelTabController::getCurrentIdentifier() const
{
    return getIdentifierOfRow(m_CurrentRowId);
}

TChatChannelTabRenderInfo* TChatChannelTabController::getTab(int RowId) const
{
    return isValidRow(RowId) ? m_Tabs[static_cast<std::size_t>(RowId)].get() : nullptr;
}

int TChatChannelTabController::indexOfChannel(const TChatChannelIdentifierBase& Identifier) const
{
    for (std::size_t Row = 0; Row < m_Tabs.size(); ++Row)
    {
        if (*m_Tabs[Row]->getIdentifier() == Identifier)
        {
            return static_cast<int>(Row);
        }
    }
    return -1;
}

uint TChatChannelTabController::getLeftButtonHighlight() const
{
    return highlightOfRows(0, static_cast<int>(m_HiddenLeft));
}

uint TChatChannelTabController::getRightButtonHighlight() const
{
    const int Count = static_cast<int>(m_Tabs.size());
    return highlightOfRows(Count - static_cast<int>(m_HiddenRight), Count);
}

void TChatChannelTabController::onAddNewChatChannelTab(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier)
    {
        return;
    }
    const int Row = static_cast<int>(m_Tabs.size());
    beginInsertRows(QModelIndex(), Row, Row);
    m_Tabs.push_back(makeTab(std::move(pIdentifier)));
    endInsertRows();
    if (m_MakeNewTabsCurrent)
    {
        onMakeChannelWithRowIdCurrent(Row);
    }
}

void TChatChannelTabController::onMakeChannelWithRowIdCurrent(int RowId)
{
    if (!isValidRow(RowId))
    {
        m_CurrentRowId = -1;
    }
    else
    {
        if (isValidRow(m_CurrentRowId))
        {
            m_Tabs[static_cast<std::size_t>(m_CurrentRowId)]->setHighlight(TabHighlightNone);
        }
        m_CurrentRowId = RowId;
        m_Tabs[static_cast<std::size_t>(RowId)]->setHighlight(TabHighlightCurrent);
    }
    emit currentRowIdChanged();
    emit currentChatChannelChanged(getCurrentIdentifier());
}

void TChatChannelTabController::onMakeNextChannelCurrent()
{
    if (!isValidRow(m_CurrentRowId))
    {
        return;
    }
    const int Count = static_cast<int>(m_Tabs.size());
    onMakeChannelWithRowIdCurrent((m_CurrentRowId + 1) % Count);
}

void TChatChannelTabController::onMakePreviousChannelCurrent()
{
    if (!isValidRow(m_CurrentRowId))
    {
        return;
    }
    const int Count = static_cast<int>(m_Tabs.size());
    onMakeChannelWithRowIdCurrent((m_CurrentRowId + Count - 1) % Count);
}

void TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent(
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier)
    {
        return;
    }
    const int Row = indexOfChannel(*pIdentifier);
    if (Row >= 0)
    {
        onMakeChannelWithRowIdCurrent(Row);
    }
}

void TChatChannelTabController::onChatChannelRemoved(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier)
    {
        return;
    }
    const int Row = indexOfChannel(*pIdentifier);
    if (Row < 0)
    {
        return;
    }
    const bool WasCurrent = Row == m_CurrentRowId;
    beginRemoveRows(QModelIndex(), Row, Row);
    m_Tabs.erase(m_Tabs.begin() + Row);
    endRemoveRows();
    if (WasCurrent)
    {
        // The tab that moved into the removed row, or the one before it when the last tab went.
        m_CurrentRowId = -1;
        const int Count = static_cast<int>(m_Tabs.size());
        onMakeChannelWithRowIdCurrent(Count == 0 ? -1 : std::min(Row, Count - 1));
    }
    else if (Row < m_CurrentRowId)
    {
        --m_CurrentRowId;
        emit currentRowIdChanged();
    }
}

void TChatChannelTabController::onEntryAddedToChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier)
    {
        return;
    }
    const int Row = indexOfChannel(*pIdentifier);
    if (Row < 0)
    {
        return;
    }
    if (m_pStorage)
    {
        const auto pChannel = m_pStorage->findChannel(*pIdentifier);
        if (pChannel && pChannel->isShownAsSecondary())
        {
            return;
        }
    }
    m_Tabs[static_cast<std::size_t>(Row)]->setHighlight(TabHighlightNewEntry);
}

void TChatChannelTabController::onTabHighlightChanged(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier)
    {
        return;
    }
    const int Row = indexOfChannel(*pIdentifier);
    if (Row < 0)
    {
        return;
    }
    emit dataChanged(index(Row), index(Row), {TabHighlightRole});
    if (Row < static_cast<int>(m_HiddenLeft))
    {
        emit leftButtonHighlightChanged();
    }
    if (Row >= static_cast<int>(m_Tabs.size()) - static_cast<int>(m_HiddenRight))
    {
        emit rightButtonHighlightChanged();
    }
}

void TChatChannelTabController::onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!isValidRow(RowId))
    {
        return;
    }
    emit chatChannelTabClicked(getIdentifierOfRow(RowId), static_cast<Qt::MouseButton>(MouseButtonRaw),
                               Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatChannelTabController::setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight)
{
    const auto Count = static_cast<uint>(m_Tabs.size());
    const uint Left = std::min(HiddenLeft, Count);
    const uint Right = std::min(HiddenRight, Count);
    if (Left != m_HiddenLeft)
    {
        m_HiddenLeft = Left;
        emit leftButtonHighlightChanged();
    }
    if (Right != m_HiddenRight)
    {
        m_HiddenRight = Right;
        emit rightButtonHighlightChanged();
    }
}

void TChatChannelTabController::moveTab(int SourceIndex, int TargetIndex)
{
    if (SourceIndex == TargetIndex || !isValidRow(SourceIndex) || !isValidRow(TargetIndex))
    {
        return;
    }
    const int Destination = TargetIndex > SourceIndex ? TargetIndex + 1 : TargetIndex;
    beginMoveRows(QModelIndex(), SourceIndex, SourceIndex, QModelIndex(), Destination);
    auto pTab = std::move(m_Tabs[static_cast<std::size_t>(SourceIndex)]);
    m_Tabs.erase(m_Tabs.begin() + SourceIndex);
    m_Tabs.insert(m_Tabs.begin() + TargetIndex, std::move(pTab));
    endMoveRows();
    // The current tab may have moved; its row is found again before the moved tab becomes current.
    if (isValidRow(m_CurrentRowId))
    {
        for (std::size_t Row = 0; Row < m_Tabs.size(); ++Row)
        {
            if (m_Tabs[Row]->getHighlight() == TabHighlightCurrent)
            {
                m_CurrentRowId = static_cast<int>(Row);
                break;
            }
        }
    }
    onMakeChannelWithRowIdCurrent(TargetIndex);
    // Tabs shifted across the hidden ends: the scroll buttons read their tabs again.
    emit leftButtonHighlightChanged();
    emit rightButtonHighlightChanged();
}

std::unique_ptr<TChatChannelTabRenderInfo> TChatChannelTabController::makeTab(
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    auto pTab = std::make_unique<TChatChannelTabRenderInfo>(std::move(pIdentifier), m_pTimerService);
    connect(pTab.get(), &TChatChannelTabRenderInfo::tabHighlightChanged, this,
            &TChatChannelTabController::onTabHighlightChanged);
    return pTab;
}

bool TChatChannelTabController::isValidRow(int RowId) const
{
    return RowId >= 0 && RowId < static_cast<int>(m_Tabs.size());
}

uint TChatChannelTabController::highlightOfRows(int First, int End) const
{
    bool Unread = false;
    for (int Row = std::max(First, 0); Row < std::min(End, static_cast<int>(m_Tabs.size())); ++Row)
    {
        const auto Highlight = m_Tabs[static_cast<std::size_t>(Row)]->getHighlight();
        if (Highlight == TabHighlightNewEntry)
        {
            return TabHighlightNewEntry;
        }
        Unread = Unread || Highlight == TabHighlightUnread;
    }
    return Unread ? TabHighlightUnread : TabHighlightNone;
}

} // namespace norva::chat

#include "moc_chatchanneltabcontroller.cpp"
