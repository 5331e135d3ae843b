#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "shared/colorpalette.h"

#include <algorithm>
#include <stdexcept>

namespace norva::qmlcomponents
{

TAppearanceInstanceInfoQmlType::TAppearanceInstanceInfoQmlType(QObject* pParent)
    : QObject(pParent)
{
}

void TAppearanceInstanceInfoQmlType::setTypeID(int TypeID)
{
    if (m_TypeID == TypeID)
    {
        return;
    }
    m_TypeID = TypeID;
    emit typeIDChanged();
}

void TAppearanceInstanceInfoQmlType::setPosition(const QPoint& Position)
{
    if (m_Position == Position)
    {
        return;
    }
    m_Position = Position;
    emit positionChanged();
}

float TAppearanceInstanceInfoQmlType::getCalculatedScaleFactorForZoom() const
{
    const int Width = m_BoundingRect.right() - m_BoundingRect.left() + 1;
    const int Height = m_BoundingRect.bottom() - m_BoundingRect.top() + 1;
    if (Width == 0 || Height == 0)
    {
        return 0.0f;
    }
    return std::min(static_cast<float>(m_SpriteSize.height()) / static_cast<float>(Height),
                    static_cast<float>(m_SpriteSize.width()) / static_cast<float>(Width));
}

void TAppearanceInstanceInfoQmlType::updateShift(const QPoint& Shift)
{
    if (m_Shift != Shift)
    {
        m_Shift = Shift;
        emit shiftChanged();
    }
}

void TAppearanceInstanceInfoQmlType::updateElevation(int Elevation)
{
    if (m_Elevation != Elevation)
    {
        m_Elevation = Elevation;
        emit elevationChanged();
    }
}

void TAppearanceInstanceInfoQmlType::updateSpriteSize(const QSize& Size)
{
    if (m_SpriteSize != Size)
    {
        m_SpriteSize = Size;
        emit spriteSizeChanged();
    }
}

void TAppearanceInstanceInfoQmlType::updateBoundingRect(const QRect& Rect)
{
    if (m_BoundingRect != Rect)
    {
        m_BoundingRect = Rect;
        emit spriteSizeChanged();
    }
}

int TAppearanceInstanceInfoQmlType::getQmlTypeID(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return pInstance ? pInstance->getAppearanceType().getId() : 0;
}

TObjectAppearanceInstanceInfoQmlType::TObjectAppearanceInstanceInfoQmlType(QObject* pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
}

void TObjectAppearanceInstanceInfoQmlType::setCumulativeCount(int Count)
{
    if (m_CumulativeCount == Count)
    {
        return;
    }
    m_CumulativeCount = Count;
    emit propertyChanged();
    emit appearanceInstancePropertyChanged();
}

void TObjectAppearanceInstanceInfoQmlType::setLiquidType(ELiquidType Type)
{
    const auto Stored = static_cast<std::uint8_t>(Type);
    if (m_LiquidType == Stored)
    {
        return;
    }
    m_LiquidType = Stored;
    emit propertyChanged();
    emit appearanceInstancePropertyChanged();
}

void TObjectAppearanceInstanceInfoQmlType::setHookDirection(EHookDirection Direction)
{
    if (m_HookDirection == Direction)
    {
        return;
    }
    m_HookDirection = Direction;
    emit propertyChanged();
    emit appearanceInstancePropertyChanged();
}

int TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pCumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pInstance.get());
    return pCumulative != nullptr ? pCumulative->getCount() : 1;
}

int TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pUpgradeable = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(pInstance.get());
    return pUpgradeable != nullptr ? pUpgradeable->getTier() : 0;
}

TObjectAppearanceInstanceInfoQmlType::ELiquidType TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(pInstance.get());
    if (pLiquid == nullptr)
    {
        return EMPTY;
    }
    const int Value = pLiquid->getLiquidType();
    if (Value > _ELiquidType_AfterLast)
    {
        throw std::invalid_argument(
            "ObjectAppearanceInstanceInfoQmlType::getQmlLiquidType called with unhandeld enum value");
    }
    return static_cast<ELiquidType>(Value);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(pInstance.get());
    if (pHangable == nullptr)
    {
        return NONE;
    }
    const int Value = pHangable->getHookDirection();
    if (Value < 0 || Value > _EHookDirection_AfterLast)
    {
        throw std::invalid_argument(
            "ObjectAppearanceInstanceInfoQmlType::getQmlHookDirection called with unhandeld enum value");
    }
    return static_cast<EHookDirection>(Value);
}

TOutfitAppearanceInstanceQmlType::TOutfitAppearanceInstanceQmlType(QObject* pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
}

