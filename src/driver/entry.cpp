// The Windows program's entry. The setup needs nothing that the C runtime's start files prepare
// (arguments, environment, floating-point modes, thread-local storage, exit handling): it reads
// its command line from the system and leaves through ExitProcess. So the process starts here,
// runs the constructors of its statics and goes straight into the run; the start files' code
// stays out of the program.
#include "driver/start_up.h"

// Runs the static constructors once (libgcc).
extern "C" void __main();

extern "C" [[noreturn]] __attribute__((stdcall)) void SetupStart() {
  __main();
  driver::RunSetup();
}

// Statics with destructors register them with atexit, which the link points here. The setup
// leaves only through ExitProcess, which runs no such handlers, so none is kept.
extern "C" int SetupIgnoreExitHandler(void (*)()) {
  return 0;
}
