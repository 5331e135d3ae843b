#pragma once

#include "cyclopedia/ui/map/cyclopediamapselection.h"
#include "qmlcomponents/norvaenumsqmltype.h"

#include <QList>
#include <QObject>
#include <QQmlContext>
#include <QString>

namespace norva::cyclopedia
{

// One creature of a sub-area's lists.
class TCyclopediaCreatureInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int raceID READ getRaceId CONSTANT)
    Q_PROPERTY(QString raceName READ getRaceName CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)

public:
    TCyclopediaCreatureInfo(uint16_t RaceId, QString RaceName, bool Unknown, QObject* pParent = nullptr);

    int getRaceId() const { return m_RaceId; }
    const QString& getRaceName() const { return m_RaceName; }
    bool isUnknown() const { return m_Unknown; }

private:
    int m_RaceId;
    QString m_RaceName;
    bool m_Unknown;
};

// The creatures of one sub-area in three lists: common, rare and dynamic. Its creature objects
// are its children.
class TCyclopediaCreatureOccurrencesInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subAreaID READ getSubAreaId CONSTANT)
    Q_PROPERTY(QString subAreaName READ getSubAreaName CONSTANT)
    Q_PROPERTY(QList<QObject*> commonCreatures READ getCommonCreatures CONSTANT)
    Q_PROPERTY(QList<QObject*> rareCreatures READ getRareCreatures CONSTANT)
    Q_PROPERTY(QList<QObject*> dynamicCreatures READ getDynamicCreatures CONSTANT)

public:
    explicit TCyclopediaCreatureOccurrencesInfo(TCyclopediaCreatureOccurrencesRecord Record,
                                                QObject* pParent = nullptr);

    const TCyclopediaCreatureOccurrencesRecord& getRecord() const { return m_Record; }
    int getSubAreaId() const { return m_Record.subAreaId; }
    const QString& getSubAreaName() const { return m_Record.subAreaName; }
    const QList<QObject*>& getCommonCreatures() const { return m_Lists[0]; }
    const QList<QObject*>& getRareCreatures() const { return m_Lists[1]; }
    const QList<QObject*>& getDynamicCreatures() const { return m_Lists[2]; }

private:
    TCyclopediaCreatureOccurrencesRecord m_Record;
    QList<QObject*> m_Lists[3];
};

// What the map tab shows of the selected element; QML tells the kinds apart by selectionType.
class ICyclopediaMapSelectionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ECyclopediaMapSelectionType selectionType READ getSelectionType
                   CONSTANT)

public:
    explicit ICyclopediaMapSelectionInfo(QObject* pParent = nullptr);
    ~ICyclopediaMapSelectionInfo() override;

    virtual norva::qmlcomponents::TNorvaEnumsQmlType::ECyclopediaMapSelectionType getSelectionType() const = 0;
};

// A selected area: its exploration and donations.
class TCyclopediaMapSelectionInfoArea : public ICyclopediaMapSelectionInfo
{
    Q_OBJECT
    Q_PROPERTY(QString areaName READ getAreaName CONSTANT)
    Q_PROPERTY(int areaID READ getAreaId CONSTANT)
    Q_PROPERTY(double percentExplored READ getPercentExplored NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationString READ getAreaDonationString NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationThreshold READ getAreaDonationThreshold NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationsTooltip READ getAreaDonationsTooltip NOTIFY infoChanged)
    Q_PROPERTY(double percentUnlockedImprovedRespawn READ getPercentUnlockedImprovedRespawn NOTIFY infoChanged)
    Q_PROPERTY(bool rejectDonations READ getRejectDonations CONSTANT)

public:
    explicit TCyclopediaMapSelectionInfoArea(QObject* pParent = nullptr);

    norva::qmlcomponents::TNorvaEnumsQmlType::ECyclopediaMapSelectionType getSelectionType() const override;

