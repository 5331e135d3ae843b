#pragma once

#include "appearances/objectcategory.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::quickloot
{

// One object category of the manage-loot-container dialog: its name, whether choosing a container
// for it needs a premium account, and the loot container the server reports for it. Its buttons'
// slots ask the dialog to pick, clear or open the category's container.
class TLootContainerQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString categoryName READ getCategoryName CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(bool isRetrieve READ isRetrieve CONSTANT)
    Q_PROPERTY(int appearanceTypeID READ getAppearanceTypeID NOTIFY appearanceTypeIDChanged)
    Q_PROPERTY(bool isLootContainerSet READ isLootContainerSet NOTIFY isLootContainerSetChanged)

public:
    explicit TLootContainerQMLInfo(norva::appearances::EObjectCategory Category, QObject* pParent = nullptr);
    ~TLootContainerQMLInfo() override;

    norva::appearances::EObjectCategory getCategory() const { return m_Category; }
    QString getCategoryName() const;
    bool isLockedByPremium() const;
    bool isRetrieve() const;
    int getAppearanceTypeID() const { return m_AppearanceTypeID; }
    bool isLootContainerSet() const { return m_AppearanceTypeID != 0; }
    // A changed id emits appearanceTypeIDChanged, then isLootContainerSetChanged.
    void setAppearanceTypeID(std::uint16_t AppearanceTypeID);

signals:
    void isLootContainerSetChanged();
    void appearanceTypeIDChanged();
    void requestSelectLootContainer(norva::appearances::EObjectCategory Category);
    void requestClearLootContainer(norva::appearances::EObjectCategory Category);
    void requestOpenLootContainer(norva::appearances::EObjectCategory Category);

public slots:
    void onSelectClicked();
    void onClearClicked();
    void onOpenClicked();

private:
    norva::appearances::EObjectCategory m_Category;
    std::uint16_t m_AppearanceTypeID = 0;
};

} // namespace norva::quickloot
