#include "cyclopedia/ui/characterinfolists/titlessortproxymodel.h"

#include "cyclopedia/ui/characterinfolists/titlesmodel.h"

namespace norva::cyclopedia
{
namespace
{

const norva::cyclopedia::TCharacterTitle* titleAt(const TTitlesModel& Model, int Row)
{
    const auto& Titles = Model.getValues();
    return Row >= 0 && std::size_t(Row) < Titles.size() ? &Titles[std::size_t(Row)] : nullptr;
}

} // namespace

TTitlesSortProxyModel::TTitlesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pModel(new TTitlesModel(this))
{
    setSourceModel(m_pModel);
}

TTitlesSortProxyModel::~TTitlesSortProxyModel() = default;

void TTitlesSortProxyModel::setNameFilter(const QString& Filter)
{
    if (Filter == m_NameFilter)
    {
        return;
    }
    m_NameFilter = Filter;
    invalidateFilter();
    emit filterChanged();
}

void TTitlesSortProxyModel::setTitleFilter(EQmlTitleFilter Filter)
{
    if (Filter == m_TitleFilter)
    {
        return;
    }
    m_TitleFilter = Filter;
    invalidateFilter();
    emit filterChanged();
}

bool TTitlesSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (SourceParent.isValid())
    {
        return false;
    }
    const norva::cyclopedia::TCharacterTitle* pTitle = titleAt(*m_pModel, SourceRow);
    if (!pTitle)
    {
        return false;
    }
    if (!m_NameFilter.isEmpty() && !pTitle->name.contains(m_NameFilter, Qt::CaseInsensitive))
    {
        return false;
    }
    switch (m_TitleFilter)
    {
    case ShowPermanentTitles:
        return pTitle->isPermanent;
    case ShowTemporaryTitles:
        return !pTitle->isPermanent;
    case ShowUnlockedTitles:
        return pTitle->isUnlocked;
    case ShowLockedTitles:
        return !pTitle->isUnlocked;
    default:
        return true;
    }
}

bool TTitlesSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const norva::cyclopedia::TCharacterTitle* pLeft = titleAt(*m_pModel, Left.row());
    const norva::cyclopedia::TCharacterTitle* pRight = titleAt(*m_pModel, Right.row());
    if (!pLeft || !pRight)
    {
        return pLeft && !pRight;
    }
    return pLeft->name.toLower() < pRight->name.toLower();
}

} // namespace norva::cyclopedia

#include "moc_titlessortproxymodel.cpp"
