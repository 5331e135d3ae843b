#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace norva::prey
{

// A list of races the player picks from: the marked races first (by the role a derived list
// names), then by name regardless of case; a filter text keeps the races whose names contain it
// in any letter case.
class TPreyRaceSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    const QString& getFilterText() const { return m_FilterText; }
    // Keeps the text and filters again.
    void setFilterText(const QString& Text);

protected:
    TPreyRaceSortProxyModel(int NameRole, int MarkedRole, QObject* pParent);

    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    const int m_NameRole;
    const int m_MarkedRole;
    QString m_FilterText;
};

} // namespace norva::prey
