#pragma once

#include "chat/chatentry.h"

#include <QAbstractListModel>
#include <QFont>
#include <QMetaObject>

#include <memory>
#include <vector>

namespace norva::chat
{
class TChatChannel;
class TChatChannelIdentifierBase;
} // namespace norva::chat

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::chat
{

// One row of a chat view: the entry as HTML and the part of its plain text that is selected.
struct TChatEntryRow
{
    QString htmlText;
    int selectionStart = 0;
    int selectionEnd = 0;
    int anchorOffset = 0;
    int plainTextLength = 0;
    norva::chat::TChatEntryID entryId = 0;
    int cachedWidth = -1;
    int cachedHeight = -1;
};

// Where a row's text carries the link that a tutorial marker points at.
class TChatTutorialMarkerRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tutorialMarkerID READ getTutorialMarkerID CONSTANT FINAL)
    Q_PROPERTY(int startIndex READ getStartIndex CONSTANT FINAL)
    Q_PROPERTY(int length READ getLength CONSTANT FINAL)

public:
    TChatTutorialMarkerRenderInfo(int TutorialMarkerID, int StartIndex, int Length);
    int getTutorialMarkerID() const { return m_TutorialMarkerID; }
    int getStartIndex() const { return m_StartIndex; }
    int getLength() const { return m_Length; }

private:
    int m_TutorialMarkerID;
    int m_StartIndex;
    int m_Length;
};

// The list model of one chat view: the entries of one channel as HTML rows, newest first (row 0
// is the newest entry), following the channel's id range one entry at a time, with a text
// selection over several rows. Texts from other players are HTML-escaped before they become rich
// text, so a line can never carry markup of its own. GUI thread only.
class TChatChannelController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool canSubscribeToServerLog READ canSubscribeToServerLog NOTIFY chatChannelPropertyChanged FINAL)
    Q_PROPERTY(bool isSubscribedToServerLog READ isSubscribedToServerLog NOTIFY chatChannelPropertyChanged FINAL)
    Q_PROPERTY(bool writesToLocalChat READ writesToLocalChat NOTIFY chatChannelPropertyChanged FINAL)
    Q_PROPERTY(bool canBeClosed READ canSubscribeToServerLog NOTIFY chatChannelPropertyChanged FINAL)
    Q_PROPERTY(QString channelName READ getChannelName NOTIFY chatChannelChanged FINAL)

public:
    enum ERole : int
    {
        ChatTextRole = Qt::UserRole + 1,
        SelectionStartIndexRole = Qt::UserRole + 2,
        SelectionEndIndexRole = Qt::UserRole + 3,
        TutorialMarkerRole = Qt::UserRole + 4,
    };

    static constexpr int HangingIndentPixels = 10;

    TChatChannelController(std::shared_ptr<norva::config::TClientOptions> pClientOptions, bool Secondary,
                           QObject* pParent = nullptr);
    ~TChatChannelController() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Fills one row from an entry: the optional time and speaker prefix, the escaped text with its
    // keywords as links (speaker texts) or its colour markup resolved (mode texts), in the entry's
    // colour inside a paragraph with a hanging indent.
    static void appendFormattedEntry(TChatEntryRow& Row, const norva::chat::TChatEntry& Entry, bool ShowTimestamp,
                                     bool ShowLevel);

    // Shows the channel's entries and follows it; the same channel again only scrolls to the end.
    void setChatChannel(std::shared_ptr<norva::chat::TChatChannel> pChannel);
    void resetChatChannel();
    const std::shared_ptr<norva::chat::TChatChannel>& getChatChannel() const { return m_pChannel; }
    bool isSecondary() const { return m_Secondary; }
    // Line clicks ask the session's chat actions and the mapper's bindings.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void setMouseInputMapper(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMapper);

    bool hasSelection() const;
    QString selectedText() const;
    void copySelection();
    // Every row as plain text, newest first, each followed by a line break.
    QString allPlainText() const;
    const TChatEntryRow& getRow(int Row) const { return m_Rows[static_cast<std::size_t>(Row)]; }
    bool getAutoScrollToEnd() const { return m_AutoScrollToEnd; }

    bool canSubscribeToServerLog() const;
    bool isSubscribedToServerLog() const;
    bool writesToLocalChat() const;
    QString getChannelName() const;

signals:
    void contentHeightChanged();
    void scrollViewToEnd();
    void chatChannelPropertyChanged();
    void chatChannelChanged();
    void requestCloseChannel(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pChannelToClose);
    void requestSubscribeToServerLog(bool Subscribe,
                                     std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pChannelToClose);
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onChatChannelControllerOptionsChanged();
    void onEntryFormatChanged(bool ShowTimestamp, bool ShowLevel);
    void onIdRangeChanged(norva::chat::TChatEntryID FirstId, norva::chat::TChatEntryID AfterLastId);

public:
    Q_INVOKABLE void startNewSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void updateSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd);
    Q_INVOKABLE void setChatWidth(int NewWidth);
    Q_INVOKABLE void setChatFont(QFont NewFont);
    Q_INVOKABLE void setAutoScrollToEnd(bool AutoScroll);
    Q_INVOKABLE void setSubscribeToServerLog(bool Subscribe);
    Q_INVOKABLE void closeChannel();
    // A click on the line of row EntryId: the bound chat-line action, or the line's context menu.
    Q_INVOKABLE void onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw);

private:
    TChatEntryRow makeRow(norva::chat::TChatEntryID Id) const;
    void removeAllRows();
    void applySelectionToRow(int Row, int EndRow, int Cursor);
    QString rowPlainText(int Row) const;
    void emitSelectionChanged(int First, int Last);

    // Mutable for the sizes measured on request and cached in the rows.
    mutable std::vector<TChatEntryRow> m_Rows;
    std::shared_ptr<norva::chat::TChatChannel> m_pChannel;
    std::vector<QMetaObject::Connection> m_ChannelConnections;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    bool m_Secondary;
    bool m_ShowTimestamp = true;
    bool m_ShowLevel = true;
    int m_TopRow = 0;
    int m_BottomRow = 0;
    int m_AnchorRow = 0;
    int m_EndRow = 0;
    int m_ChatWidth = 0;
    QFont m_ChatFont;
    bool m_AutoScrollToEnd = true;
};

} // namespace norva::chat
