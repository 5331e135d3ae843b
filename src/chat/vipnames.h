#pragma once

#include <QString>

namespace norva::chat
{

// The names on the signed-in character's VIP list, as the chat filters ask for them. The VIP list
// of a game session answers; the chat sees no more of it than this question.
class IVipNames
{
public:
    virtual ~IVipNames() = default;

    // Whether an entry of the list has this name, compared without regard to case.
    virtual bool hasVipNamed(const QString& Name) const = 0;
};

} // namespace norva::chat
