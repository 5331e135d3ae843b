#pragma once

#include "chat/ui/chatchanneltabrenderinfo.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace norva::chat
{
class TChatChannelIdentifierBase;
class TChatChannelStorage;
} // namespace norva::chat

namespace norva::chat
{

// The chat window's tab row: one tab per channel of the session's channel storage, in the
// storage's order with later openings at the end. Knows the current tab, flashes tabs whose
// channel received entries and tells the scroll buttons whether hidden tabs carry a highlight.
// GUI thread only.
class TChatChannelTabController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentRowId READ getCurrentRowId NOTIFY currentRowIdChanged FINAL)
    Q_PROPERTY(uint leftButtonHighlight READ getLeftButtonHighlight NOTIFY leftButtonHighlightChanged FINAL)
    Q_PROPERTY(uint rightButtonHighlight READ getRightButtonHighlight NOTIFY rightButtonHighlightChanged FINAL)

public:
    enum ERole : int
    {
        ChannelNameRole = Qt::UserRole + 1,
        TabHighlightRole = Qt::UserRole + 2,
    };

    explicit TChatChannelTabController(QObject* pParent = nullptr);
    ~TChatChannelTabController() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Drops the tabs of the previous storage and makes one tab per channel of the new one, the
    // first of them current. Null leaves the row empty.
    void setChatChannelStorage(std::shared_ptr<norva::chat::TChatChannelStorage> pStorage);
    std::shared_ptr<norva::chat::TChatChannelIdentifierBase> getIdentifierOfRow(int RowId) const;
    std::shared_ptr<norva::chat::TChatChannelIdentifierBase> getCurrentIdentifier() const;
    TChatChannelTabRenderInfo* getTab(int RowId) const;
    // The first tab whose identifier equals the given one, -1 when none.
    int indexOfChannel(const norva::chat::TChatChannelIdentifierBase& Identifier) const;
    void setMakeNewTabsCurrent(bool MakeCurrent) { m_MakeNewTabsCurrent = MakeCurrent; }
    bool getMakeNewTabsCurrent() const { return m_MakeNewTabsCurrent; }
    // Runs the flashes of the tabs made from now on; null takes the event loop's timers.
    void setTimerService(std::shared_ptr<norva::shared::ITimerService> pTimerService)
    {
        m_pTimerService = std::move(pTimerService);
    }

    int getCurrentRowId() const { return m_CurrentRowId; }
    uint getLeftButtonHighlight() const;
    uint getRightButtonHighlight() const;

signals:
    void currentRowIdChanged();
    void leftButtonHighlightChanged();
    void rightButtonHighlightChanged();
    void currentChatChannelChanged(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelTabClicked(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier,
                               Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);

public slots:
    void onAddNewChatChannelTab(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void onMakeChannelWithRowIdCurrent(int RowId);
    void onMakeNextChannelCurrent();
    void onMakePreviousChannelCurrent();
    void onMakeChannelWithChatChannelIdentifierCurrent(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelRemoved(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void onEntryAddedToChatChannel(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void onTabHighlightChanged(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);

public:
    Q_INVOKABLE void onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw);
    Q_INVOKABLE void setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight);
    Q_INVOKABLE void moveTab(int SourceIndex, int TargetIndex);

private:
    std::unique_ptr<TChatChannelTabRenderInfo> makeTab(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    bool isValidRow(int RowId) const;
    uint highlightOfRows(int First, int End) const;

    std::vector<std::unique_ptr<TChatChannelTabRenderInfo>> m_Tabs;
    std::shared_ptr<norva::chat::TChatChannelStorage> m_pStorage;
    std::vector<QMetaObject::Connection> m_StorageConnections;
    int m_CurrentRowId = -1;
    uint m_HiddenLeft = 0;
    uint m_HiddenRight = 0;
    bool m_MakeNewTabsCurrent = false;
    std::shared_ptr<norva::shared::ITimerService> m_pTimerService;
};

} // namespace norva::chat
