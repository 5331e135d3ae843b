#pragma once

#include "config/hotkeyactionsetting.h"

#include <QKeySequence>

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

namespace norva::config
{

struct THotkeyBinding
{
    QKeySequence keySequence;
    TNorvaHotkeyActionSetting actionSetting;

    bool operator==(const THotkeyBinding& Other) const
    {
        return keySequence == Other.keySequence && actionSetting == Other.actionSetting;
    }
    bool operator!=(const THotkeyBinding& Other) const { return !(*this == Other); }
};

struct TByKeySequence
{
};

// The bindings of one preset in one chat mode: walked in insertion order, and at most one binding
// per key sequence (an insert of a key sequence that is present does nothing). Equality compares
// in insertion order, so the same bindings in another order differ.
using THotkeyBindings = boost::multi_index_container<
    THotkeyBinding, boost::multi_index::indexed_by<
                        boost::multi_index::sequenced<>,
                        boost::multi_index::ordered_unique<
                            boost::multi_index::tag<TByKeySequence>,
                            boost::multi_index::member<THotkeyBinding, QKeySequence, &THotkeyBinding::keySequence>>>>;

} // namespace norva::config
