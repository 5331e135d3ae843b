#include "gamewindow/optionsmenu/hotkeyspage/norvahotkeyactionsettingqmlwrapper.h"

#include "appearances/appearanceinstance.h"
#include "input/hotkeynamehelpers.h"

namespace norva::gamewindow
{

namespace
{

using TObjectInfo = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

bool isKnownUseType(int UseType)
{
    return UseType >= static_cast<int>(norva::config::EHotkeyUseObjectType::Use) &&
           UseType <= static_cast<int>(norva::config::EHotkeyUseObjectType::Equip);
}

} // namespace

TNorvaHotkeyActionSettingQmlWrapper::TNorvaHotkeyActionSettingQmlWrapper(const QKeySequence& FirstKeySequence,
                                                                         QObject* pParent)
    : QObject(pParent)
    , m_FirstKeySequence(FirstKeySequence)
{
}

TNorvaHotkeyActionSettingQmlWrapper::~TNorvaHotkeyActionSettingQmlWrapper() = default;

QString TNorvaHotkeyActionSettingQmlWrapper::keySequenceText(const QKeySequence& KeySequence)
{
    return norva::input::normalizeKeySequenceText(KeySequence.toString(QKeySequence::NativeText));
}

void TNorvaHotkeyActionSettingQmlWrapper::setChatText(const QString& Text)
{
    norva::config::TNorvaHotkeyActionSetting Setting = m_Setting;
    Setting.chatText = Text;
    if (!Text.isEmpty())
    {
        // The tier stays, as the object's other form does.
        Setting.useObject = 0;
        Setting.liquidTypeSet = false;
        Setting.liquidType = 0;
    }
    replaceSetting(Setting);
}

int TNorvaHotkeyActionSettingQmlWrapper::getUseObjectType() const
{
    const int UseType = static_cast<int>(m_Setting.useType);
    return isKnownUseType(UseType) ? UseType : 0;
}

void TNorvaHotkeyActionSettingQmlWrapper::setUseObjectType(int UseObjectType)
{
    norva::config::TNorvaHotkeyActionSetting Setting = m_Setting;
    Setting.useType =
        static_cast<norva::config::EHotkeyUseObjectType>(isKnownUseType(UseObjectType) ? UseObjectType : 0);
    replaceSetting(Setting);
}

void TNorvaHotkeyActionSettingQmlWrapper::setSmartModeEnabled(bool Enabled)
{
    norva::config::TNorvaHotkeyActionSetting Setting = m_Setting;
    Setting.useEquipSmartMode = Enabled;
    replaceSetting(Setting);
}

void TNorvaHotkeyActionSettingQmlWrapper::setSendAutomatically(bool SendAutomatically)
{
    norva::config::TNorvaHotkeyActionSetting Setting = m_Setting;
    Setting.sendAutomatically = SendAutomatically;
    replaceSetting(Setting);
}

QColor TNorvaHotkeyActionSettingQmlWrapper::getDescriptionColor() const
{
    if (!m_Setting.chatText.isEmpty())
    {
        return m_Setting.sendAutomatically ? QColor(255, 255, 255) : QColor(175, 175, 175);
    }
    if (!m_Setting.action.isEmpty() && m_Setting.useObject == 0)
    {
        return QColor(192, 192, 192);
    }
    if (m_Setting.useObject != 0)
    {
        switch (m_Setting.useType)
        {
        case norva::config::EHotkeyUseObjectType::Use:
            return QColor(176, 176, 255);
        case norva::config::EHotkeyUseObjectType::UseOnYourself:
            return QColor(176, 255, 176);
        case norva::config::EHotkeyUseObjectType::UseOnTarget:
            return QColor(255, 176, 176);
        case norva::config::EHotkeyUseObjectType::SelectUseTarget:
            return QColor(200, 125, 125);
        case norva::config::EHotkeyUseObjectType::Equip:
            return QColor(191, 191, 0);
        }
    }
    return QColor(255, 0, 0);
}

uint TNorvaHotkeyActionSettingQmlWrapper::getObjectID() const
{
    return static_cast<uint>(TObjectInfo::getQmlTypeID(m_pAppearanceInstance));
}

uint TNorvaHotkeyActionSettingQmlWrapper::getObjectCount() const
{
    return static_cast<uint>(TObjectInfo::getQmlCumulativeCount(m_pAppearanceInstance));
}

TObjectInfo::ELiquidType TNorvaHotkeyActionSettingQmlWrapper::getLiquidType() const
{
    return TObjectInfo::getQmlLiquidType(m_pAppearanceInstance);
}

TObjectInfo::EHookDirection TNorvaHotkeyActionSettingQmlWrapper::getHookDirection() const
{
    return TObjectInfo::getQmlHookDirection(m_pAppearanceInstance);
}

void TNorvaHotkeyActionSettingQmlWrapper::setActionSetting(const norva::config::TNorvaHotkeyActionSetting& Setting)
{
    replaceSetting(Setting);
}

void TNorvaHotkeyActionSettingQmlWrapper::setAppearanceInstance(
    std::shared_ptr<norva::appearances::TAppearanceInstance> pInstance)
{
    m_pAppearanceInstance = std::move(pInstance);
    emit changed();
}

void TNorvaHotkeyActionSettingQmlWrapper::setFirstKeySequence(const QKeySequence& KeySequence)
{
    if (KeySequence != m_FirstKeySequence)
    {
        m_FirstKeySequence = KeySequence;
        emit changed();
    }
}

void TNorvaHotkeyActionSettingQmlWrapper::setSecondKeySequence(const QKeySequence& KeySequence)
{
    if (KeySequence != m_SecondKeySequence)
    {
        m_SecondKeySequence = KeySequence;
        emit changed();
    }
}

void TNorvaHotkeyActionSettingQmlWrapper::replaceSetting(const norva::config::TNorvaHotkeyActionSetting& Setting)
{
    if (Setting != m_Setting)
    {
        m_Setting = Setting;
        emit changed();
    }
}

} // namespace norva::gamewindow

#include "moc_norvahotkeyactionsettingqmlwrapper.cpp"
