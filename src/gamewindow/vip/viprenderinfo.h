#pragma once

#include "creatures/types/vipdata.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

namespace norva::gamewindow
{

// One row of the VIP list: a VIP as listed under one of its groups. A VIP that comes online is
// highlighted for a second.
class TVipRenderInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr int HighlightMilliseconds = 1000;

    TVipRenderInfo(const norva::creatures::TVipData& VipData, const QString& GroupName, bool FirstRowOfVip);
    ~TVipRenderInfo() override;

    norva::creatures::TCharacterID getCharacterId() const { return m_CharacterId; }
    const QString& getName() const { return m_Name; }
    std::uint8_t getIconId() const { return m_IconId; }
    norva::creatures::EVipState getState() const { return m_State; }
    bool isHighlighted() const { return m_Highlighted; }
    const QString& getGroupName() const { return m_GroupName; }
    bool isFirstRowOfVip() const { return m_FirstRowOfVip; }
    bool isHighlightTimerActive() const { return m_HighlightTimer.isActive(); }

    // Nothing for the same state; a change stops the highlight timer, and offline to online
    // highlights the row and starts it again.
    void setState(norva::creatures::EVipState State);

signals:
    void vipRenderInfoChanged(norva::creatures::TCharacterID CharacterID);

private slots:
    void onHighlightedTimerTimeout();

private:
    QTimer m_HighlightTimer;
    norva::creatures::TCharacterID m_CharacterId = 0;
    QString m_Name;
    std::uint8_t m_IconId = 0;
    norva::creatures::EVipState m_State = norva::creatures::BUDDY_STATUS_OFFLINE;
    bool m_Highlighted = false;
    std::vector<std::uint8_t> m_GroupIds;
    QString m_GroupName;
    bool m_FirstRowOfVip = false;
};

} // namespace norva::gamewindow
