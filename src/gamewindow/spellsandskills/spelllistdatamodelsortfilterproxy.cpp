#include "gamewindow/spellsandskills/spelllistdatamodelsortfilterproxy.h"

#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/spellsandskills/spelllistdatamodel.h"

namespace norva::gamewindow
{

namespace
{

bool hasGroup(const norva::game::TSpellInfo& Spell, uint8_t Group)
{
    return Spell.groupPrimary == Group || Spell.groupSecondary == Group;
}

} // namespace

TSpellListDataModelSortFilterProxy::TSpellListDataModelSortFilterProxy()
    : QSortFilterProxyModel(nullptr)
    , m_pModel(std::make_shared<TSpellListDataModel>())
{
    setSourceModel(m_pModel.get());
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TSpellListDataModelSortFilterProxy::~TSpellListDataModelSortFilterProxy()
{
    m_Connections.disconnectAll();
    setSourceModel(nullptr);
}

void TSpellListDataModelSortFilterProxy::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_Connections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
    {
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData)
        {
            m_Connections.add(connect(m_pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                      &TSpellListDataModelSortFilterProxy::onPlayerDataChanged));
        }
    }
    onPlayerDataChanged();
}

void TSpellListDataModelSortFilterProxy::onPlayerDataChanged()
{
    if (!m_pPlayerData)
    {
        m_KnownSpells.clear();
        m_Vocation = 0;
        m_Level = 0;
        invalidate();
        return;
    }
    bool Changed = false;
    const auto& Known = m_pPlayerData->getKnownSpells();
    bool SameSpells = Known.size() == m_KnownSpells.size();
    for (auto It = m_KnownSpells.begin(); SameSpells && It != m_KnownSpells.end(); ++It)
    {
        SameSpells = Known.count(static_cast<int>(*It)) != 0;
    }
    if (!SameSpells)
    {
        m_KnownSpells.clear();
        for (const int Spell : Known)
        {
            m_KnownSpells.insert(static_cast<norva::game::ESpell>(Spell));
        }
        Changed = true;
    }
    if (m_pPlayerData->getVocation() != m_Vocation)
    {
        m_Vocation = m_pPlayerData->getVocation();
        Changed = true;
    }
    if (m_pPlayerData->getLevel() != m_Level)
    {
        m_Level = m_pPlayerData->getLevel();
        Changed = true;
    }
    if (Changed)
    {
        invalidate();
    }
}

void TSpellListDataModelSortFilterProxy::setFlag(bool& Flag, bool Value)
{
    if (Flag == Value)
    {
        return;
    }
    Flag = Value;
    invalidate();
    emit configChanged();
}

void TSpellListDataModelSortFilterProxy::setShowOnlyCurrentVocation(bool Show)
{
    setFlag(m_ShowOnlyCurrentVocation, Show);
}

void TSpellListDataModelSortFilterProxy::setShowOnlyCurrentLevel(bool Show)
{
    setFlag(m_ShowOnlyCurrentLevel, Show);
}

void TSpellListDataModelSortFilterProxy::setShowUnknownSpells(bool Show)
{
    setFlag(m_ShowUnknownSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowDruidSpells(bool Show)
{
    setFlag(m_ShowDruidSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowKnightSpells(bool Show)
{
    setFlag(m_ShowKnightSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowPaladinSpells(bool Show)
{
    setFlag(m_ShowPaladinSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowSorcererSpells(bool Show)
{
    setFlag(m_ShowSorcererSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowAttackSpellGroup(bool Show)
{
    setFlag(m_ShowAttackSpellGroup, Show);
}

void TSpellListDataModelSortFilterProxy::setShowHealingSpellGroup(bool Show)
{
    setFlag(m_ShowHealingSpellGroup, Show);
}

void TSpellListDataModelSortFilterProxy::setShowSupportSpellGroup(bool Show)
{
    setFlag(m_ShowSupportSpellGroup, Show);
}

void TSpellListDataModelSortFilterProxy::setShowPremiumOnlySpells(bool Show)
{
    setFlag(m_ShowPremiumOnlySpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowFreeSpells(bool Show)
{
    setFlag(m_ShowFreeSpells, Show);
}

bool TSpellListDataModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid())
    {
        return false;
    }
    const auto Spell = static_cast<norva::game::ESpell>(Index.data(TSpellListDataModel::EnumIdRole).toUInt());
    const norva::game::TSpellInfo& Info = norva::game::getSpellTable().at(Spell);
    const auto& Vocations = Info.allowedVocations;

    bool Accepted = true;
    if (m_ShowOnlyCurrentVocation)
    {
        Accepted = Accepted && Vocations.count(m_Vocation) != 0;
    }
    if (m_ShowOnlyCurrentLevel)
    {
        Accepted = Accepted && m_Level >= Info.minimumCasterLevel;
    }
    if (!m_ShowUnknownSpells)
    {
        Accepted = Accepted && m_KnownSpells.count(Spell) != 0;
    }
    const bool VocationPasses =
        (m_ShowDruidSpells && Vocations.count(4) != 0) || (m_ShowKnightSpells && Vocations.count(1) != 0) ||
        (m_ShowPaladinSpells && Vocations.count(2) != 0) || (m_ShowSorcererSpells && Vocations.count(3) != 0);
    const bool GroupPasses = (m_ShowAttackSpellGroup && hasGroup(Info, norva::game::SPELL_GROUP_ATTACK)) ||
                             (m_ShowHealingSpellGroup && hasGroup(Info, norva::game::SPELL_GROUP_HEALING)) ||
                             (m_ShowSupportSpellGroup && hasGroup(Info, norva::game::SPELL_GROUP_SUPPORT));
    const bool PremiumPasses = (m_ShowPremiumOnlySpells && Info.premiumOnly) || (m_ShowFreeSpells && !Info.premiumOnly);
    return Accepted && VocationPasses && GroupPasses && PremiumPasses;
}

bool TSpellListDataModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    return Left.data(TSpellListDataModel::NameRole).toString().toLower() <
           Right.data(TSpellListDataModel::NameRole).toString().toLower();
}

QVariant TSpellListDataModelSortFilterProxy::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= rowCount())
    {
        return QVariant();
    }
    const QModelIndex SourceIndex = mapToSource(Index);
    if (Role != TSpellListDataModel::CastPossibleRole)
    {
        return sourceModel()->data(SourceIndex, Role);
    }
    const auto Spell = static_cast<norva::game::ESpell>(SourceIndex.data(TSpellListDataModel::EnumIdRole).toUInt());
    const auto& Table = norva::game::getSpellTable();
    const auto Found = Table.find(Spell);
    if (Found == Table.end())
    {
        return false;
    }
    const norva::game::TSpellInfo& Info = Found->second;
    return m_KnownSpells.count(Spell) != 0 && Info.allowedVocations.count(m_Vocation) != 0 &&
           m_Level >= Info.minimumCasterLevel;
}

QVariant TSpellListDataModelSortFilterProxy::getDataWithRoleName(int RowIndex, QByteArray RoleName)
{
    const QModelIndex SourceIndex = mapToSource(index(RowIndex, 0));
    const int Role = m_pModel->roleNames().key(RoleName, 0);
    return m_pModel->data(SourceIndex, Role).toString();
}

} // namespace norva::gamewindow

#include "moc_spelllistdatamodelsortfilterproxy.cpp"
