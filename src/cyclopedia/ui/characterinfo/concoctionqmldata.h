#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// One running concoction of the combat page: its object type, name and remaining seconds.
class TConcoctionQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ getAppearanceTypeID CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(qint64 secondsRemaining READ getSecondsRemaining CONSTANT)

public:
    TConcoctionQmlData(uint16_t AppearanceTypeID, QString Name, int64_t SecondsRemaining, QObject* pParent = nullptr);
    ~TConcoctionQmlData() override;

    int getAppearanceTypeID() const { return m_AppearanceTypeID; }
    QString getName() const { return m_Name; }
    qint64 getSecondsRemaining() const { return m_SecondsRemaining; }

private:
    uint16_t m_AppearanceTypeID = 0;
    QString m_Name;
    int64_t m_SecondsRemaining = 0;
};

} // namespace norva::cyclopedia
