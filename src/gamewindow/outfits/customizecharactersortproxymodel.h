#pragma once

#include "gamewindow/outfits/customisecharacteroutfitdata.h"

#include <QObject>
#include <QSortFilterProxyModel>

#include <vector>

namespace norva::gamewindow
{

class TCustomiseCharacterModel;

// One of the outfit dialog's lists as shown: owned rows first, then the unavailable golden and
// token outfits, then the rest (store offers), each group by id; optionally only owned rows and
// only rows whose name contains a text, case-insensitively. Owns its source model.
class TCustomizeCharacterSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showOnlyOwnOutfits READ getShowOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY filterChanged)
    Q_PROPERTY(QString outfitNameFilter READ getOutfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int numberOfOwnedOutfits READ getNumberOfOwnedOutfits CONSTANT)

public:
    explicit TCustomizeCharacterSortProxyModel(QObject* pParent = nullptr);
    ~TCustomizeCharacterSortProxyModel() override;

    TCustomiseCharacterModel* getCustomiseCharacterModel() const { return m_pSourceModel; }
    // Replaces the source rows; the proxy re-filters and re-sorts.
    void setRows(std::vector<TCustomiseCharacterOutfitData> Rows);

    bool getShowOnlyOwnOutfits() const { return m_ShowOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool ShowOnlyOwn);
    const QString& getOutfitNameFilter() const { return m_OutfitNameFilter; }
    void setOutfitNameFilter(const QString& Filter);
    // The owned rows of the source list (every owned row, whatever the filter shows).
    int getNumberOfOwnedOutfits() const;

    Q_INVOKABLE void resetFilter();

signals:
    void filterChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TCustomiseCharacterModel* m_pSourceModel;
    bool m_ShowOnlyOwnOutfits = false;
    QString m_OutfitNameFilter;
};

} // namespace norva::gamewindow
