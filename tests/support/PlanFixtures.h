#pragma once

#include "plans/ChannelPlan.h"

#include <QStringList>

// A channel from its fields in column order, the name first; missing fields stay empty.
inline Channel channel(const QStringList &fields)
{
    Channel c;
    for (int column = ColName; column <= ColAtt; ++column)
        c.field(column) = fields.value(column - 1);
    return c;
}
