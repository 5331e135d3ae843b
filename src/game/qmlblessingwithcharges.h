#pragma once

#include <QObject>
#include <QString>

namespace norva::game
{

// One blessing of the blessings dialog with its name, icon and charges.
class TQmlBlessingWithCharges : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int blessingId READ getBlessingId CONSTANT)
    Q_PROPERTY(QString blessingName READ getBlessingName CONSTANT)
    Q_PROPERTY(QString blessingImage READ getBlessingImage CONSTANT)
    Q_PROPERTY(int blessingCharges READ getBlessingCharges CONSTANT)
    Q_PROPERTY(int blessingChargesFromStore READ getBlessingChargesFromStore CONSTANT)

public:
    TQmlBlessingWithCharges(int Blessing, int Charges, int ChargesFromStore);
    ~TQmlBlessingWithCharges() override;

    int getBlessingId() const { return m_Blessing; }
    // The translated name; "dummy_unknown" for a value that is no known blessing.
    QString getBlessingName() const;
    // The blessing's icon in the "blessings-icons" strip; index 0 for a blessing without one.
    QString getBlessingImage() const;
    int getBlessingCharges() const { return m_Charges; }
    int getBlessingChargesFromStore() const { return m_ChargesFromStore; }

private:
    int m_Blessing;
    int m_Charges;
    int m_ChargesFromStore;
};

} // namespace norva::game
