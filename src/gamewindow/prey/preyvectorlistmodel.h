#pragma once

#include "shared/simplevectorabstractlistmodel.h"

#include <algorithm>
#include <utility>

namespace norva::gamewindow
{

// A vector list model that replaces its values row by row: surplus rows leave at the end, new
// rows join at the end, and the rows that stay are refreshed in one dataChanged. Views and proxies
// keep their state for the rows that stay.
template <class TValue>
class TPreyVectorListModel : public ::shared::TSimpleVectorAbstractListModel<TValue>
{
public:
    using typename ::shared::TSimpleVectorAbstractListModel<TValue>::TValues;

    explicit TPreyVectorListModel(QObject* pParent = nullptr)
        : ::shared::TSimpleVectorAbstractListModel<TValue>(pParent)
    {
    }

    void setValues(TValues Values) override
    {
        auto& Current = this->m_Values;
        const int OldRows = int(Current.size());
        const int NewRows = int(Values.size());
        if (NewRows < OldRows)
        {
            this->beginRemoveRows(QModelIndex(), NewRows, OldRows - 1);
            Current = std::move(Values);
            this->endRemoveRows();
        }
        else if (NewRows > OldRows)
        {
            this->beginInsertRows(QModelIndex(), OldRows, NewRows - 1);
            Current = std::move(Values);
            this->endInsertRows();
        }
        else
        {
            Current = std::move(Values);
        }
        const int Kept = std::min(OldRows, NewRows);
        if (Kept > 0)
        {
            emit this->dataChanged(this->index(0, 0), this->index(Kept - 1, 0));
        }
    }
};

} // namespace norva::gamewindow
