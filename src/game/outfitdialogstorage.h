#pragma once

#include "config/icharacterconfigurationbase.h"

#include <QJsonObject>
#include <QList>

#include <memory>

namespace norva::game
{

class TSelectOutfitDialogData;

// The outfit presets the player saved in the outfit dialog: one list for the character's outfits
// and one for show-off socket configurations. The presets are opaque JSON objects of the dialog.
class TOutfitDialogStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    TOutfitDialogStorage() = default;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    // Replaces both lists (a missing key empties its list) and emits both list signals.
    void fromJson(const QJsonObject& Object) override;

    // What the server last sent for the outfit dialog; empty before its first outfit message.
    const std::shared_ptr<TSelectOutfitDialogData>& getCurrentOutfitDialogData() const
    {
        return m_pCurrentOutfitDialogData;
    }
    void setCurrentOutfitDialogData(std::shared_ptr<TSelectOutfitDialogData> pData)
    {
        m_pCurrentOutfitDialogData = std::move(pData);
    }

    const QList<QJsonObject>& getCustomizeCharacterPresets() const { return m_CustomizeCharacterPresets; }
    const QList<QJsonObject>& getConfigureShowOffSocketPresets() const { return m_ConfigureShowOffSocketPresets; }

    // Edits of the dialog. Saving at index -1 (or at the end) appends; another index outside the
    // list, or a removal outside it, changes nothing. A change emits the list's signal and then
    // configurationChangedFromUserInput, so the presets reach the character's file at the next save.
    void saveCustomizeCharacterPreset(int Index, const QJsonObject& Preset);
    void removeCustomizeCharacterPreset(int Index);
    void saveConfigureShowOffSocketPreset(int Index, const QJsonObject& Preset);
    void removeConfigureShowOffSocketPreset(int Index);

signals:
    void customizeCharacterPresetsChanged();
    void configureShowOffSocketPresetsChanged();

private:
    static bool savePreset(QList<QJsonObject>& Presets, int Index, const QJsonObject& Preset);
    static bool removePreset(QList<QJsonObject>& Presets, int Index);

    std::shared_ptr<TSelectOutfitDialogData> m_pCurrentOutfitDialogData;
    QList<QJsonObject> m_CustomizeCharacterPresets;
    QList<QJsonObject> m_ConfigureShowOffSocketPresets;
};

} // namespace norva::game
