#pragma once

#include "game/spells/spelltable.h"
#include "shared/qtconnectionmanager.h"

#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <memory>
#include <unordered_set>

namespace norva::game
{
class IGameSession;
class TPlayerData;
} // namespace norva::game

namespace norva::gamewindow
{

class TSpellListDataModel;

// The spells of a TSpellListDataModel that pass the player's vocation, level and known spells
// and twelve user filters, sorted by lower-cased name. It follows the player data of the current
// game session and answers "castPossible" for the player. A changed filter emits configChanged.
class TSpellListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    TSpellListDataModelSortFilterProxy();
    ~TSpellListDataModelSortFilterProxy() override;

    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    bool getShowOnlyCurrentVocation() const { return m_ShowOnlyCurrentVocation; }
    bool getShowOnlyCurrentLevel() const { return m_ShowOnlyCurrentLevel; }
    bool getShowUnknownSpells() const { return m_ShowUnknownSpells; }
    bool getShowDruidSpells() const { return m_ShowDruidSpells; }
    bool getShowKnightSpells() const { return m_ShowKnightSpells; }
    bool getShowPaladinSpells() const { return m_ShowPaladinSpells; }
    bool getShowSorcererSpells() const { return m_ShowSorcererSpells; }
    bool getShowAttackSpellGroup() const { return m_ShowAttackSpellGroup; }
    bool getShowHealingSpellGroup() const { return m_ShowHealingSpellGroup; }
    bool getShowSupportSpellGroup() const { return m_ShowSupportSpellGroup; }
    bool getShowPremiumOnlySpells() const { return m_ShowPremiumOnlySpells; }
    bool getShowFreeSpells() const { return m_ShowFreeSpells; }

    // Each stores a differing value, filters again and emits configChanged; an equal value does
    // nothing.
    void setShowOnlyCurrentVocation(bool Show);
    void setShowOnlyCurrentLevel(bool Show);
    void setShowUnknownSpells(bool Show);
    void setShowDruidSpells(bool Show);
    void setShowKnightSpells(bool Show);
    void setShowPaladinSpells(bool Show);
    void setShowSorcererSpells(bool Show);
    void setShowAttackSpellGroup(bool Show);
    void setShowHealingSpellGroup(bool Show);
    void setShowSupportSpellGroup(bool Show);
    void setShowPremiumOnlySpells(bool Show);
    void setShowFreeSpells(bool Show);

    QVariant data(const QModelIndex& Index, int Role) const override;

signals:
    void configChanged();

public slots:
    // The source model's value of the named role for a row of this proxy, as a text.
    QVariant getDataWithRoleName(int RowIndex, QByteArray RoleName);
    void onPlayerDataChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    void setFlag(bool& Flag, bool Value);

    std::shared_ptr<TSpellListDataModel> m_pModel;
    ::shared::TQtConnectionManager m_Connections;
    bool m_ShowOnlyCurrentVocation = false;
    uint8_t m_Vocation = 0;
    bool m_ShowOnlyCurrentLevel = false;
    uint16_t m_Level = 0;
    bool m_ShowUnknownSpells = false;
    std::unordered_set<norva::game::ESpell> m_KnownSpells;
    bool m_ShowDruidSpells = true;
    bool m_ShowKnightSpells = true;
    bool m_ShowPaladinSpells = true;
    bool m_ShowSorcererSpells = true;
    bool m_ShowAttackSpellGroup = true;
    bool m_ShowHealingSpellGroup = true;
    bool m_ShowSupportSpellGroup = true;
    bool m_ShowPremiumOnlySpells = true;
    bool m_ShowFreeSpells = true;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
};

} // namespace norva::gamewindow
