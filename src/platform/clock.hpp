#pragma once
// Clocks the engine reads: a monotonic clock for frame pacing and the local
// wall-clock date-time. Both are injectable, so game code and tests never
// depend on the machine's clock.

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// A local date-time to the second (no time zone: what the player's clock shows).
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Seconds since 0001-01-01 00:00:00 in the proleptic Gregorian calendar.
    std::int64_t TotalSeconds() const;
    static DateTime FromTotalSeconds(std::int64_t seconds);
    DateTime AddSeconds(std::int64_t seconds) const { return FromTotalSeconds(TotalSeconds() + seconds); }
    int DayOfYear() const;
    bool IsValid() const;
    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.TotalSeconds() <=> b.TotalSeconds(); }
};

class IClock {
public:
    virtual ~IClock() = default;
    // The local date-time now.
    virtual DateTime Now() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime Now() const override;
};

// Another clock's local date-time moved by a number of seconds (a player's
// clock set ahead or back).
class ShiftedClock final : public IClock {
public:
    ShiftedClock(std::shared_ptr<const IClock> base, std::int64_t offsetSeconds)
        : base_(std::move(base)), offset_(offsetSeconds) {}
    DateTime Now() const override { return base_->Now().AddSeconds(offset_); }

private:
    std::shared_ptr<const IClock> base_;
    std::int64_t offset_;
};

// A clock that only moves when told to: tests and simulations.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime now = {2026, 1, 1, 12, 0, 0}) : now_(now) {}
    DateTime Now() const override { return now_; }
    void SetNow(DateTime now) { now_ = now; }
    void Advance(double seconds);

private:
    DateTime now_;
    double fraction_ = 0;
};

}  // namespace engine
