#pragma once

#include <cstdint>

namespace hm {

/// A local date and time, as a wall clock shows it.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Whether the calendar has this moment, in the years 1 to 9999.
    bool IsValid() const;
    /// Wall-clock seconds since the start of 1970.
    std::int64_t ToSeconds() const;
    static DateTime FromSeconds(std::int64_t seconds);

    bool operator==(const DateTime&) const = default;
};

/// Tells the local date and time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

/// The machine's clock.
class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

/// A clock that moves only when told to.
class SimulatedClock : public Clock {
public:
    DateTime Now() const override;
    void Set(DateTime moment) { seconds_ = static_cast<double>(moment.ToSeconds()); }
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_ = 0;
};

}  // namespace hm
