#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::qmlcomponents
{

// QML's look-ups of object appearance types: a type's name and description by id and an id by
// name. Published by the game client as the root-context property "AppearanceTypeHelper". None of
// the look-ups fails: a type that does not exist answers "" or 0.
class TAppearanceTypeHelperQmlService : public QObject
{
    Q_OBJECT

public:
    TAppearanceTypeHelperQmlService(std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager,
                                    QObject* pParent = nullptr);
    ~TAppearanceTypeHelperQmlService() override;

    // The name of the object type of the lower 16 bits of ID, every word capitalised.
    Q_INVOKABLE QString getObjectAppearanceTypeNameForID(int ID) const;
    Q_INVOKABLE QString getObjectAppearanceTypeDescriptionForID(int ID) const;
    // The smallest id of an object type with that name, compared ignoring case; 0 without one.
    Q_INVOKABLE int getObjectAppearanceTypeIDByName(const QString& Name) const;

private:
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace norva::qmlcomponents
