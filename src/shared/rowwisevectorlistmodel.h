#pragma once

#include "shared/simplevectorabstractlistmodel.h"

#include <algorithm>
#include <utility>

namespace shared
{

// A vector list model whose whole list is replaced row by row: surplus rows leave at the end, new
// rows join at the end, and the rows that stay are refreshed in one dataChanged, so views and
// proxies keep their items, selections and scroll positions for them.
template <class TValue>
class TRowWiseVectorListModel : public TSimpleVectorAbstractListModel<TValue>
{
    using TBase = TSimpleVectorAbstractListModel<TValue>;

public:
    using TBase::TBase;
    using typename TBase::TValues;

    void setValues(TValues Values) override
    {
        const int OldRows = int(this->m_Values.size());
        const int NewRows = int(Values.size());
        if (NewRows < OldRows)
        {
            this->beginRemoveRows(QModelIndex(), NewRows, OldRows - 1);
            this->m_Values = std::move(Values);
            this->endRemoveRows();
        }
        else if (NewRows > OldRows)
        {
            this->beginInsertRows(QModelIndex(), OldRows, NewRows - 1);
            this->m_Values = std::move(Values);
            this->endInsertRows();
        }
        else
        {
            this->m_Values = std::move(Values);
        }
        const int Kept = std::min(OldRows, NewRows);
        if (Kept > 0)
        {
            emit this->dataChanged(this->index(0, 0), this->index(Kept - 1, 0));
        }
    }
};

} // namespace shared
