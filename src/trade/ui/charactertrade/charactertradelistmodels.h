#pragma once

#include "shared/rowwisevectorlistmodel.h"
#include "trade/charactertrade/charactertradetypes.h"

#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace norva::trade
{

// A sell condition or a line of the check's result, with its status (EYesNoWarning: 0 yes, 1 no,
// 2 warning).
struct TCharacterTradeNotification
{
    QString text;
    int32_t status = 0;
};

struct THighlightItem
{
    // An object appearance type id.
    uint16_t id = 0;
    // 0 to 255.
    uint16_t upgradeTier = 0;
    QString name;
    QString description;
    uint32_t amount = 0;
};

struct TTextualHighlight
{
    // An image source.
    QString categoryIcon;
    QString category;
    uint32_t highlightId = 0;
    QString highlight;
};

using THighlightIdSet = std::unordered_set<int32_t>;
using THighlightedObjectSet =
    std::unordered_set<norva::trade::THighlightedObject, norva::trade::THighlightedObjectHash>;

// A list model whose replacement keeps the rows both lists share: the common rows are reported
// changed, the rest inserted or removed, so that views keep their place. count follows the rows.
template <class TRow>
class TCharacterTradeListModel : public ::shared::TRowWiseVectorListModel<TRow>
{
public:
    using TRows = std::vector<TRow>;
    using ::shared::TRowWiseVectorListModel<TRow>::TRowWiseVectorListModel;

    void setRows(TRows Rows) { this->setValues(std::move(Rows)); }
};

class TCharacterTradeNotificationsAbstractListModel : public TCharacterTradeListModel<TCharacterTradeNotification>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        NotificationRole = Qt::UserRole + 1,
        // A TNorvaEnumsQmlType::EYesNoWarning.
        StatusRole,
    };

    explicit TCharacterTradeNotificationsAbstractListModel(QObject* pParent = nullptr);
    ~TCharacterTradeNotificationsAbstractListModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

class TItemHighlightsAbstractListModel : public TCharacterTradeListModel<THighlightItem>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        IdRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        AmountRole,
        UpgradeTierRole,
    };

    explicit TItemHighlightsAbstractListModel(QObject* pParent = nullptr);
    ~TItemHighlightsAbstractListModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

class TTextualHighlightsAbstractListModel : public TCharacterTradeListModel<TTextualHighlight>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        CategoryRole = Qt::UserRole + 1,
        HighlightIdRole,
        HighlightRole,
        CategoryIconRole,
    };

    explicit TTextualHighlightsAbstractListModel(QObject* pParent = nullptr);
    ~TTextualHighlightsAbstractListModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

// The featurable items as a list to choose from (mode 0: what is not selected, filtered by name)
// or as the character overview (mode 1: what is selected), ordered by item id.
class TItemHighlightsSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ getFilterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    enum EMode
    {
        SelectionMode = 0,
        OverviewMode = 1,
    };

    TItemHighlightsSortProxyModel(int Mode, std::shared_ptr<THighlightedObjectSet> pSelected,
                                  QObject* pParent = nullptr);
    ~TItemHighlightsSortProxyModel() override;

    QString getFilterString() const { return m_FilterString; }
    void setFilterString(const QString& FilterString);
    // Replaces the rows, empties the filter text and filters and sorts again.
    void setHighlightRows(std::vector<THighlightItem> Rows);
    TItemHighlightsAbstractListModel& getSourceRows() const { return *m_pSource; }

signals:
    void filterStringChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    int m_Mode;
    QString m_FilterString;
    std::shared_ptr<THighlightedObjectSet> m_pSelected;
    TItemHighlightsAbstractListModel* m_pSource;
};

// The textual highlights (and store items) as a list to choose from (mode 0, filtered by category
// or text) or as the character overview (mode 1), ordered by category name.
class TTextualHighlightsSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ getFilterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    TTextualHighlightsSortProxyModel(int Mode, std::shared_ptr<THighlightIdSet> pSelected, QObject* pParent = nullptr);
    ~TTextualHighlightsSortProxyModel() override;

    QString getFilterString() const { return m_FilterString; }
    void setFilterString(const QString& FilterString);
    void setHighlightRows(std::vector<TTextualHighlight> Rows);
    TTextualHighlightsAbstractListModel& getSourceRows() const { return *m_pSource; }

signals:
    void filterStringChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    int m_Mode;
    QString m_FilterString;
    std::shared_ptr<THighlightIdSet> m_pSelected;
    TTextualHighlightsAbstractListModel* m_pSource;
};

} // namespace norva::trade
