#include "kit/warm_up.h"

#ifdef KIT_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef KIT_HAS_DBUS
#include <QDBusConnection>
#endif

namespace kit {

namespace {
void joinIfStarted(std::thread& t)
{
    if (t.joinable())
        t.join();
}
}  // namespace

FontConfigAhead::FontConfigAhead()
{
#ifdef KIT_HAS_FONTCONFIG
    // Qt's font database starts with FcInit too; a second call returns at once.
    reading_ = std::thread([] { FcInit(); });
#endif
}

void FontConfigAhead::wait() { joinIfStarted(reading_); }

SessionBusAhead::SessionBusAhead()
{
#ifdef KIT_HAS_DBUS
    // The connection is shared by the whole process; the bridge finds it open.
    connecting_ = std::thread([] { QDBusConnection::sessionBus(); });
#endif
}

SessionBusAhead::~SessionBusAhead() { joinIfStarted(connecting_); }

}  // namespace kit
