// What the sanitizers need in any program that draws.

/// Keeps the graphics driver loaded to the end. Once it is gone, the leak checker takes its globals for
/// leaks.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

/// The sanitizer guesses the bounds of a loaded library's thread-local storage from its address, and the leak
/// check crashes when the guess is wrong, as it is now and then for the graphics driver.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}

/// The software graphics driver, SDL and the Java machine, which are not built for the thread checker, guard
/// what their threads share in ways that it cannot see, so it reports races inside them that are none. Races
/// in the game and the engine are still reported.
extern "C" const char* __tsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "race:swrast_dri.so\n"
           "race:libSDL2-2.0.so\n"
           "called_from_lib:libjvm.so\n";
}

/// The Java machine never frees its own memory, and the session bus library, which SDL asks for the bus,
/// leaks a buffer when it cannot find one, as happens where there is no runtime folder.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n"
           "leak:libzip.so\n"
           "leak:libdbus-1.so\n";
}

/// Keeps the list of the suppressions used out of the program's output, which the tests read.
extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}
