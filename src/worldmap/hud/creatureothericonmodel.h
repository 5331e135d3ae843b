#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace norva::worldmap
{

// One extra icon of a creature's HUD: its picture, and its number when shown.
struct TQmlCreatureOtherIconEntry
{
    QString image;
    int value = 0;
    bool showValue = false;
};

// The extra icons of one HUD, sorted by image. A new list updates the rows in place: rows whose
// image stays change only when their value or its visibility changes, so the HUD's delegates
// are kept.
class TCreatureOtherIconModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole
    {
        ImageRole = Qt::UserRole + 1,
        ValueRole,
        ShowValueRole,
    };

    explicit TCreatureOtherIconModel(QObject* pParent = nullptr);
    ~TCreatureOtherIconModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Entries with the same image count once (the first one).
    void setEntries(std::vector<TQmlCreatureOtherIconEntry> Entries);
    const std::vector<TQmlCreatureOtherIconEntry>& getEntries() const { return m_Entries; }

private:
    std::vector<TQmlCreatureOtherIconEntry> m_Entries;
};

} // namespace norva::worldmap
