#pragma once

#include "shared/simplevectorabstractlistmodel.h"

#include <utility>

namespace norva::gamewindow
{

// A vector list model whose whole list is replaced row-wise: rows are removed or inserted at the
// end to match the new count, then one data change covers the rows that existed, so views keep
// their items and scroll positions.
template <class TValue>
class TRowWiseVectorListModel : public ::shared::TSimpleVectorAbstractListModel<TValue>
{
    using TBase = ::shared::TSimpleVectorAbstractListModel<TValue>;

public:
    using TBase::TBase;

    void setValues(typename TBase::TValues Values) override
    {
        const int OldCount = int(this->m_Values.size());
        const int NewCount = int(Values.size());
        if (NewCount < OldCount)
        {
            this->beginRemoveRows(QModelIndex(), NewCount, OldCount - 1);
            this->m_Values = std::move(Values);
            this->endRemoveRows();
        }
        else if (NewCount > OldCount)
        {
            this->beginInsertRows(QModelIndex(), OldCount, NewCount - 1);
            this->m_Values = std::move(Values);
            this->endInsertRows();
        }
        else
        {
            this->m_Values = std::move(Values);
        }
        const int Existed = std::min(OldCount, NewCount);
        if (Existed > 0)
        {
            emit this->dataChanged(this->index(0, 0), this->index(Existed - 1, 0));
        }
    }
};

} // namespace norva::gamewindow
