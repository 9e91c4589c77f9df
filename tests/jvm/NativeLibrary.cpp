// The game's native library as the JVM loads it in these tests: the engine and the phone, with
// the exported functions and the library-load hook they carry.
