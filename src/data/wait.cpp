#include "data/wait.h"

#if __has_include("platform/platform.h")
#include "platform/platform.h"
#else
namespace platform {
uint32_t tickcount();
void doevents();
}  // namespace platform
#endif

namespace data {

void wait(int32_t ms) {
    waiton(ms, [] { return platform::tickcount(); }, [] { platform::doevents(); });
}

}  // namespace data
