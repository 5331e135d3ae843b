#include "chat/ui/chatchannelcontroller.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/gameactions/chatgameactionprovider.h"
#include "config/clientoptions.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "creatures/creature.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactiontype.h"
#include "input/mouseinputtogameactionmapper.h"
#include "shared/textformatting.h"

#include <QAbstractTextDocumentLayout>
#include <QQmlEngine>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

using norva::contracts::IContextMenuController;

namespace norva::chat
{

namespace
{

using norva::chat::EChatChannelIdentifierType;
using norva::chat::TChatEntry;

const QColor KeywordLinkColor(32, 160, 255);

constexpr int InputContextChatLine = 5;
constexpr std::uint16_t HelpChannelId = 7;

// The line's context menu in this order; 1 separates groups.
const std::vector<int32_t> LineContextMenuTypes = {44,  59,  121, 159, 160, 1, 55,  139, 56, 1,
                                                   146, 147, 1,   170, 161, 1, 154, 1,   57};

void layOut(QTextDocument& Document, const QString& Html, int Width, const QFont& Font)
{
    Document.setDocumentMargin(0);
    Document.setUseDesignMetrics(false);
    Document.setDefaultFont(Font);
    Document.setTextWidth(Width);
    Document.setHtml(Html);
}

QString plainTextOf(const QString& Html)
{
    QTextDocument Document;
    Document.setHtml(Html);
    return Document.toPlainText();
}

} // namespace

TChatTutorialMarkerRenderInfo::TChatTutorialMarkerRenderInfo(int TutorialMarkerID, int StartIndex, int Length)
    : m_TutorialMarkerID(TutorialMarkerID)
    , m_StartIndex(StartIndex)
    , m_Length(Length)
{
}

TChatChannelController::TChatChannelController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                               bool Secondary, QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_Secondary(Secondary)
    , m_ChatFont(QStringLiteral("Verdana"), 8, 75, false)
{
    if (m_pClientOptions)
    {
        m_ShowTimestamp = m_pClientOptions->getBoolOption(norva::config::EClientOption::consoleShowTimestamps);
        m_ShowLevel = m_pClientOptions->getBoolOption(norva::config::EClientOption::consoleShowLevels);
        connect(m_pClientOptions.get(), &norva::config::TClientOptions::chatChannelControllerOptionsChanged, this,
                &TChatChannelController::onChatChannelControllerOptionsChanged);
    }
}

TChatChannelController::~TChatChannelController()
{
    for (const auto& Connection : m_ChannelConnections)
    {
        disconnect(Connection);
    }
}

int TChatChannelController::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TChatChannelController::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= static_cast<int>(m_Rows.size()))
    {
        return QVariant();
    }
    auto& Row = m_Rows[static_cast<std::size_t>(Index.row())];
    switch (Role)
    {
    case ChatTextRole:
        return Row.htmlText;
    case SelectionStartIndexRole:
        return Row.selectionStart;
    case SelectionEndIndexRole:
        return Row.selectionEnd;
    case Qt::SizeHintRole:
    {
        if (Row.cachedWidth == -1 && Row.cachedHeight == -1)
        {
            QTextDocument Document;
            layOut(Document, Row.htmlText, m_ChatWidth, m_ChatFont);
            const QSizeF Size = Document.size();
            Row.cachedWidth = static_cast<int>(Size.width() + 0.5);
            Row.cachedHeight = static_cast<int>(Size.height() + 0.5);
        }
        return QSize(Row.cachedWidth, Row.cachedHeight);
    }
    case TutorialMarkerRole:
    {
        if (!m_pChannel)
        {
            return QVariant();
        }
        const auto pMarker = m_pChannel->getTutorialMarker();
        if (!pMarker || pMarker->entryId != Row.entryId)
        {
            return QVariant();
        }
        QTextDocument Document;
        layOut(Document, Row.htmlText, m_ChatWidth, m_ChatFont);
        for (const auto& Range : Document.firstBlock().textFormats())
        {
            const QString Href = Range.format.anchorHref();
            if (!Href.isEmpty() && Href == pMarker->keyword)
            {
                // Made for each request: the view that asked owns it and lets it go with the row.
                auto* pInfo = new TChatTutorialMarkerRenderInfo(pMarker->markerId, Range.start, Range.length);
                QQmlEngine::setObjectOwnership(pInfo, QQmlEngine::JavaScriptOwnership);
                return QVariant::fromValue<QObject*>(pInfo);
            }
        }
        return QVariant();
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags TChatChannelController::flags(const QModelIndex& Index) const
{
    return Index.isValid() ? QAbstractListModel::flags(Index) : Qt::ItemIsEnabled;
}

QHash<int, QByteArray> TChatChannelController::roleNames() const
{
    return {{ChatTextRole, "chatText"},
            {SelectionStartIndexRole, "selectionStartIndex"},
            {SelectionEndIndexRole, "selectionEndIndex"},
            {Qt::SizeHintRole, "sizeHint"},
            {TutorialMarkerRole, "tutorialMarker"}};
}

void TChatChannelController::appendFormattedEntry(TChatEntryRow& Row, const TChatEntry& Entry, bool ShowTimestamp,
                                                  bool ShowLevel)
{
    Row.cachedWidth = -1;
    Row.cachedHeight = -1;
    Row.selectionStart = 0;
    Row.selectionEnd = 0;
    Row.anchorOffset = 0;

    QString Prefix;
    Prefix.reserve(46);
    if (ShowTimestamp)
    {
        Prefix += Entry.timestamp.toString(QStringLiteral("hh:mm")) + QLatin1Char(' ');
    }
    const bool Talk = Entry.kind == TChatEntry::SpeakerTalk;
    if (Entry.kind == TChatEntry::SpeakerText || Talk)
    {
        Prefix += Entry.speakerName;
        if (Talk && Entry.traded != 0)
        {
            Prefix += QStringLiteral(" (Traded)");
        }
        if (Talk && ShowLevel)
        {
            Prefix += QStringLiteral(" [%1]").arg(Entry.speakerLevel);
        }
        Prefix += QStringLiteral(": ");
    }

    // Texts come from other players: escaped first, so that only the markup this client resolves
    // below becomes rich text.
    QString Text = Entry.text.toHtmlEscaped();
    ::shared::convertNewlinesToHtmlBreaks(Text);
    if (Entry.kind == TChatEntry::SpeakerText)
    {
        ::shared::convertBracedKeywordsToLinks(Text, KeywordLinkColor);
    }
    else if (Entry.kind == TChatEntry::MarkupText)
    {
        ::shared::replaceColorMarkup(Text, &::shared::fontColorReplacement);
    }
    // The prefix counts as the player reads it; the text as its rich text shows it.
    Row.plainTextLength = Prefix.length() + QTextDocumentFragment::fromHtml(Text).toPlainText().length();

    // The speaker's name comes from the server: the prefix is escaped like the text, so that a
    // name never turns into markup.
    QString Html = Prefix.toHtmlEscaped() + Text;
    ::shared::wrapInFontColor(Html, Entry.color);
    Row.htmlText =
        ::shared::HTML_HANGING_INDENT_PARAGRAPH_BEGIN.arg(HangingIndentPixels) + Html + ::shared::HTML_PARAGRAPH_END;
}

void TChatChannelController::setChatChannel(std::shared_ptr<norva::chat::TChatChannel> pChannel)
{
    if (pChannel && pChannel == m_pChannel)
    {
        emit scrollViewToEnd();
        return;
    }
    resetChatChannel();
    if (!pChannel)
    {
        return;
    }
    m_pChannel = std::move(pChannel);
    onIdRangeChanged(m_pChannel->getFirstEntryId(), m_pChannel->getAfterLastEntryId());
    using norva::chat::TChatChannel;
    m_ChannelConnections = {
        connect(m_pChannel.get(), &TChatChannel::idRangeChanged, this, &TChatChannelController::onIdRangeChanged),
        connect(m_pChannel.get(), &TChatChannel::serverLogSubscriptionChanged, this,
                &TChatChannelController::chatChannelPropertyChanged),
        connect(m_pChannel.get(), &TChatChannel::isClosedChanged, this,
                &TChatChannelController::chatChannelPropertyChanged),
        connect(m_pChannel.get(), &TChatChannel::tutorialMarkerChanged, this,
                [this]
                {
                    if (!m_Rows.empty())
                    {
                        emit dataChanged(index(0), index(static_cast<int>(m_Rows.size()) - 1), {TutorialMarkerRole});
                    }
                }),
    };
    emit chatChannelPropertyChanged();
    emit chatChannelChanged();
}

void TChatChannelController::resetChatChannel()
{
    if (m_pChannel)
    {
        for (const auto& Connection : m_ChannelConnections)
        {
            disconnect(Connection);
        }
        m_ChannelConnections.clear();
        m_pChannel.reset();
        emit chatChannelPropertyChanged();
        emit chatChannelChanged();
    }
    removeAllRows();
}

bool TChatChannelController::hasSelection() const
{
    if (m_Rows.empty())
    {
        return false;
    }
    if (m_TopRow != m_BottomRow)
    {
        return true;
    }
    const auto& Row = m_Rows[static_cast<std::size_t>(m_TopRow)];
    return Row.selectionStart != Row.selectionEnd;
}

QString TChatChannelController::selectedText() const
{
    if (m_Rows.empty())
    {
        return QString();
    }
    QStringList Pieces;
    for (int Row = m_TopRow; Row >= m_BottomRow; --Row)
    {
        const auto& Entry = m_Rows[static_cast<std::size_t>(Row)];
        Pieces.append(rowPlainText(Row).mid(Entry.selectionStart, Entry.selectionEnd - Entry.selectionStart));
    }
    return Pieces.join(QLatin1Char('\n'));
}

void TChatChannelController::copySelection()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionCopyTextToClipboard>(selectedText()));
}

