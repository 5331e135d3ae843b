#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::qmlcomponents
{

// What an appearance renderer draws, as QML describes it: a type id and a pixel position in the
// renderer's map space (field x / 32, y / 32; offset x mod 32, y mod 32). The renderer writes the
// key of the instance it made and the read-only size fields back after each refresh.
class TAppearanceInstanceInfoQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeid READ getTypeID WRITE setTypeID NOTIFY typeIDChanged)
    Q_PROPERTY(QPoint position READ getPosition WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QPoint shift READ getShift NOTIFY shiftChanged)
    Q_PROPERTY(int elevation READ getElevation NOTIFY elevationChanged)
    Q_PROPERTY(QSize spriteSize READ getSpriteSize NOTIFY spriteSizeChanged)
    Q_PROPERTY(QRect boundingRect READ getBoundingRect NOTIFY spriteSizeChanged)
    Q_PROPERTY(float calculatedScaleFactorForZoom READ getCalculatedScaleFactorForZoom NOTIFY spriteSizeChanged)

public:
    explicit TAppearanceInstanceInfoQmlType(QObject* pParent = nullptr);

    // 0 for an object description, 1 for an outfit description.
    virtual int getInfoKind() const = 0;

    int getTypeID() const { return m_TypeID; }
    void setTypeID(int TypeID);
    const QPoint& getPosition() const { return m_Position; }
    void setPosition(const QPoint& Position);
    const QPoint& getShift() const { return m_Shift; }
    int getElevation() const { return m_Elevation; }
    const QSize& getSpriteSize() const { return m_SpriteSize; }
    const QRect& getBoundingRect() const { return m_BoundingRect; }
    // The zoom at which the drawn pixels fill the sprite's cell; 0 while nothing is drawn.
    float getCalculatedScaleFactorForZoom() const;

    // Written by the renderer that made the instance.
    std::int32_t getInstanceKey() const { return m_InstanceKey; }
    void setInstanceKey(std::int32_t Key) { m_InstanceKey = Key; }
    // Each stores a differing value and emits the property's signal.
    void updateShift(const QPoint& Shift);
    void updateElevation(int Elevation);
    void updateSpriteSize(const QSize& Size);
    void updateBoundingRect(const QRect& Rect);

    // The 16-bit type id of any instance; 0 for none.
    static int getQmlTypeID(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

signals:
    void typeIDChanged();
    void spriteSizeChanged();
    void positionChanged();
    void appearanceInstancePropertyChanged();
    void drawOnlySilhouetteChanged();
    void shiftChanged();
    void elevationChanged();

private:
    // Serial numbers start at 1, so 0 names no instance.
    std::int32_t m_InstanceKey = 0;
    int m_TypeID = 0;
    QPoint m_Position;
    QSize m_SpriteSize{-1, -1};
    QRect m_BoundingRect;
    QPoint m_Shift;
    int m_Elevation = 0;
};

