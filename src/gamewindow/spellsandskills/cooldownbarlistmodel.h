#pragma once

#include "shared/simplevectorabstractlistmodel.h"

#include <QString>

namespace norva::gamewindow
{

// One icon of the cooldown bar: its picture, how long the cooldown still runs at the moment the
// entry was made, its full length and its tooltip.
struct TCooldownBarEntry
{
    QString sourceURL;
    int remainingDurationMilliseconds = 0;
    int totalDurationMilliseconds = 0;
    QString tooltip;
};

// The icons of one row of the cooldown bar. A new list replaces the rows with a reset, so each
// icon starts its veil again from the entry's remaining time.
class TCooldownBarListModel : public ::shared::TSimpleVectorAbstractListModel<TCooldownBarEntry>
{
    Q_OBJECT

public:
    enum ERole
    {
        SourceURLRole = Qt::UserRole + 1,
        RemainingDurationMillisecondsRole,
        TotalDurationMillisecondsRole,
        TooltipRole,
    };

    explicit TCooldownBarListModel(QObject* pParent = nullptr);
    ~TCooldownBarListModel() override;

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::gamewindow
