#include "qmlcomponents/outfitcolorqmltypes.h"

#include "shared/colorpalette.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace norva::qmlcomponents
{

namespace
{

bool isIntegralNumber(const QJsonValue& Value)
{
    if (!Value.isDouble())
    {
        return false;
    }
    const double Number = Value.toDouble();
    return std::isfinite(Number) && std::floor(Number) == Number;
}

// The keys in the order they are examined and read.
const char* const ColorKeys[] = {"head", "torso", "detail", "legs"};

} // namespace

TOutfitColorQmlType::TOutfitColorQmlType(QObject* pParent)
    : QObject(pParent)
{
}

void TOutfitColorQmlType::setColor(std::uint8_t& Index, const QColor& Color)
{
    const std::uint8_t NewIndex = ::shared::outfitColorIndexFromColor(Color);
    if (NewIndex != Index)
    {
        Index = static_cast<std::uint8_t>(std::min<int>(NewIndex, HighestColorIndex));
        emit colorChanged();
    }
}

void TOutfitColorQmlType::setIndex(std::uint8_t& Index, int Value)
{
    const auto Lower = static_cast<std::uint8_t>(Value & 0xFF);
    if (Lower != Index)
    {
        Index = static_cast<std::uint8_t>(std::min<int>(Lower, HighestColorIndex));
        emit colorChanged();
    }
}

QColor TOutfitColorQmlType::getHeadColor() const
{
    return ::shared::outfitColorFromIndex(m_Head);
}

void TOutfitColorQmlType::setHeadColor(const QColor& Color)
{
    setColor(m_Head, Color);
}

QColor TOutfitColorQmlType::getTorsoColor() const
{
    return ::shared::outfitColorFromIndex(m_Torso);
}

void TOutfitColorQmlType::setTorsoColor(const QColor& Color)
{
    setColor(m_Torso, Color);
}

QColor TOutfitColorQmlType::getLegsColor() const
{
    return ::shared::outfitColorFromIndex(m_Legs);
}

void TOutfitColorQmlType::setLegsColor(const QColor& Color)
{
    setColor(m_Legs, Color);
}

QColor TOutfitColorQmlType::getDetailColor() const
{
    return ::shared::outfitColorFromIndex(m_Detail);
}

void TOutfitColorQmlType::setDetailColor(const QColor& Color)
{
    setColor(m_Detail, Color);
}

void TOutfitColorQmlType::setHeadColorIndex(int Index)
{
    setIndex(m_Head, Index);
}

void TOutfitColorQmlType::setTorsoColorIndex(int Index)
{
    setIndex(m_Torso, Index);
}

void TOutfitColorQmlType::setLegsColorIndex(int Index)
{
    setIndex(m_Legs, Index);
}

void TOutfitColorQmlType::setDetailColorIndex(int Index)
{
    setIndex(m_Detail, Index);
}

void TOutfitColorQmlType::copyFrom(TOutfitColorQmlType* pOther)
{
    if (pOther == nullptr)
    {
        return;
    }
    m_Head = pOther->m_Head;
    m_Torso = pOther->m_Torso;
    m_Legs = pOther->m_Legs;
    m_Detail = pOther->m_Detail;
    emit colorChanged();
}

QJsonObject TOutfitColorQmlType::toJsonObject() const
{
    QJsonObject Object;
    Object.insert(QStringLiteral("head"), m_Head);
    Object.insert(QStringLiteral("torso"), m_Torso);
    Object.insert(QStringLiteral("detail"), m_Detail);
    Object.insert(QStringLiteral("legs"), m_Legs);
    return Object;
}

bool TOutfitColorQmlType::canBeFilledFromJsonObject(const QJsonObject& JsonObject) const
{
    for (const char* Key : ColorKeys)
    {
        if (!isIntegralNumber(JsonObject.value(QLatin1String(Key))))
        {
            return false;
        }
    }
    return true;
}

void TOutfitColorQmlType::fromJsonObject(const QJsonObject& JsonObject)
{
    if (!canBeFilledFromJsonObject(JsonObject))
    {
        return;
    }
    setIndex(m_Head, JsonObject.value(QStringLiteral("head")).toInt());
    setIndex(m_Torso, JsonObject.value(QStringLiteral("torso")).toInt());
    setIndex(m_Detail, JsonObject.value(QStringLiteral("detail")).toInt());
    setIndex(m_Legs, JsonObject.value(QStringLiteral("legs")).toInt());
}

TOutfitPresetQmlType::TOutfitPresetQmlType(QObject* pParent)
    : QObject(pParent)
    , m_pOutfitColor(new TOutfitColorQmlType(this))
    , m_pMountColor(new TOutfitColorQmlType(this))
{
}

TOutfitPresetQmlType::~TOutfitPresetQmlType()
{
    // QML may still hold the colours for a moment; they go with the next event loop turn.
    m_pOutfitColor->deleteLater();
    m_pMountColor->deleteLater();
    m_pOutfitColor = nullptr;
    m_pMountColor = nullptr;
}

void TOutfitPresetQmlType::setName(const QString& Name)
{
    if (m_Name != Name)
    {
        m_Name = Name;
        emit presetChanged();
    }
}

void TOutfitPresetQmlType::setID(std::uint16_t& Stored, int Value)
{
    const auto Lower = static_cast<std::uint16_t>(Value & 0xFFFF);
    if (Lower != Stored)
    {
        Stored = Lower;
        emit presetChanged();
    }
}

void TOutfitPresetQmlType::setOutfitID(int ID)
{
    setID(m_OutfitID, ID);
}

void TOutfitPresetQmlType::setMountID(int ID)
{
    setID(m_MountID, ID);
}

void TOutfitPresetQmlType::setSummonID(int ID)
{
    setID(m_SummonID, ID);
}

void TOutfitPresetQmlType::setOutfitFirstAddOn(bool AddOn)
{
    if (m_OutfitFirstAddOn != AddOn)
    {
        m_OutfitFirstAddOn = AddOn;
        emit presetChanged();
    }
}

void TOutfitPresetQmlType::setOutfitSecondAddOn(bool AddOn)
{
    if (m_OutfitSecondAddOn != AddOn)
    {
        m_OutfitSecondAddOn = AddOn;
        emit presetChanged();
    }
}

QJsonObject TOutfitPresetQmlType::toJsonObject() const
{
    QJsonObject Outfit;
    Outfit.insert(QStringLiteral("id"), m_OutfitID);
    Outfit.insert(QStringLiteral("firstAddOn"), m_OutfitFirstAddOn);
    Outfit.insert(QStringLiteral("secondAddOn"), m_OutfitSecondAddOn);
    Outfit.insert(QStringLiteral("color"), m_pOutfitColor->toJsonObject());
    QJsonObject Mount;
    Mount.insert(QStringLiteral("id"), m_MountID);
    Mount.insert(QStringLiteral("color"), m_pMountColor->toJsonObject());
    QJsonObject Summon;
    Summon.insert(QStringLiteral("id"), m_SummonID);
    QJsonObject Preset;
    Preset.insert(QStringLiteral("name"), m_Name);
    Preset.insert(QStringLiteral("outfit"), Outfit);
    Preset.insert(QStringLiteral("mount"), Mount);
    Preset.insert(QStringLiteral("summon"), Summon);
    return Preset;
}

bool TOutfitPresetQmlType::canBeFilledFromJsonObject(const QJsonObject& JsonObject) const
{
    if (!JsonObject.value(QStringLiteral("name")).isString() || !JsonObject.value(QStringLiteral("outfit")).isObject())
    {
        return false;
    }
    const QJsonObject Outfit = JsonObject.value(QStringLiteral("outfit")).toObject();
    if (!isIntegralNumber(Outfit.value(QStringLiteral("id"))) || !Outfit.value(QStringLiteral("firstAddOn")).isBool() ||
        !Outfit.value(QStringLiteral("secondAddOn")).isBool() || !Outfit.value(QStringLiteral("color")).isObject() ||
        !m_pOutfitColor->canBeFilledFromJsonObject(Outfit.value(QStringLiteral("color")).toObject()))
    {
        return false;
    }
    if (!JsonObject.value(QStringLiteral("mount")).isObject())
    {
        return false;
    }
    const QJsonObject Mount = JsonObject.value(QStringLiteral("mount")).toObject();
    if (!isIntegralNumber(Mount.value(QStringLiteral("id"))) || !Mount.value(QStringLiteral("color")).isObject() ||
        !m_pMountColor->canBeFilledFromJsonObject(Mount.value(QStringLiteral("color")).toObject()))
    {
        return false;
    }
    if (!JsonObject.value(QStringLiteral("summon")).isObject())
    {
        return false;
    }
    return isIntegralNumber(JsonObject.value(QStringLiteral("summon")).toObject().value(QStringLiteral("id")));
}

void TOutfitPresetQmlType::fromJsonObject(const QJsonObject& JsonObject)
{
    if (!canBeFilledFromJsonObject(JsonObject))
    {
        return;
    }
    const QJsonObject Outfit = JsonObject.value(QStringLiteral("outfit")).toObject();
    const QJsonObject Mount = JsonObject.value(QStringLiteral("mount")).toObject();
    const QJsonObject Summon = JsonObject.value(QStringLiteral("summon")).toObject();
    m_Name = JsonObject.value(QStringLiteral("name")).toString();
    m_OutfitID = static_cast<std::uint16_t>(Outfit.value(QStringLiteral("id")).toInt() & 0xFFFF);
    m_OutfitFirstAddOn = Outfit.value(QStringLiteral("firstAddOn")).toBool();
    m_OutfitSecondAddOn = Outfit.value(QStringLiteral("secondAddOn")).toBool();
    m_pOutfitColor->fromJsonObject(Outfit.value(QStringLiteral("color")).toObject());
    m_MountID = static_cast<std::uint16_t>(Mount.value(QStringLiteral("id")).toInt() & 0xFFFF);
    m_pMountColor->fromJsonObject(Mount.value(QStringLiteral("color")).toObject());
    m_SummonID = static_cast<std::uint16_t>(Summon.value(QStringLiteral("id")).toInt() & 0xFFFF);
}

void TOutfitPresetQmlType::copyFrom(TOutfitPresetQmlType* pOther)
{
    if (pOther == nullptr)
    {
        return;
    }
    fromJsonObject(pOther->toJsonObject());
    emit presetChanged();
}

} // namespace norva::qmlcomponents

#include "moc_outfitcolorqmltypes.cpp"
