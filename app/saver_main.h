// The program's entry point hands over to the saver's main routine.
#pragma once

class App;

// Decides the mode from the command line and runs it (the saver window's module).
void saver_main(App& app);
