#pragma once
// What a program keeps for screens it has already drawn, handed back once it will not be
// drawn again soon.

namespace kit {

// Drops the pixmaps the style keeps of controls it has drawn (it draws them anew when they
// are next painted) and the pictures kept of panels no longer shown (made again if they are
// shown again), and returns the allocator's free pages to the system.
void releaseSpareMemory();

}  // namespace kit
