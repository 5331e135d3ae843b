#pragma once

#include <QObject>

namespace norva::qmlcomponents
{

class TOutfitColorQmlType;
class TOutfitPresetQmlType;
class TWorldMapCoordinateQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// The QML singleton "NorvaObjects": makes map coordinates, outfit colours and outfit presets,
// value objects that QML cannot construct with arguments. Every object it returns is new, has no parent and belongs to
// the JavaScript engine, whose garbage collector deletes it; native code that keeps one must take ownership itself.
class TNorvaObjectCreatorQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TNorvaObjectCreatorQmlService(QObject* pParent = nullptr);

    // Missing values are 0.
    Q_INVOKABLE norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* worldMapSubfieldCoordinate(int X, int Y,
                                                                                                     int Z);
    Q_INVOKABLE norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* worldMapSubfieldCoordinate(int X, int Y);
    Q_INVOKABLE norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* worldMapSubfieldCoordinate(int X);
    Q_INVOKABLE norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* worldMapSubfieldCoordinate();

    // Missing values are 0.
    Q_INVOKABLE norva::qmlcomponents::TWorldMapCoordinateQmlType* worldMapCoordinate(int X, int Y, int Z);
    Q_INVOKABLE norva::qmlcomponents::TWorldMapCoordinateQmlType* worldMapCoordinate(int X, int Y);
    Q_INVOKABLE norva::qmlcomponents::TWorldMapCoordinateQmlType* worldMapCoordinate(int X);
    Q_INVOKABLE norva::qmlcomponents::TWorldMapCoordinateQmlType* worldMapCoordinate();

    // Each given index keeps its lower 8 bits, limited to 133; missing ones are 0.
    Q_INVOKABLE norva::qmlcomponents::TOutfitColorQmlType* createOutfitColor(int HeadIndex, int TorsoIndex,
                                                                             int LegsIndex, int DetailIndex);
    Q_INVOKABLE norva::qmlcomponents::TOutfitColorQmlType* createOutfitColor(int HeadIndex, int TorsoIndex,
                                                                             int LegsIndex);
    Q_INVOKABLE norva::qmlcomponents::TOutfitColorQmlType* createOutfitColor(int HeadIndex, int TorsoIndex);
    Q_INVOKABLE norva::qmlcomponents::TOutfitColorQmlType* createOutfitColor(int HeadIndex);
    Q_INVOKABLE norva::qmlcomponents::TOutfitColorQmlType* createOutfitColor();
    Q_INVOKABLE norva::qmlcomponents::TOutfitPresetQmlType* outfitPreset();
};

} // namespace norva::qmlcomponents
