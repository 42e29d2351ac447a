// The leak checker can tell a driver's leaks from ours only while the driver's code is still there to be named.
extern "C" int dlclose(void*) { return 0; }

// The software driver's shader compiler keeps a few bytes a thread, which the C library takes from malloc. When
// such a block starts 16 bytes into a page, the leak checker reads its bounds from the 16 bytes in front of it, as an
// older C library laid them out; here those are the allocator's own header, so it scans from an address that is not
// memory and dies at exit. Without that guess the block is still scanned, as an allocation that the loader made.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
