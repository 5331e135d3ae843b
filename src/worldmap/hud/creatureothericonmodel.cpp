#include "worldmap/hud/creatureothericonmodel.h"

#include <algorithm>

namespace norva::worldmap
{

TCreatureOtherIconModel::TCreatureOtherIconModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TCreatureOtherIconModel::~TCreatureOtherIconModel() = default;

int TCreatureOtherIconModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Entries.size());
}

QVariant TCreatureOtherIconModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= rowCount())
    {
        return {};
    }
    const auto& Entry = m_Entries[static_cast<std::size_t>(Index.row())];
    switch (Role)
    {
    case ImageRole:
        return Entry.image;
    case ValueRole:
        return Entry.value;
    case ShowValueRole:
        return Entry.showValue;
    default:
        return {};
    }
}

QHash<int, QByteArray> TCreatureOtherIconModel::roleNames() const
{
    return {{ImageRole, "image"}, {ValueRole, "value"}, {ShowValueRole, "showValue"}};
}

void TCreatureOtherIconModel::setEntries(std::vector<TQmlCreatureOtherIconEntry> Entries)
{
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const TQmlCreatureOtherIconEntry& A, const TQmlCreatureOtherIconEntry& B)
                     { return A.image < B.image; });
    Entries.erase(std::unique(Entries.begin(), Entries.end(),
                              [](const TQmlCreatureOtherIconEntry& A, const TQmlCreatureOtherIconEntry& B)
                              { return A.image == B.image; }),
                  Entries.end());

    // Both lists are sorted: walk them together, removing, inserting and changing rows.
    std::size_t Row = 0;
    std::size_t Next = 0;
    while (Row < m_Entries.size() || Next < Entries.size())
    {
        const int At = static_cast<int>(Row);
        if (Next >= Entries.size() || (Row < m_Entries.size() && m_Entries[Row].image < Entries[Next].image))
        {
            beginRemoveRows(QModelIndex(), At, At);
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(Row));
            endRemoveRows();
        }
        else if (Row >= m_Entries.size() || Entries[Next].image < m_Entries[Row].image)
        {
            beginInsertRows(QModelIndex(), At, At);
            m_Entries.insert(m_Entries.begin() + static_cast<std::ptrdiff_t>(Row), Entries[Next]);
            endInsertRows();
            ++Row;
            ++Next;
        }
        else
        {
            auto& Entry = m_Entries[Row];
            const auto& New = Entries[Next];
            if (Entry.value != New.value || Entry.showValue != New.showValue)
            {
                Entry.value = New.value;
                Entry.showValue = New.showValue;
                const QModelIndex Changed = index(At);
                emit dataChanged(Changed, Changed, {ValueRole, ShowValueRole});
            }
            ++Row;
            ++Next;
        }
    }
}

} // namespace norva::worldmap

#include "moc_creatureothericonmodel.cpp"
