// The leak checker can tell a driver's leaks from ours only while the driver's code is still there to be named.
extern "C" int dlclose(void*) { return 0; }
