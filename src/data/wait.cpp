#include "data/wait.h"

#if __has_include("platform/platform.h")
#include "platform/platform.h"
#else
namespace platform {
void wait(int32_t ms);
}  // namespace platform
#endif

namespace data {

// The platform's wait reads the clock and pumps events as waiton does, and on
// the real window sleeps between the events, timers and drawing that come due.
void wait(int32_t ms) { platform::wait(ms); }

}  // namespace data
