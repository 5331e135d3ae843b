#pragma once

#include <QColor>
#include <QObject>

#include <cstdint>

namespace norva::contracts
{

// One outfit as QML shows it: its id, its four colours (palette indices shown as colours; an index
// past the palette is white) and its two add-ons, all fixed at creation.
class TOutfitModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint outfitID READ getOutfitID NOTIFY outfitChanged)
    Q_PROPERTY(QColor headColor READ getHeadColor NOTIFY outfitChanged)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor NOTIFY outfitChanged)
    Q_PROPERTY(QColor legsColor READ getLegsColor NOTIFY outfitChanged)
    Q_PROPERTY(QColor detailColor READ getDetailColor NOTIFY outfitChanged)
    Q_PROPERTY(bool firstAddOn READ getFirstAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool secondAddOn READ getSecondAddOn NOTIFY outfitChanged)

public:
    TOutfitModel(uint16_t OutfitID, uint8_t Head, uint8_t Torso, uint8_t Legs, uint8_t Detail, bool FirstAddOn,
                 bool SecondAddOn, QObject* pParent = nullptr);

    uint getOutfitID() const { return m_OutfitID; }
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool getFirstAddOn() const { return m_FirstAddOn; }
    bool getSecondAddOn() const { return m_SecondAddOn; }

signals:
    void outfitChanged();

private:
    uint16_t m_OutfitID;
    uint8_t m_Head;
    uint8_t m_Torso;
    uint8_t m_Legs;
    uint8_t m_Detail;
    bool m_FirstAddOn;
    bool m_SecondAddOn;
};

} // namespace norva::contracts