    // Copies the record; the caller emits infoChanged.
    void setAreaRecord(const TCyclopediaMapAreaRecord& Record) { m_Area = Record; }
    const TCyclopediaMapAreaRecord& getAreaRecord() const { return m_Area; }

    QString getAreaName() const { return m_Area.name; }
    int getAreaId() const { return m_Area.id; }
    double getPercentExplored() const { return m_Area.percentExplored; }
    QString getAreaDonationString() const;
    QString getAreaDonationThreshold() const;
    QString getAreaDonationsTooltip() const { return m_Area.donationsTooltip; }
    double getPercentUnlockedImprovedRespawn() const;
    bool getRejectDonations() const { return m_Area.rejectDonations; }

signals:
    void infoChanged();

private:
    TCyclopediaMapAreaRecord m_Area;
};

// A selected sub-area: its parent area's figures, its viewpoints and creatures.
class TCyclopediaMapSelectionInfoSubArea : public TCyclopediaMapSelectionInfoArea
{
    Q_OBJECT
    Q_PROPERTY(QString subAreaName READ getSubAreaName CONSTANT)
    Q_PROPERTY(int subAreaID READ getSubAreaId CONSTANT)
    Q_PROPERTY(int viewpointsCount READ getViewpointsCount NOTIFY infoChanged)
    Q_PROPERTY(int viewpointsFound READ getViewpointsFound NOTIFY infoChanged)
    Q_PROPERTY(bool unlockable READ isUnlockable CONSTANT)
    Q_PROPERTY(
        norva::cyclopedia::TCyclopediaCreatureOccurrencesInfo* creatureOccurrences READ getCreatureOccurrences CONSTANT)

public:
    explicit TCyclopediaMapSelectionInfoSubArea(QObject* pParent = nullptr);

    norva::qmlcomponents::TNorvaEnumsQmlType::ECyclopediaMapSelectionType getSelectionType() const override;

    // Takes the record and its parent area's, emits both infoChanged signals and replaces the
    // creature occurrences object; the previous one is deleted later.
    void update(const TCyclopediaMapSubAreaRecord& Record);
    const TCyclopediaMapSubAreaRecord& getSubAreaRecord() const { return m_SubArea; }

    QString getSubAreaName() const { return m_SubArea.name; }
    int getSubAreaId() const { return m_SubArea.id; }
    int getViewpointsCount() const { return m_SubArea.viewpointsCount; }
    int getViewpointsFound() const { return m_SubArea.viewpointsFound; }
    bool isUnlockable() const { return m_SubArea.unlockable; }
    TCyclopediaCreatureOccurrencesInfo* getCreatureOccurrences() const { return m_pCreatureOccurrences; }

signals:
    void infoChanged();

private:
    TCyclopediaMapSubAreaRecord m_SubArea;
    TCyclopediaCreatureOccurrencesInfo* m_pCreatureOccurrences = nullptr;
};

// A selected passage: the creatures of the sub-areas it leads to.
class TCyclopediaMapSelectionInfoPassage : public ICyclopediaMapSelectionInfo
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> reachableCreatureOccurrences READ getReachableCreatureOccurrences NOTIFY infoChanged)

public:
    explicit TCyclopediaMapSelectionInfoPassage(QObject* pParent = nullptr);

    norva::qmlcomponents::TNorvaEnumsQmlType::ECyclopediaMapSelectionType getSelectionType() const override;

    // Takes the record, builds the list anew, emits infoChanged; the previous list's objects are
    // deleted later.
    void update(const TCyclopediaMapPassageRecord& Record);
    const TCyclopediaMapPassageRecord& getPassageRecord() const { return m_Passage; }

    const QList<QObject*>& getReachableCreatureOccurrences() const { return m_Reachable; }

signals:
    void infoChanged();

private:
    TCyclopediaMapPassageRecord m_Passage;
    QList<QObject*> m_Reachable;
};

} // namespace norva::cyclopedia
