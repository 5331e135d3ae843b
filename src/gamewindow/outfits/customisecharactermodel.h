#pragma once

#include "gamewindow/outfits/customisecharacteroutfitdata.h"
#include "shared/rowwisevectorlistmodel.h"

#include <QHash>
#include <QObject>

namespace norva::gamewindow
{

// The rows of one of the outfit dialog's lists: outfits, mounts or summons.
class TCustomiseCharacterModel : public ::shared::TRowWiseVectorListModel<TCustomiseCharacterOutfitData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERoles : int
    {
        OutfitIDRole = Qt::UserRole + 1,
        OutfitNameRole,
        OutfitSourceRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        CanBeColorizedRole,
        OfferIDRole,
        OutfitGenderRole,
        OtherGenderOutfitIDRole,
    };

    explicit TCustomiseCharacterModel(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

} // namespace norva::gamewindow