QString TChatChannelController::allPlainText() const
{
    QStringList Lines;
    for (int Row = 0; Row < static_cast<int>(m_Rows.size()); ++Row)
    {
        Lines.append(rowPlainText(Row));
    }
    return Lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool TChatChannelController::canSubscribeToServerLog() const
{
    if (!m_pChannel)
    {
        return false;
    }
    const auto Type = m_pChannel->getIdentifier()->getType();
    return Type != EChatChannelIdentifierType::LocalChat && Type != EChatChannelIdentifierType::ServerLog;
}

bool TChatChannelController::isSubscribedToServerLog() const
{
    return m_pChannel && m_pChannel->receivesServerLog();
}

bool TChatChannelController::writesToLocalChat() const
{
    if (!m_pChannel || m_pChannel->isClosed())
    {
        return true;
    }
    switch (m_pChannel->getIdentifier()->getType())
    {
    case EChatChannelIdentifierType::LocalChat:
    case EChatChannelIdentifierType::ServerLog:
    case EChatChannelIdentifierType::Loot:
    case EChatChannelIdentifierType::CharacterTracking:
        return true;
    default:
        return false;
    }
}

QString TChatChannelController::getChannelName() const
{
    return m_pChannel ? m_pChannel->getIdentifier()->getDisplayName() : QString();
}

void TChatChannelController::onChatChannelControllerOptionsChanged()
{
    if (m_pClientOptions)
    {
        onEntryFormatChanged(m_pClientOptions->getBoolOption(norva::config::EClientOption::consoleShowTimestamps),
                             m_pClientOptions->getBoolOption(norva::config::EClientOption::consoleShowLevels));
    }
}

void TChatChannelController::onEntryFormatChanged(bool ShowTimestamp, bool ShowLevel)
{
    if (ShowTimestamp == m_ShowTimestamp && ShowLevel == m_ShowLevel)
    {
        return;
    }
    m_ShowTimestamp = ShowTimestamp;
    m_ShowLevel = ShowLevel;
    for (auto& Row : m_Rows)
    {
        Row = makeRow(Row.entryId);
    }
    m_TopRow = m_BottomRow = m_AnchorRow = m_EndRow = 0;
    if (!m_Rows.empty())
    {
        emit dataChanged(index(0), index(static_cast<int>(m_Rows.size()) - 1), {ChatTextRole, Qt::SizeHintRole});
    }
}

void TChatChannelController::onIdRangeChanged(norva::chat::TChatEntryID FirstId, norva::chat::TChatEntryID AfterLastId)
{
    if (!m_pChannel)
    {
        return;
    }
    if (FirstId == AfterLastId)
    {
        removeAllRows();
        return;
    }
    if (m_Rows.empty())
    {
        const int Count = static_cast<int>(AfterLastId - FirstId);
        beginInsertRows(QModelIndex(), 0, Count - 1);
        for (auto Id = FirstId; Id < AfterLastId; ++Id)
        {
            m_Rows.insert(m_Rows.begin(), makeRow(Id));
        }
        endInsertRows();
        emit scrollViewToEnd();
        return;
    }
    while (!m_Rows.empty() && m_Rows.back().entryId < FirstId)
    {
        const int Last = static_cast<int>(m_Rows.size()) - 1;
        beginRemoveRows(QModelIndex(), Last, Last);
        m_Rows.pop_back();
        // The selection keeps pointing at rows that exist.
        m_TopRow = std::min(m_TopRow, std::max(Last - 1, 0));
        m_BottomRow = std::min(m_BottomRow, m_TopRow);
        m_AnchorRow = std::min(m_AnchorRow, std::max(Last - 1, 0));
        m_EndRow = std::min(m_EndRow, std::max(Last - 1, 0));
        endRemoveRows();
        if (m_AutoScrollToEnd)
        {
            emit scrollViewToEnd();
        }
    }
    const auto Newest = m_Rows.empty() ? FirstId : m_Rows.front().entryId + 1;
    for (auto Id = std::max(Newest, FirstId); Id < AfterLastId; ++Id)
    {
        beginInsertRows(QModelIndex(), 0, 0);
        m_Rows.insert(m_Rows.begin(), makeRow(Id));
        // The selection stays on its entries, which moved one row down.
        if (m_Rows.size() > 1)
        {
            ++m_TopRow;
            ++m_BottomRow;
            ++m_AnchorRow;
            ++m_EndRow;
        }
        endInsertRows();
        if (m_AutoScrollToEnd)
        {
            emit scrollViewToEnd();
        }
    }
}

void TChatChannelController::startNewSelection(int EntryIndex, int CursorPosition)
{
    const int Count = static_cast<int>(m_Rows.size());
    if (Count == 0 || EntryIndex < 0 || EntryIndex >= Count)
    {
        return;
    }
    const int Top = std::min(m_TopRow, Count - 1);
    const int Bottom = std::min(m_BottomRow, Top);
    for (int Row = Bottom; Row <= Top; ++Row)
    {
        auto& Entry = m_Rows[static_cast<std::size_t>(Row)];
        Entry.selectionStart = Entry.selectionEnd = 0;
    }
    emitSelectionChanged(Bottom, Top);
    auto& Entry = m_Rows[static_cast<std::size_t>(EntryIndex)];
    Entry.selectionStart = Entry.selectionEnd = Entry.anchorOffset = CursorPosition;
    m_TopRow = m_BottomRow = m_AnchorRow = m_EndRow = EntryIndex;
    emitSelectionChanged(EntryIndex, EntryIndex);
}

void TChatChannelController::updateSelection(int EntryIndex, int CursorPosition)
{
    const int Count = static_cast<int>(m_Rows.size());
    if (Count == 0 || EntryIndex < 0 || EntryIndex >= Count)
    {
        return;
    }
    // Rows left behind when the end crosses to the other side of the anchor lose their selection,
    // so that the selection always is one block of rows.
    const int Low = std::min(m_AnchorRow, EntryIndex);
    const int High = std::max(m_AnchorRow, EntryIndex);
    for (int Row = m_BottomRow; Row <= m_TopRow; ++Row)
    {
        if (Row < Low || Row > High)
        {
            auto& Entry = m_Rows[static_cast<std::size_t>(Row)];
            Entry.selectionStart = Entry.selectionEnd = 0;
        }
    }
    for (int Row = Low; Row <= High; ++Row)
    {
        applySelectionToRow(Row, EntryIndex, CursorPosition);
    }
    const int ChangedLow = std::min({m_BottomRow, Low, m_EndRow});
    const int ChangedHigh = std::max({m_TopRow, High, m_EndRow});
    m_BottomRow = Low;
    m_TopRow = High;
    m_EndRow = EntryIndex;
    emitSelectionChanged(ChangedLow, ChangedHigh);
}

void TChatChannelController::selectAll()
{
    if (!m_pChannel || m_Rows.empty())
    {
        return;
    }
    startNewSelection(static_cast<int>(m_Rows.size()) - 1, 0);
    updateSelection(0, m_Rows.front().plainTextLength);
}

void TChatChannelController::selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd)
{
    startNewSelection(EntryIndex, PassageStart);
    updateSelection(EntryIndex, PassageEnd);
}

