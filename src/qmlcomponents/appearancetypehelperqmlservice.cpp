#include "qmlcomponents/appearancetypehelperqmlservice.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "shared/textformatting.h"

#include <cstdint>

namespace norva::qmlcomponents
{

namespace
{

const norva::appearances::TAppearanceType* findObjectType(const norva::appearances::TAppearancesManager& Manager,
                                                          int ID)
{
    const auto Id = std::uint16_t(ID & 0xFFFF);
    // Asking first keeps the manager's "does not exist" error out of QML.
    if (!Manager.hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Id))
    {
        return nullptr;
    }
    return &Manager.getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Id);
}

} // namespace

TAppearanceTypeHelperQmlService::TAppearanceTypeHelperQmlService(
    std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TAppearanceTypeHelperQmlService::~TAppearanceTypeHelperQmlService() = default;

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeNameForID(int ID) const
{
    const auto* pType = findObjectType(*m_pAppearancesManager, ID);
    return pType != nullptr ? ::shared::capitalizeWords(pType->getName()) : QString(QLatin1String(""));
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeDescriptionForID(int ID) const
{
    const auto* pType = findObjectType(*m_pAppearancesManager, ID);
    return pType != nullptr ? pType->getDescription() : QString(QLatin1String(""));
}

int TAppearanceTypeHelperQmlService::getObjectAppearanceTypeIDByName(const QString& Name) const
{
    int FoundId = 0;
    m_pAppearancesManager->forEachAppearanceType(
        [&](const norva::appearances::TAppearanceType& Type)
        {
            if (Type.getKind() == norva::appearances::APPEARANCE_KIND_OBJECT &&
                QString::compare(Type.getName(), Name, Qt::CaseInsensitive) == 0)
            {
                FoundId = Type.getId();
                return false;
            }
            return true;
        });
    return FoundId;
}

} // namespace norva::qmlcomponents

#include "moc_appearancetypehelperqmlservice.cpp"
