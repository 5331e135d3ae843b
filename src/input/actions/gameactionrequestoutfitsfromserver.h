#pragma once

#include "input/actions/gameactionsimple.h"

#include <QtGlobal>

namespace norva::input
{

// Type 100: ask the server for the outfits the player may choose from. The kind (0 to 3) tells
// which outfit dialog asks; the object type and id name what it is for, 0 when nothing.
class TGameActionRequestOutfitsFromServer : public TGameActionSimple
{
public:
    TGameActionRequestOutfitsFromServer(int32_t OutfitDialogKind, quint16 ObjectType, quint32 ID);

    int32_t getOutfitDialogKind() const;
    quint16 getObjectType() const;
    quint32 getID() const;

private:
    int32_t m_OutfitDialogKind;
    quint16 m_ObjectType;
    quint32 m_ID;
};

} // namespace norva::input
