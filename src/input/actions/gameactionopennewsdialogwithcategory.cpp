#include "input/actions/gameactionopennewsdialogwithcategory.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenNewsDialogWithCategory::TGameActionOpenNewsDialogWithCategory(int32_t Category)
    : TGameActionSimple(GameActionType::OpenNewsDialogWithCategory)
    , m_Category(Category)
{
}

int32_t TGameActionOpenNewsDialogWithCategory::getCategory() const
{
    return m_Category;
}

} // namespace norva::input
