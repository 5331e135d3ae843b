#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::gamewindow
{

// The objects of the loot or waste analyser as QML shows them: one row per object type, kept in
// ascending order of the type id. A new list is merged row by row, so QML keeps the slots of the
// objects that stay and only changed roles are announced.
class TQmlGainWasteModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum Roles
    {
        ItemNameRole = Qt::UserRole + 1,
        ItemValueStringRole,
        ItemValueForCountStringRole,
        ItemCountStringRole,
        AppearanceIdRole,
        ItemCountRole,
        ItemLiquidTypeRole,
        ItemHookDirectionRole,
    };

    struct TRow
    {
        std::uint32_t objectType = 0;
        QString name;
        std::uint32_t count = 0;
        std::uint64_t unitValue = 0;
        int liquidType = 0;
        int hookDirection = 0;
    };

    // The count a slot shows at most; the text role carries the full count.
    static constexpr std::uint32_t MaximumSlotCount = 255;

    explicit TQmlGainWasteModel(QObject* pParent = nullptr);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // NewRows must be in ascending order of the 16-bit type id, as the rows held are.
    void merge(const std::vector<TRow>& NewRows);
    const std::vector<TRow>& getRows() const { return m_Rows; }

signals:
    void rowCountChanged();

private:
    std::vector<TRow> m_Rows;
};

} // namespace norva::gamewindow
