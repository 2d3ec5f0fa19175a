#include "kit/warm_up.h"

#ifdef KIT_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef KIT_HAS_DBUS
#include <QDBusConnection>
#endif

namespace kit {

namespace {
void join(std::thread& t)
{
    if (t.joinable())
        t.join();
}
}  // namespace

WarmUp::WarmUp()
{
#ifdef KIT_HAS_FONTCONFIG
    // Qt's font database starts with FcInit too; a second call returns at once.
    fonts_ = std::thread([] { FcInit(); });
#endif
}

WarmUp::~WarmUp()
{
    join(fonts_);
    join(bus_);
}

void WarmUp::waitForFonts() { join(fonts_); }

void WarmUp::connectSessionBus()
{
#ifdef KIT_HAS_DBUS
    // The connection is shared by the whole process; the bridge finds it open.
    bus_ = std::thread([] { QDBusConnection::sessionBus(); });
#endif
}

}  // namespace kit
