// Preloaded into the game when it runs under the leak checker. The libraries that SDL opens for itself then stay mapped
// until the very end, so that the checker can still name the library behind each block that is left at exit.
extern "C" int dlclose(void* /*library*/) { return 0; }
