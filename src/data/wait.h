// The millisecond wait of the battle animations: returns once at least ms
// milliseconds have passed on the tick counter, delivering pending window
// events between readings.  ms of 0 or less returns at once.
#pragma once

#include <cstdint>

namespace data {

void wait(int32_t ms);

// The wait itself, over any tick counter and event pump.  The elapsed time is
// the difference of two 32-bit readings taken modulo 2^32, so a wait that
// spans the counter's wrap ends on time.
template <class Tick, class Pump>
void waiton(int32_t ms, Tick&& tick, Pump&& pump) {
    if (ms <= 0) return;
    const uint32_t start = tick();
    uint32_t now = start;
    while (static_cast<uint32_t>(now - start) < static_cast<uint32_t>(ms)) {
        now = tick();
        pump();
    }
}

}  // namespace data
