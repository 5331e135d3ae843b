#include "cyclopedia/ui/characterinfolists/titlesmodel.h"

namespace norva::cyclopedia
{

TTitlesModel::TTitlesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TTitlesModel::~TTitlesModel() = default;

QVariant TTitlesModel::data(const QModelIndex& Index, int Role) const
{
    const norva::cyclopedia::TCharacterTitle* pTitle = valueAt(Index);
    if (!pTitle)
    {
        return QVariant();
    }
    switch (Role)
    {
    case TitleIdRole:
        return int(pTitle->id);
    case NameRole:
        return pTitle->name;
    case DescriptionRole:
        return pTitle->description;
    case IsPermanentRole:
        return pTitle->isPermanent;
    case IsUnlockedRole:
        return pTitle->isUnlocked;
    case CanBeChosenRole:
        // A temporary title can be chosen even while locked.
        return !pTitle->isPermanent || pTitle->isUnlocked;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TTitlesModel::roleNames() const
{
    return {
        {TitleIdRole, "titleId"},         {NameRole, "name"},
        {DescriptionRole, "description"}, {IsPermanentRole, "isPermanent"},
        {IsUnlockedRole, "isUnlocked"},   {CanBeChosenRole, "canBeChosen"},
    };
}

} // namespace norva::cyclopedia

#include "moc_titlesmodel.cpp"
