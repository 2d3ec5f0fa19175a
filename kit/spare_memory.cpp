#include "kit/spare_memory.h"

#include "kit/pictures.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kit {

void releaseSpareMemory()
{
    QPixmapCache::clear();
    letGoOfPictures();
#if defined(__GLIBC__)
    // glibc keeps freed pages inside its pools until the pool's top is free; this gives back
    // every whole free page, in every pool.
    malloc_trim(0);
#endif
}

}  // namespace kit
