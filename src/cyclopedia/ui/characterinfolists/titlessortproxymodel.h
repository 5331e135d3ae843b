#pragma once

#include <QSortFilterProxyModel>

namespace norva::cyclopedia
{

class TTitlesModel;

// The titles as QML shows them: those whose name contains the name filter, case-insensitively,
// and that are of the chosen kind, sorted by their lower-case names. Owns its model.
class TTitlesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum EQmlTitleFilter
    {
        ShowAllTitles = 0,
        ShowPermanentTitles = 1,
        ShowTemporaryTitles = 2,
        ShowUnlockedTitles = 3,
        ShowLockedTitles = 4,
    };
    Q_ENUM(EQmlTitleFilter)

private:
    Q_PROPERTY(QString nameFilter READ getNameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(EQmlTitleFilter titleFilter READ getTitleFilter WRITE setTitleFilter NOTIFY filterChanged)

public:
    explicit TTitlesSortProxyModel(QObject* pParent = nullptr);
    ~TTitlesSortProxyModel() override;

    TTitlesModel* getModel() const { return m_pModel; }

    const QString& getNameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& Filter);
    EQmlTitleFilter getTitleFilter() const { return m_TitleFilter; }
    void setTitleFilter(EQmlTitleFilter Filter);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TTitlesModel* m_pModel;
    QString m_NameFilter;
    EQmlTitleFilter m_TitleFilter = ShowAllTitles;
};

} // namespace norva::cyclopedia
