// The stand-in takes the firmware's place, so that the library runs on any Linux machine.
// Each service family has plain state that a test or an example sets and reads back.
#pragma once

namespace standin {

// Puts every service back as it was when the process started. The library's own state stays.
void reset();

// Each service family defines one of these to take part in reset(). It also runs once at start.
struct OnReset {
    explicit OnReset(void (*restore)());
};

}  // namespace standin
