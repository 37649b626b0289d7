// How the program keeps the memory it frees: an action over a list reads whole
// files into memory, and the next action reads them again.
#pragma once

namespace platform {

// Keeps freed memory in the process for the next allocations instead of giving
// it back to the system: blocks of up to 32 MB are taken from the heap, and the
// heap's free end is kept up to 256 MB. Without it, each action over a large
// list gets its file buffers as fresh pages from the system and pays a page
// fault for every 4 KB of them, which makes an action on 2,000 employees take
// three to eight times what it takes on 1,000. Called once, at the start.
void KeepFreedMemory();

}  // namespace platform