void TOutfitAppearanceInstanceQmlType::setColorIndex(std::uint8_t& Index, const QColor& Color)
{
    const std::uint8_t NewIndex = ::shared::outfitColorIndexFromColor(Color);
    if (Index != NewIndex)
    {
        Index = NewIndex;
        emit outfitConfigurationChanged();
    }
}

QColor TOutfitAppearanceInstanceQmlType::getHeadColor() const
{
    return ::shared::outfitColorFromIndex(m_HeadColor);
}

void TOutfitAppearanceInstanceQmlType::setHeadColor(const QColor& Color)
{
    setColorIndex(m_HeadColor, Color);
}

QColor TOutfitAppearanceInstanceQmlType::getTorsoColor() const
{
    return ::shared::outfitColorFromIndex(m_TorsoColor);
}

void TOutfitAppearanceInstanceQmlType::setTorsoColor(const QColor& Color)
{
    setColorIndex(m_TorsoColor, Color);
}

QColor TOutfitAppearanceInstanceQmlType::getLegsColor() const
{
    return ::shared::outfitColorFromIndex(m_LegsColor);
}

void TOutfitAppearanceInstanceQmlType::setLegsColor(const QColor& Color)
{
    setColorIndex(m_LegsColor, Color);
}

QColor TOutfitAppearanceInstanceQmlType::getDetailColor() const
{
    return ::shared::outfitColorFromIndex(m_DetailColor);
}

void TOutfitAppearanceInstanceQmlType::setDetailColor(const QColor& Color)
{
    setColorIndex(m_DetailColor, Color);
}

void TOutfitAppearanceInstanceQmlType::setFirstAddOn(bool AddOn)
{
    if (m_FirstAddOn != AddOn)
    {
        m_FirstAddOn = AddOn;
        emit outfitConfigurationChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setSecondAddOn(bool AddOn)
{
    if (m_SecondAddOn != AddOn)
    {
        m_SecondAddOn = AddOn;
        emit outfitConfigurationChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setLookDirection(ECreatureLookDirection Direction)
{
    const auto Stored = static_cast<std::uint8_t>(Direction);
    if (m_LookDirection != Stored)
    {
        m_LookDirection = Stored;
        emit outfitConfigurationChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setMoving(bool Moving)
{
    if (m_Moving != Moving)
    {
        m_Moving = Moving;
        emit movingChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setMounted(bool Mounted)
{
    if (m_Mounted != Mounted)
    {
        m_Mounted = Mounted;
        emit mountedChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setMovementSpeedInMillisecondsPerField(int Speed)
{
    if (m_MovementSpeed != Speed)
    {
        m_MovementSpeed = Speed;
        emit movingChanged();
    }
}

void TOutfitAppearanceInstanceQmlType::setConfiguration(std::uint8_t Head, std::uint8_t Torso, std::uint8_t Legs,
                                                        std::uint8_t Detail, bool FirstAddOn, bool SecondAddOn)
{
    m_HeadColor = Head;
    m_TorsoColor = Torso;
    m_LegsColor = Legs;
    m_DetailColor = Detail;
    m_FirstAddOn = FirstAddOn;
    m_SecondAddOn = SecondAddOn;
    emit outfitConfigurationChanged();
}

namespace
{

const appearances::TCustomizableOutfitAppearanceInstance*
customizable(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get());
}

template <typename TGetIndex>
QColor paletteColorOf(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance, TGetIndex GetIndex)
{
    const auto* pOutfit = customizable(pInstance);
    if (pOutfit == nullptr)
    {
        return QColor(Qt::black);
    }
    return ::shared::outfitColorFromIndex(GetIndex(pOutfit->getOutfitConfiguration()));
}

} // namespace

QColor
TOutfitAppearanceInstanceQmlType::getQmlHeadColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return paletteColorOf(pInstance, [](const appearances::TOutfitConfiguration& C) { return C.headColor; });
}

QColor
TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return paletteColorOf(pInstance, [](const appearances::TOutfitConfiguration& C) { return C.torsoColor; });
}

QColor
TOutfitAppearanceInstanceQmlType::getQmlLegsColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return paletteColorOf(pInstance, [](const appearances::TOutfitConfiguration& C) { return C.legsColor; });
}

QColor
TOutfitAppearanceInstanceQmlType::getQmlDetailColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return paletteColorOf(pInstance, [](const appearances::TOutfitConfiguration& C) { return C.detailColor; });
}

bool TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pOutfit = customizable(pInstance);
    return pOutfit != nullptr && pOutfit->getOutfitConfiguration().firstAddon;
}

bool TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pOutfit = customizable(pInstance);
    return pOutfit != nullptr && pOutfit->getOutfitConfiguration().secondAddon;
}

} // namespace norva::qmlcomponents

#include "moc_appearanceinstanceinfoqmltypes.cpp"
