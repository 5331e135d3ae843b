#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace shared
{

// A list model over a vector of entries kept in the order TLess. setEntries takes new entries in
// any order and updates the rows by a merge, so a view keeps its position and selection when
// the list changes a little: rows that compare equal under TLess stay (and are overwritten with
// dataChanged when TEqual says they differ), others are removed or inserted where they belong.
template <class TEntry, class TLess, class TEqual>
class TPartialUpdateVectorAbstractListModel : public QAbstractListModel
{
public:
    using TEntries = std::vector<TEntry>;

    explicit TPartialUpdateVectorAbstractListModel(QObject* pParent = nullptr)
        : QAbstractListModel(pParent)
    {
    }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override
    {
        return Parent.isValid() ? 0 : int(m_Entries.size());
    }

    virtual void setEntries(const TEntries& NewEntries)
    {
        // The given list stays as it is; the merge walks a sorted list of its positions.
        std::vector<std::size_t> Order(NewEntries.size());
        std::iota(Order.begin(), Order.end(), std::size_t(0));
        const TLess Less;
        std::stable_sort(Order.begin(), Order.end(),
                         [&](std::size_t A, std::size_t B) { return Less(NewEntries[A], NewEntries[B]); });

        if (m_Entries.empty())
        {
            if (!Order.empty())
            {
                beginInsertRows(QModelIndex(), 0, int(Order.size()) - 1);
                for (const std::size_t Position : Order)
                {
                    m_Entries.push_back(NewEntries[Position]);
                }
                endInsertRows();
            }
            return;
        }
        if (Order.empty())
        {
            beginRemoveRows(QModelIndex(), 0, int(m_Entries.size()) - 1);
            m_Entries.clear();
            endRemoveRows();
            return;
        }

        const TEqual Equal;
        std::size_t Row = 0;
        std::size_t Next = 0;
        while (Row < m_Entries.size() && Next < Order.size())
        {
            const TEntry& New = NewEntries[Order[Next]];
            if (!Less(m_Entries[Row], New) && !Less(New, m_Entries[Row]))
            {
                if (!Equal(m_Entries[Row], New))
                {
                    m_Entries[Row] = New;
                    const QModelIndex Changed = index(int(Row), 0);
                    emit dataChanged(Changed, Changed);
                }
                ++Row;
                ++Next;
            }
            else if (Less(m_Entries[Row], New))
            {
                beginRemoveRows(QModelIndex(), int(Row), int(Row));
                m_Entries.erase(m_Entries.begin() + std::ptrdiff_t(Row));
                endRemoveRows();
            }
            else
            {
                beginInsertRows(QModelIndex(), int(Row), int(Row));
                m_Entries.insert(m_Entries.begin() + std::ptrdiff_t(Row), New);
                endInsertRows();
                ++Row;
                ++Next;
            }
        }
        // The walk ends when either side is used up: what is left of the other is appended or
        // removed.
        if (Next < Order.size())
        {
            for (; Next < Order.size(); ++Next)
            {
                const int At = int(m_Entries.size());
                beginInsertRows(QModelIndex(), At, At);
                m_Entries.push_back(NewEntries[Order[Next]]);
                endInsertRows();
            }
        }
        else if (Row < m_Entries.size())
        {
            beginRemoveRows(QModelIndex(), int(Row), int(m_Entries.size()) - 1);
            m_Entries.erase(m_Entries.begin() + std::ptrdiff_t(Row), m_Entries.end());
            endRemoveRows();
        }
    }

    const TEntries& getEntries() const { return m_Entries; }

protected:
    // The entry of a row, or null for any index outside the rows.
    const TEntry* entryAt(const QModelIndex& Index) const
    {
        if (!Index.isValid() || Index.parent().isValid() || Index.column() != 0 || Index.row() < 0 ||
            std::size_t(Index.row()) >= m_Entries.size())
        {
            return nullptr;
        }
        return &m_Entries[std::size_t(Index.row())];
    }

    // dataChanged over every row for the given roles; nothing without rows.
    void emitDataChangedForAllRows(const QVector<int>& Roles)
    {
        if (!m_Entries.empty())
        {
            emit dataChanged(index(0, 0), index(int(m_Entries.size()) - 1, 0), Roles);
        }
    }

    TEntries m_Entries;
};

} // namespace shared