void TChatChannelController::setChatWidth(int NewWidth)
{
    if (NewWidth == m_ChatWidth)
    {
        return;
    }
    m_ChatWidth = NewWidth;
    for (auto& Row : m_Rows)
    {
        Row.cachedWidth = Row.cachedHeight = -1;
    }
    if (!m_Rows.empty())
    {
        emit dataChanged(index(0), index(static_cast<int>(m_Rows.size()) - 1), {Qt::SizeHintRole});
    }
}

void TChatChannelController::setChatFont(QFont NewFont)
{
    if (NewFont == m_ChatFont)
    {
        return;
    }
    m_ChatFont = NewFont;
    for (auto& Row : m_Rows)
    {
        Row.cachedWidth = Row.cachedHeight = -1;
    }
    if (!m_Rows.empty())
    {
        emit dataChanged(index(0), index(static_cast<int>(m_Rows.size()) - 1), {Qt::SizeHintRole});
    }
}

void TChatChannelController::setAutoScrollToEnd(bool AutoScroll)
{
    m_AutoScrollToEnd = AutoScroll;
}

void TChatChannelController::setSubscribeToServerLog(bool Subscribe)
{
    if (m_pChannel)
    {
        emit requestSubscribeToServerLog(Subscribe, m_pChannel->getIdentifier());
    }
}

