#include "kit/warm_up.h"

#ifdef KIT_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef KIT_HAS_DBUS
#include <QDBusConnection>
#endif

#if defined(__GLIBC__)
#include <pthread.h>
#endif

#include <system_error>

namespace kit {

void limitThreadStacks()
{
#if defined(__GLIBC__)
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) != 0)
        return;
    if (pthread_attr_setstacksize(&attributes, std::size_t(1) << 20) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
#endif
}

HelperThread::HelperThread(const std::function<void()>& work, WithoutThread without)
{
    try {
        thread_ = std::thread(work);
    } catch (const std::system_error&) {
        if (without == WithoutThread::DoHere)
            work();
    }
}

HelperThread& HelperThread::operator=(HelperThread&& other) noexcept
{
    wait();
    thread_ = std::move(other.thread_);
    return *this;
}

void HelperThread::wait()
{
    if (thread_.joinable())
        thread_.join();
}

FontConfigAhead::FontConfigAhead()
{
#ifdef KIT_HAS_FONTCONFIG
    // Qt's font database starts with FcInit too; a second call returns at once.
    reading_ = HelperThread([] { FcInit(); }, HelperThread::WithoutThread::Skip);
#endif
}

SessionBusAhead::SessionBusAhead()
{
#ifdef KIT_HAS_DBUS
    // The connection is shared by the whole process; the bridge finds it open. Where no
    // thread can start, neither can the bus's own, for which connecting here would wait for good.
    connecting_ = HelperThread([] { QDBusConnection::sessionBus(); }, HelperThread::WithoutThread::Skip);
#endif
}

}  // namespace kit
