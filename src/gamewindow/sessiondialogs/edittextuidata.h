#pragma once

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::appearances
{
class TObjectAppearanceInstance;
}

namespace norva::gamewindow
{

// What the edit-text dialog shows, read by its QML as "modelData". The controller fills it
// before each creation of the dialog; its values stay constant while the dialog shows.
class TEditTextUIData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dialogCaption READ getDialogCaption CONSTANT)
    Q_PROPERTY(QString editDescription READ getEditDescription CONSTANT)
    Q_PROPERTY(QString editText READ getEditText CONSTANT)
    Q_PROPERTY(bool textIsEditable READ isTextEditable CONSTANT)
    Q_PROPERTY(int maximumEditTextLength READ getMaximumEditTextLength CONSTANT)
    Q_PROPERTY(bool hasDisplaySprite READ hasDisplaySprite CONSTANT)
    Q_PROPERTY(uint objectID READ getObjectID CONSTANT)
    Q_PROPERTY(uint objectCount READ getObjectCount CONSTANT)
    Q_PROPERTY(
        norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection CONSTANT)
    Q_PROPERTY(bool showPhishingWarning READ isShowingPhishingWarning CONSTANT)
    Q_PROPERTY(bool showRecentlyTradedWarning READ isShowingRecentlyTradedWarning CONSTANT)
    Q_PROPERTY(bool showReportButton READ isShowingReportButton CONSTANT)

public:
    TEditTextUIData();
    ~TEditTextUIData() override;

    struct TValues
    {
        QString dialogCaption;
        QString editDescription;
        QString editText;
        int32_t maximumEditTextLength = 0;
        bool textIsEditable = false;
        std::shared_ptr<appearances::TObjectAppearanceInstance> object;
        bool showPhishingWarning = false;
        bool showRecentlyTradedWarning = false;
        bool showReportButton = false;
    };
    void setValues(TValues Values);
    void dropObject();

    QString getDialogCaption() const { return m_DialogCaption; }
    QString getEditDescription() const { return m_EditDescription; }
    QString getEditText() const { return m_EditText; }
    bool isTextEditable() const { return m_TextIsEditable; }
    int getMaximumEditTextLength() const { return m_MaximumEditTextLength; }
    bool hasDisplaySprite() const { return getObjectID() != 0; }
    uint getObjectID() const;
    uint getObjectCount() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const;
    bool isShowingPhishingWarning() const { return m_ShowPhishingWarning; }
    bool isShowingRecentlyTradedWarning() const { return m_ShowRecentlyTradedWarning; }
    bool isShowingReportButton() const { return m_ShowReportButton; }
    const std::shared_ptr<appearances::TObjectAppearanceInstance>& getObject() const { return m_pObject; }

private:
    QString m_EditText;
    int32_t m_MaximumEditTextLength = 0;
    bool m_TextIsEditable = false;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObject;
    bool m_ShowPhishingWarning = false;
    bool m_ShowRecentlyTradedWarning = false;
    bool m_ShowReportButton = false;
    QString m_DialogCaption;
    QString m_EditDescription;
};

} // namespace norva::gamewindow
