#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::qmlcomponents
{

// The four palette indices of an outfit (head, torso, legs, detail), kept in 0 to 133 by every
// setter, readable as colours or indices and as a JSON object {"head", "torso", "detail", "legs"}.
class TOutfitColorQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ getHeadColor WRITE setHeadColor NOTIFY colorChanged)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor WRITE setTorsoColor NOTIFY colorChanged)
    Q_PROPERTY(QColor legsColor READ getLegsColor WRITE setLegsColor NOTIFY colorChanged)
    Q_PROPERTY(QColor detailColor READ getDetailColor WRITE setDetailColor NOTIFY colorChanged)
    Q_PROPERTY(int headColorIndex READ getHeadColorIndex WRITE setHeadColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int torsoColorIndex READ getTorsoColorIndex WRITE setTorsoColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int legsColorIndex READ getLegsColorIndex WRITE setLegsColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int detailColorIndex READ getDetailColorIndex WRITE setDetailColorIndex NOTIFY colorChanged)

public:
    static constexpr int HighestColorIndex = 133;

    explicit TOutfitColorQmlType(QObject* pParent = nullptr);

    QColor getHeadColor() const;
    void setHeadColor(const QColor& Color);
    QColor getTorsoColor() const;
    void setTorsoColor(const QColor& Color);
    QColor getLegsColor() const;
    void setLegsColor(const QColor& Color);
    QColor getDetailColor() const;
    void setDetailColor(const QColor& Color);

    int getHeadColorIndex() const { return m_Head; }
    void setHeadColorIndex(int Index);
    int getTorsoColorIndex() const { return m_Torso; }
    void setTorsoColorIndex(int Index);
    int getLegsColorIndex() const { return m_Legs; }
    void setLegsColorIndex(int Index);
    int getDetailColorIndex() const { return m_Detail; }
    void setDetailColorIndex(int Index);

    // Copies the other's indices as they are and emits colorChanged, changed or not.
    Q_INVOKABLE void copyFrom(norva::qmlcomponents::TOutfitColorQmlType* pOther);
    Q_INVOKABLE QJsonObject toJsonObject() const;
    // True when all four keys hold integral numbers.
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject& JsonObject) const;
    // Takes the four indices of a valid object; an invalid one changes nothing.
    Q_INVOKABLE void fromJsonObject(const QJsonObject& JsonObject);

signals:
    void colorChanged();

private:
    void setColor(std::uint8_t& Index, const QColor& Color);
    // Compares the lower 8 bits of the value with the index and stores them limited to 133.
    void setIndex(std::uint8_t& Index, int Value);

    std::uint8_t m_Head = 0;
    std::uint8_t m_Torso = 0;
    std::uint8_t m_Legs = 0;
    std::uint8_t m_Detail = 0;
};

// A named outfit preset: outfit with addons and colours, mount with colours, and summon, with a
// JSON form that is checked completely before any of it is taken over.
class TOutfitPresetQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY presetChanged)
    Q_PROPERTY(int outfitID READ getOutfitID WRITE setOutfitID NOTIFY presetChanged)
    Q_PROPERTY(norva::qmlcomponents::TOutfitColorQmlType* outfitColor READ getOutfitColor NOTIFY presetChanged)
    Q_PROPERTY(bool outfitFirstAddOn READ getOutfitFirstAddOn WRITE setOutfitFirstAddOn NOTIFY presetChanged)
    Q_PROPERTY(bool outfitSecondAddOn READ getOutfitSecondAddOn WRITE setOutfitSecondAddOn NOTIFY presetChanged)
    Q_PROPERTY(int mountID READ getMountID WRITE setMountID NOTIFY presetChanged)
    Q_PROPERTY(norva::qmlcomponents::TOutfitColorQmlType* mountColor READ getMountColor NOTIFY presetChanged)
    Q_PROPERTY(int summonID READ getSummonID WRITE setSummonID NOTIFY presetChanged)

public:
    explicit TOutfitPresetQmlType(QObject* pParent = nullptr);
    ~TOutfitPresetQmlType() override;

    const QString& getName() const { return m_Name; }
    void setName(const QString& Name);
    int getOutfitID() const { return m_OutfitID; }
    void setOutfitID(int ID);
    TOutfitColorQmlType* getOutfitColor() const { return m_pOutfitColor; }
    bool getOutfitFirstAddOn() const { return m_OutfitFirstAddOn; }
    void setOutfitFirstAddOn(bool AddOn);
    bool getOutfitSecondAddOn() const { return m_OutfitSecondAddOn; }
    void setOutfitSecondAddOn(bool AddOn);
    int getMountID() const { return m_MountID; }
    void setMountID(int ID);
    TOutfitColorQmlType* getMountColor() const { return m_pMountColor; }
    int getSummonID() const { return m_SummonID; }
    void setSummonID(int ID);

    Q_INVOKABLE QJsonObject toJsonObject() const;
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject& JsonObject) const;
    // Takes over a valid form without presetChanged (the colours signal their own changes); an
    // invalid one changes nothing.
    Q_INVOKABLE void fromJsonObject(const QJsonObject& JsonObject);
    // Takes the other's JSON form and emits presetChanged once.
    Q_INVOKABLE void copyFrom(norva::qmlcomponents::TOutfitPresetQmlType* pOther);

signals:
    void presetChanged();

private:
    void setID(std::uint16_t& Stored, int Value);

    QString m_Name;
    TOutfitColorQmlType* m_pOutfitColor;
    TOutfitColorQmlType* m_pMountColor;
    std::uint16_t m_OutfitID = 0;
    std::uint16_t m_MountID = 0;
    std::uint16_t m_SummonID = 0;
    bool m_OutfitFirstAddOn = false;
    bool m_OutfitSecondAddOn = false;
};

} // namespace norva::qmlcomponents