void TChatChannelController::closeChannel()
{
    if (m_pChannel)
    {
        emit requestCloseChannel(m_pChannel->getIdentifier());
    }
}

void TChatChannelController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TChatChannelController::setMouseInputMapper(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMapper)
{
    m_pMouseInputMapper = std::move(pMapper);
}

void TChatChannelController::onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pChannel || !m_pMouseInputMapper || EntryId < 0 ||
        EntryId >= static_cast<int>(m_Rows.size()))
    {
        return;
    }
    const auto pProvider = m_pGameSession->getChatGameActionProvider();
    if (!pProvider)
    {
        return;
    }
    const TChatEntryRow& Row = m_Rows[static_cast<std::size_t>(EntryId)];
    const TChatEntry Entry = m_pChannel->getEntry(Row.entryId);
    QString OwnName;
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
    {
        OwnName = pPlayer->getDisplayName();
    }
    const auto* pNumbered =
        dynamic_cast<const norva::chat::TChannelIDChatChannelIdentifier*>(m_pChannel->getIdentifier().get());
    const bool HelpChannel = pNumbered &&
                             m_pChannel->getIdentifier()->getType() == EChatChannelIdentifierType::ChannelId &&
                             pNumbered->getChannelId() == HelpChannelId;
    const auto Candidates =
        pProvider->getGameActionsForChatEntry(Row.htmlText, Entry, selectedText(), OwnName, HelpChannel, m_Secondary);
    const auto Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
        InputContextChatLine, static_cast<Qt::MouseButton>(MouseButtonRaw), Qt::KeyboardModifiers(KeyboardModifiersRaw),
        Candidates);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() != norva::input::GameActionType::ContextMenu)
    {
        emit publishGameAction(Bound.front());
        return;
    }
    const auto Entries = norva::input::buildContextMenuGameActions(Candidates, LineContextMenuTypes);
    if (!Entries.empty())
    {
        if (IContextMenuController* pMenu = IContextMenuController::getInstance())
        {
            pMenu->showGameActions(Entries, InputContextChatLine, *m_pMouseInputMapper);
        }
    }
}

