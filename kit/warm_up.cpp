#include "kit/warm_up.h"

#ifdef KIT_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef KIT_HAS_DBUS
#include <QDBusConnection>
#endif

namespace kit {

FontConfigAhead::FontConfigAhead()
{
#ifdef KIT_HAS_FONTCONFIG
    // Qt's font database starts with FcInit too; a second call returns at once.
    reading_ = std::thread([] { FcInit(); });
#endif
}

void FontConfigAhead::wait()
{
    if (reading_.joinable())
        reading_.join();
}

SessionBusAhead::SessionBusAhead()
{
#ifdef KIT_HAS_DBUS
    // The connection is shared by the whole process; the bridge finds it open.
    connecting_ = std::thread([] { QDBusConnection::sessionBus(); });
#endif
}

SessionBusAhead::~SessionBusAhead()
{
    if (connecting_.joinable())
        connecting_.join();
}

}  // namespace kit
