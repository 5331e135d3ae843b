#include "input/actions/gameactionrequestoutfitsfromserver.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRequestOutfitsFromServer::TGameActionRequestOutfitsFromServer(int32_t OutfitDialogKind, quint16 ObjectType,
                                                                         quint32 ID)
    : TGameActionSimple(GameActionType::RequestOutfitsFromServer)
    , m_OutfitDialogKind(OutfitDialogKind)
    , m_ObjectType(ObjectType)
    , m_ID(ID)
{
}

int32_t TGameActionRequestOutfitsFromServer::getOutfitDialogKind() const
{
    return m_OutfitDialogKind;
}

quint16 TGameActionRequestOutfitsFromServer::getObjectType() const
{
    return m_ObjectType;
}

quint32 TGameActionRequestOutfitsFromServer::getID() const
{
    return m_ID;
}

} // namespace norva::input
