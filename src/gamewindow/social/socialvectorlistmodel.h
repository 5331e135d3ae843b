#pragma once

#include "shared/simplevectorabstractlistmodel.h"

#include <algorithm>
#include <utility>

namespace norva::gamewindow
{

// A vector list model of the social dialog's pages whose whole list is replaced row by row:
// surplus rows leave at the end, new rows join at the end, and the rows that stay are refreshed
// in one dataChanged, so views and proxies keep their items. Derived models that QML counts
// connect rowsInserted and rowsRemoved to their rowCountChanged.
template <class TValue>
class TSocialVectorListModel : public ::shared::TSimpleVectorAbstractListModel<TValue>
{
    using TBase = ::shared::TSimpleVectorAbstractListModel<TValue>;

public:
    using typename TBase::TValues;

    explicit TSocialVectorListModel(QObject* pParent = nullptr)
        : TBase(pParent)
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
