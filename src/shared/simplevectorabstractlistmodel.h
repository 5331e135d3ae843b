#pragma once

#include <QAbstractListModel>

#include <utility>
#include <vector>

namespace shared
{

// A list model over a vector of values: one row per value. Derived models answer data and
// roleNames; rowCount may be overridden to show more rows than values (padding rows).
// setValues replaces the whole vector with a model reset; derived models override it with
// row-wise inserts, removes and dataChanged.
template <class TValue>
class TSimpleVectorAbstractListModel : public QAbstractListModel
{
public:
    using TValues = std::vector<TValue>;

    explicit TSimpleVectorAbstractListModel(QObject* pParent = nullptr)
        : QAbstractListModel(pParent)
    {
    }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override
    {
        return Parent.isValid() ? 0 : int(m_Values.size());
    }

    virtual void setValues(TValues Values)
    {
        beginResetModel();
        m_Values = std::move(Values);
        endResetModel();
    }

    const TValues& getValues() const { return m_Values; }

protected:
    // The value of a row inside the vector, or null for any other index.
    const TValue* valueAt(const QModelIndex& Index) const
    {
        if (!Index.isValid() || Index.parent().isValid() || Index.column() != 0 || Index.row() < 0 ||
            std::size_t(Index.row()) >= m_Values.size())
        {
            return nullptr;
        }
        return &m_Values[std::size_t(Index.row())];
    }

    // dataChanged over every row of rowCount for the given roles; nothing without rows.
    void emitDataChangedForAllRows(const QVector<int>& Roles)
    {
        const int Rows = rowCount();
        if (Rows > 0)
        {
            emit dataChanged(index(0, 0), index(Rows - 1, 0), Roles);
        }
    }

    TValues m_Values;
};

} // namespace shared
