#pragma once

#include "cyclopedia/ui/characterinfolists/outfitsmountssummonskinsmodel.h"

#include <QColor>
#include <QSortFilterProxyModel>

#include <array>
#include <cstdint>

namespace norva::cyclopedia
{

// The character's appearances as QML shows them: one kind at a time (outfits at first), by
// source, in the model's order, with the colours to paint outfit or mount previews in. Owns its
// model.
class TOutfitMountSummonSkinsListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum EQmlOutfitMountTypeFilter
    {
        Outfits = 0,
        Mounts = 1,
        SummonSkins = 2,
    };
    Q_ENUM(EQmlOutfitMountTypeFilter)

    enum EQmlOutfitMountSourceFilter
    {
        All = 0,
        Standard = 1,
        Quest = 2,
        Store = 3,
    };
    Q_ENUM(EQmlOutfitMountSourceFilter)

    // Head, torso, legs and detail palette indices.
    using TColorIndices = std::array<uint8_t, 4>;

private:
    Q_PROPERTY(EQmlOutfitMountTypeFilter typeFilter READ getTypeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    Q_PROPERTY(
        EQmlOutfitMountSourceFilter sourceFilter READ getSourceFilter WRITE setSourceFilter NOTIFY sourceFilterChanged)
    Q_PROPERTY(QColor headColor READ getHeadColor NOTIFY headColorIndexChanged)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor NOTIFY torsoColorIndexChanged)
    Q_PROPERTY(QColor legsColor READ getLegsColor NOTIFY legsColorIndexChanged)
    Q_PROPERTY(QColor detailColor READ getDetailColor NOTIFY detailColorIndexChanged)

public:
    explicit TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TOutfitMountSummonSkinsListDataModelSortFilterProxy() override;

    TOutfitsMountsSummonSkinsModel* getModel() const { return m_pModel; }

    EQmlOutfitMountTypeFilter getTypeFilter() const { return m_TypeFilter; }
    // A change also emits the four colour signals, since the colours follow the shown kind.
    void setTypeFilter(EQmlOutfitMountTypeFilter Filter);
    EQmlOutfitMountSourceFilter getSourceFilter() const { return m_SourceFilter; }
    // Refused for a source that the shown kind cannot have: Standard for mounts, Store for
    // summon skins.
    void setSourceFilter(EQmlOutfitMountSourceFilter Filter);

    QColor getHeadColor() const { return colorOfPart(0); }
    QColor getTorsoColor() const { return colorOfPart(1); }
    QColor getLegsColor() const { return colorOfPart(2); }
    QColor getDetailColor() const { return colorOfPart(3); }

    const TColorIndices& getOutfitColorIndices() const { return m_OutfitColorIndices; }
    const TColorIndices& getMountColorIndices() const { return m_MountColorIndices; }
    // Each sets one part (0 head, 1 torso, 2 legs, 3 detail; others are ignored) and emits that
    // part's colour signal.
    void setOutfitColorIndex(int Part, uint8_t ColorIndex);
    void setMountColorIndex(int Part, uint8_t ColorIndex);
    // The outfit colours head to detail, then the mount colours head to detail, each followed by
    // its part's colour signal.
    void setColorIndices(const TColorIndices& OutfitColors, const TColorIndices& MountColors);

signals:
    void typeFilterChanged();
    void sourceFilterChanged();
    void headColorIndexChanged();
    void torsoColorIndexChanged();
    void legsColorIndexChanged();
    void detailColorIndexChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    QColor colorOfPart(int Part) const;
    void emitColorSignal(int Part);

    EQmlOutfitMountSourceFilter m_SourceFilter = All;
    EQmlOutfitMountTypeFilter m_TypeFilter = Outfits;
    TOutfitsMountsSummonSkinsModel* m_pModel;
    TColorIndices m_OutfitColorIndices{};
    TColorIndices m_MountColorIndices{};
};

} // namespace norva::cyclopedia
