#pragma once

#include "teamfinder/teamfindertypes.h"

#include "shared/simplevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace norva::teamfinder
{

// One activity a leader may choose, with its texts made once.
struct TActivity
{
    norva::teamfinder::TTeamActivity activity;
    QString typeText;
    QString name;
    QString alias;
};

// The activities a leader may choose from, in the order they were made.
class TActivitiesModel : public ::shared::TSimpleVectorAbstractListModel<TActivity>
{
    Q_OBJECT

public:
    enum Roles
    {
        TypeRole = Qt::UserRole + 1,
        TypeNameRole,
        NameRole,
        AliasRole,
    };

    explicit TActivitiesModel(QObject* pParent = nullptr);
    ~TActivitiesModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The activities sorted by kind text and name, filtered by words and kinds.
class TActivitiesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ getNameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ getShowBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ getShowHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ getShowQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ getShowOther WRITE setShowOther NOTIFY filterChanged)

public:
    explicit TActivitiesSortProxyModel(QObject* pParent = nullptr);
    ~TActivitiesSortProxyModel() override;

    QString getNameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& Filter);
    bool getShowBosses() const { return m_ShowBosses; }
    void setShowBosses(bool Show);
    bool getShowHunts() const { return m_ShowHunts; }
    void setShowHunts(bool Show);
    bool getShowQuests() const { return m_ShowQuests; }
    void setShowQuests(bool Show);
    bool getShowOther() const { return m_ShowOther; }
    void setShowOther(bool Show);

signals:
    void filterChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    void setFlag(bool& Flag, bool Value);
    void refilter();

    QString m_NameFilter;
    bool m_ShowBosses = true;
    bool m_ShowHunts = true;
    bool m_ShowQuests = true;
    bool m_ShowOther = true;
};

// Whether every space-separated word of the filter occurs, ignoring case, in the text; an empty
// filter passes everything.
bool teamFinderWordsMatch(const QString& Filter, const QString& Text);
// Whether the kind filter lets an activity kind through; none always passes.
bool teamFinderKindShown(norva::teamfinder::ETeamActivityKind Kind, bool Bosses, bool Hunts, bool Quests, bool Other);

} // namespace norva::teamfinder