class TObjectAppearanceInstanceInfoQmlType : public TAppearanceInstanceInfoQmlType
{
    Q_OBJECT
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(ELiquidType liquidType READ getLiquidType WRITE setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(EHookDirection hookDirection READ getHookDirection WRITE setHookDirection NOTIFY propertyChanged)

public:
    enum ELiquidType
    {
        EMPTY = 0,
        WATER = 1,
        WINE = 2,
        BEER = 3,
        MUD = 4,
        BLOOD = 5,
        SLIME = 6,
        OIL = 7,
        URINE = 8,
        MILK = 9,
        MANAFLUID = 10,
        LIFEFLUID = 11,
        LEMONADE = 12,
        RUM = 13,
        FRUIT_JUICE = 14,
        COCONUT_MILK = 15,
        MEAD = 16,
        TEA = 17,
        INK = 18,
        _ELiquidType_AfterLast = 19
    };
    Q_ENUM(ELiquidType)

    enum EHookDirection
    {
        NONE = 0,
        SOUTH = 1,
        EAST = 2,
        _EHookDirection_AfterLast = 3
    };
    Q_ENUM(EHookDirection)

    explicit TObjectAppearanceInstanceInfoQmlType(QObject* pParent = nullptr);

    int getInfoKind() const override { return 0; }

    int getCumulativeCount() const { return m_CumulativeCount; }
    void setCumulativeCount(int Count);
    ELiquidType getLiquidType() const { return static_cast<ELiquidType>(m_LiquidType); }
    void setLiquidType(ELiquidType Type);
    EHookDirection getHookDirection() const { return m_HookDirection; }
    void setHookDirection(EHookDirection Direction);

    // Values of any instance for list data: the matching kind's value, or 1, 0, EMPTY, NONE.
    // The liquid and hook look-ups throw std::invalid_argument for a value past the enumeration.
    static int getQmlCumulativeCount(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static int getQmlUpgradeTier(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static ELiquidType getQmlLiquidType(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static EHookDirection getQmlHookDirection(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

signals:
    void propertyChanged();

private:
    int m_CumulativeCount = 0;
    std::uint8_t m_LiquidType = EMPTY;
    EHookDirection m_HookDirection = NONE;
};

class TOutfitAppearanceInstanceQmlType : public TAppearanceInstanceInfoQmlType
{
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ getHeadColor WRITE setHeadColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor WRITE setTorsoColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor legsColor READ getLegsColor WRITE setLegsColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor detailColor READ getDetailColor WRITE setDetailColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool firstAddOn READ getFirstAddOn WRITE setFirstAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool secondAddOn READ getSecondAddOn WRITE setSecondAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(ECreatureLookDirection lookDirection READ getLookDirection WRITE setLookDirection NOTIFY
                   outfitConfigurationChanged)
    Q_PROPERTY(bool moving READ getMoving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(bool mounted READ getMounted WRITE setMounted NOTIFY mountedChanged)
    Q_PROPERTY(int movementSpeedInMillisecondsPerField READ getMovementSpeedInMillisecondsPerField WRITE
                   setMovementSpeedInMillisecondsPerField NOTIFY movingChanged)

public:
    enum ECreatureLookDirection
    {
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        _ECreatureLookDirection_AfterLast = 4
    };
    Q_ENUM(ECreatureLookDirection)

    explicit TOutfitAppearanceInstanceQmlType(QObject* pParent = nullptr);

    int getInfoKind() const override { return 1; }

    QColor getHeadColor() const;
    void setHeadColor(const QColor& Color);
    QColor getTorsoColor() const;
    void setTorsoColor(const QColor& Color);
    QColor getLegsColor() const;
    void setLegsColor(const QColor& Color);
    QColor getDetailColor() const;
    void setDetailColor(const QColor& Color);
    bool getFirstAddOn() const { return m_FirstAddOn; }
    void setFirstAddOn(bool AddOn);
    bool getSecondAddOn() const { return m_SecondAddOn; }
    void setSecondAddOn(bool AddOn);
    ECreatureLookDirection getLookDirection() const { return static_cast<ECreatureLookDirection>(m_LookDirection); }
    void setLookDirection(ECreatureLookDirection Direction);
    bool getMoving() const { return m_Moving; }
    void setMoving(bool Moving);
    bool getMounted() const { return m_Mounted; }
    void setMounted(bool Mounted);
    int getMovementSpeedInMillisecondsPerField() const { return m_MovementSpeed; }
    void setMovementSpeedInMillisecondsPerField(int Speed);

    std::uint8_t getHeadColorIndex() const { return m_HeadColor; }
    std::uint8_t getTorsoColorIndex() const { return m_TorsoColor; }
    std::uint8_t getLegsColorIndex() const { return m_LegsColor; }
    std::uint8_t getDetailColorIndex() const { return m_DetailColor; }
    // Takes a customizable outfit's colours and addons and emits outfitConfigurationChanged once.
    void setConfiguration(std::uint8_t Head, std::uint8_t Torso, std::uint8_t Legs, std::uint8_t Detail,
                          bool FirstAddOn, bool SecondAddOn);

    // A customizable outfit's palette colours and addons; black and false for any other instance.
    static QColor getQmlHeadColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static QColor getQmlTorsoColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static QColor getQmlLegsColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static QColor getQmlDetailColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static bool getQmlFirstAddOn(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static bool getQmlSecondAddOn(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

signals:
    void outfitConfigurationChanged();
    void movingChanged();
    void mountedChanged();

private:
    void setColorIndex(std::uint8_t& Index, const QColor& Color);

    std::uint8_t m_HeadColor = 0;
    std::uint8_t m_TorsoColor = 0;
    std::uint8_t m_LegsColor = 0;
    std::uint8_t m_DetailColor = 0;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
    std::uint8_t m_LookDirection = SOUTH;
    bool m_Moving = false;
    int m_MovementSpeed = 1000;
    bool m_Mounted = false;
};

} // namespace norva::qmlcomponents
