#pragma once

#include "config/hotkeyactionsetting.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QColor>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::gamewindow
{

// One row of the hotkeys option page: an action (a named game action, a chat text or an object to
// use) with up to two key sequences, read by QML through properties. The appearance instance only
// draws the object of an object action.
class TNorvaHotkeyActionSettingQmlWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString firstHotkeyText READ getFirstHotkeyText NOTIFY changed)
    Q_PROPERTY(QString secondHotkeyText READ getSecondHotkeyText NOTIFY changed)
    Q_PROPERTY(QString chatText READ getChatText WRITE setChatText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isChatText READ isChatText NOTIFY changed)
    Q_PROPERTY(bool isUseObject READ isUseObject NOTIFY changed)
    Q_PROPERTY(bool isUseWithObject READ isUseWithObject NOTIFY changed)
    Q_PROPERTY(bool isStaticAction READ isStaticAction NOTIFY changed)
    Q_PROPERTY(int useObjectType READ getUseObjectType WRITE setUseObjectType NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ getCanHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ getSmartModeEnabled WRITE setSmartModeEnabled NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ getDescriptionText NOTIFY changed)
    Q_PROPERTY(QColor descriptionColor READ getDescriptionColor NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ getSendAutomatically WRITE setSendAutomatically NOTIFY changed)
    Q_PROPERTY(uint objectID READ getObjectID NOTIFY changed)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY changed)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY changed)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY changed)

public:
    explicit TNorvaHotkeyActionSettingQmlWrapper(const QKeySequence& FirstKeySequence, QObject* pParent = nullptr);
    ~TNorvaHotkeyActionSettingQmlWrapper() override;

    // Native text with Qt's "Backtab" read as "Tab".
    static QString keySequenceText(const QKeySequence& KeySequence);

    QString getFirstHotkeyText() const { return keySequenceText(m_FirstKeySequence); }
    QString getSecondHotkeyText() const { return keySequenceText(m_SecondKeySequence); }
    QString getChatText() const { return m_Setting.chatText; }
    // A non-empty text replaces the object and its liquid type.
    void setChatText(const QString& Text);
    bool isEmpty() const { return m_Setting.isEmpty(); }
    bool isChatText() const { return !m_Setting.chatText.isEmpty(); }
    bool isUseObject() const { return m_Setting.useObject != 0; }
    bool isUseWithObject() const { return m_Setting.useType != norva::config::EHotkeyUseObjectType::Use; }
    bool isStaticAction() const { return !m_Setting.action.isEmpty(); }
    // 0 to 4; a stored value outside reads 0.
    int getUseObjectType() const;
    // 0 to 4 are stored as they are, any other value as 0.
    void setUseObjectType(int UseObjectType);
    bool getCanHaveSmartMode() const { return m_CanHaveSmartMode; }
    bool getSmartModeEnabled() const { return m_Setting.useEquipSmartMode; }
    void setSmartModeEnabled(bool Enabled);
    QString getDescriptionText() const { return m_Setting.descriptionText(); }
    QColor getDescriptionColor() const;
    bool getSendAutomatically() const { return m_Setting.sendAutomatically; }
    void setSendAutomatically(bool SendAutomatically);
    uint getObjectID() const;
    uint getObjectCount() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const;

    const norva::config::TNorvaHotkeyActionSetting& getActionSetting() const { return m_Setting; }
    // Emits changed() when the setting differs from the stored one.
    void setActionSetting(const norva::config::TNorvaHotkeyActionSetting& Setting);
    const std::shared_ptr<norva::appearances::TAppearanceInstance>& getAppearanceInstance() const
    {
        return m_pAppearanceInstance;
    }
    // Always emits changed().
    void setAppearanceInstance(std::shared_ptr<norva::appearances::TAppearanceInstance> pInstance);

    const QKeySequence& getFirstKeySequence() const { return m_FirstKeySequence; }
    const QKeySequence& getSecondKeySequence() const { return m_SecondKeySequence; }
    // Each emits changed() when the sequence differs.
    void setFirstKeySequence(const QKeySequence& KeySequence);
    void setSecondKeySequence(const QKeySequence& KeySequence);

    // Whether the hotkeys page's filter shows the row; no property.
    bool isVisible() const { return m_Visible; }
    void setVisible(bool Visible) { m_Visible = Visible; }

signals:
    void changed();

private:
    void replaceSetting(const norva::config::TNorvaHotkeyActionSetting& Setting);

    norva::config::TNorvaHotkeyActionSetting m_Setting;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pAppearanceInstance;
    QKeySequence m_FirstKeySequence;
    QKeySequence m_SecondKeySequence;
    bool m_CanHaveSmartMode = false;
    bool m_Visible = true;
};

} // namespace norva::gamewindow
