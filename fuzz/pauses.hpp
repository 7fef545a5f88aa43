// The fuzzers replace usleep and sleep, so that nothing waits. A thread of the library's own ends
// at its first pause: its loop never ends, and a start in every run would leave a thread each.
#pragma once