TChatEntryRow TChatChannelController::makeRow(norva::chat::TChatEntryID Id) const
{
    TChatEntryRow Row;
    Row.entryId = Id;
    appendFormattedEntry(Row, m_pChannel->getEntry(Id), m_ShowTimestamp, m_ShowLevel);
    return Row;
}

void TChatChannelController::removeAllRows()
{
    m_TopRow = m_BottomRow = m_AnchorRow = m_EndRow = 0;
    if (m_Rows.empty())
    {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_Rows.size()) - 1);
    m_Rows.clear();
    endRemoveRows();
    emit scrollViewToEnd();
}

void TChatChannelController::applySelectionToRow(int Row, int EndRow, int Cursor)
{
    auto& Entry = m_Rows[static_cast<std::size_t>(Row)];
    const int AnchorOffset = m_Rows[static_cast<std::size_t>(m_AnchorRow)].anchorOffset;
    if (EndRow == m_AnchorRow)
    {
        Entry.selectionStart = std::min(AnchorOffset, Cursor);
        Entry.selectionEnd = std::max(AnchorOffset, Cursor);
    }
    else if (EndRow < m_AnchorRow)
    {
        // The end is newer than the anchor.
        Entry.selectionStart = Row == m_AnchorRow ? AnchorOffset : 0;
        Entry.selectionEnd = Row == EndRow ? Cursor : Entry.plainTextLength;
    }
    else
    {
        Entry.selectionStart = Row == EndRow ? Cursor : 0;
        Entry.selectionEnd = Row == m_AnchorRow ? AnchorOffset : Entry.plainTextLength;
    }
}

QString TChatChannelController::rowPlainText(int Row) const
{
    return plainTextOf(m_Rows[static_cast<std::size_t>(Row)].htmlText);
}

void TChatChannelController::emitSelectionChanged(int First, int Last)
{
    const int Count = static_cast<int>(m_Rows.size());
    First = std::max(First, 0);
    Last = std::min(Last, Count - 1);
    if (First <= Last)
    {
        emit dataChanged(index(First), index(Last), {SelectionStartIndexRole, SelectionEndIndexRole});
    }
}

} // namespace norva::chat

#include "moc_chatchannelcontroller.cpp"
