#pragma once

#include <QColor>

namespace norva::creatures
{

// The colours of the frame the client draws around the creature under the mouse, the follow
// target and the attack target.
inline const QColor HighlightMarkColor{Qt::white};
inline const QColor AttackMarkColor{Qt::red};
inline const QColor AttackHighlightedMarkColor{255, 128, 128};
inline const QColor FollowMarkColor{Qt::green};
inline const QColor FollowHighlightedMarkColor{128, 255, 128};

} // namespace norva::creatures
