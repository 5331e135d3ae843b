#include "gamewindow/sidebarpanels/buttonbarmodel.h"

#include <algorithm>

namespace norva::gamewindow
{

TButtonBarModel::TButtonBarModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TButtonBarModel::~TButtonBarModel() = default;

int TButtonBarModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Buttons.size());
}

QVariant TButtonBarModel::data(const QModelIndex& Index, int Role) const
{
    if (Role != ButtonIdRole || !Index.isValid() || Index.row() < 0 ||
        Index.row() >= static_cast<int>(m_Buttons.size()))
    {
        return {};
    }
    return static_cast<int>(m_Buttons[static_cast<size_t>(Index.row())]);
}

QHash<int, QByteArray> TButtonBarModel::roleNames() const
{
    return {{ButtonIdRole, "buttonId"}};
}

void TButtonBarModel::setButtons(const std::vector<EButtonBarAction>& Buttons)
{
    const int oldCount = static_cast<int>(m_Buttons.size());
    const int newCount = static_cast<int>(Buttons.size());
    if (newCount < oldCount)
    {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        m_Buttons = Buttons;
        endRemoveRows();
    }
    else if (newCount > oldCount)
    {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        m_Buttons = Buttons;
        endInsertRows();
    }
    else
    {
        m_Buttons = Buttons;
    }
    const int kept = std::min(oldCount, newCount);
    if (kept > 0)
    {
        emit dataChanged(index(0), index(kept - 1), {});
    }
}

} // namespace norva::gamewindow

#include "moc_buttonbarmodel.cpp"
