// Where "today" comes from. The program uses the system clock; tests and the month roll's
// decisions use a fixed one.
#pragma once

#include "platform/base/date.h"

namespace quvel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

class SystemClock : public Clock {
public:
    Date today() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(Date day) : m_day(day) {}
    Date today() const override { return m_day; }
    void set(Date day) { m_day = day; }

private:
    Date m_day;
};

}  // namespace quvel
