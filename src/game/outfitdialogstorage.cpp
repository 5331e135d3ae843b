#include "game/outfitdialogstorage.h"

#include <QJsonArray>

namespace norva::game
{
namespace
{
const QString CustomiseCharacterPresetsKey = QStringLiteral("customiseCharacterPresets");
const QString ConfigureShowOffSocketPresetsKey = QStringLiteral("configureShowOffSocketPresets");

QJsonArray presetsToJson(const QList<QJsonObject>& Presets)
{
    QJsonArray Array;
    for (const QJsonObject& Preset : Presets)
    {
        Array.append(Preset);
    }
    return Array;
}

QList<QJsonObject> presetsFromJson(const QJsonObject& Object, const QString& Key)
{
    QList<QJsonObject> Presets;
    const QJsonValue Value = Object.value(Key);
    if (Value.isArray())
    {
        for (const QJsonValue Element : Value.toArray())
        {
            if (Element.isObject())
            {
                Presets.append(Element.toObject());
            }
        }
    }
    return Presets;
}

} // namespace

QString TOutfitDialogStorage::getJsonKey() const
{
    return QStringLiteral("outfitdialog");
}

QJsonObject TOutfitDialogStorage::toJson() const
{
    return QJsonObject{{CustomiseCharacterPresetsKey, presetsToJson(m_CustomizeCharacterPresets)},
                       {ConfigureShowOffSocketPresetsKey, presetsToJson(m_ConfigureShowOffSocketPresets)}};
}

void TOutfitDialogStorage::fromJson(const QJsonObject& Object)
{
    m_CustomizeCharacterPresets = presetsFromJson(Object, CustomiseCharacterPresetsKey);
    emit customizeCharacterPresetsChanged();
    m_ConfigureShowOffSocketPresets = presetsFromJson(Object, ConfigureShowOffSocketPresetsKey);
    emit configureShowOffSocketPresetsChanged();
}

void TOutfitDialogStorage::saveCustomizeCharacterPreset(int Index, const QJsonObject& Preset)
{
    if (savePreset(m_CustomizeCharacterPresets, Index, Preset))
    {
        emit customizeCharacterPresetsChanged();
        emit configurationChangedFromUserInput();
    }
}

void TOutfitDialogStorage::removeCustomizeCharacterPreset(int Index)
{
    if (removePreset(m_CustomizeCharacterPresets, Index))
    {
        emit customizeCharacterPresetsChanged();
        emit configurationChangedFromUserInput();
    }
}

void TOutfitDialogStorage::saveConfigureShowOffSocketPreset(int Index, const QJsonObject& Preset)
{
    if (savePreset(m_ConfigureShowOffSocketPresets, Index, Preset))
    {
        emit configureShowOffSocketPresetsChanged();
        emit configurationChangedFromUserInput();
    }
}

void TOutfitDialogStorage::removeConfigureShowOffSocketPreset(int Index)
{
    if (removePreset(m_ConfigureShowOffSocketPresets, Index))
    {
        emit configureShowOffSocketPresetsChanged();
        emit configurationChangedFromUserInput();
    }
}

bool TOutfitDialogStorage::savePreset(QList<QJsonObject>& Presets, int Index, const QJsonObject& Preset)
{
    if (Index == -1 || Index == Presets.size())
    {
        Presets.append(Preset);
        return true;
    }
    if (Index < 0 || Index > Presets.size())
    {
        return false;
    }
    Presets[Index] = Preset;
    return true;
}

bool TOutfitDialogStorage::removePreset(QList<QJsonObject>& Presets, int Index)
{
    if (Index < 0 || Index >= Presets.size())
    {
        return false;
    }
    Presets.removeAt(Index);
    return true;
}

} // namespace norva::game

#include "moc_outfitdialogstorage.cpp"
