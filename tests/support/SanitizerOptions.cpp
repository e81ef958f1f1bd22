// The sanitizers' options for every test program, built in: ctest hands the discovered tests
// only the first entry of the test environment, so these do not come from there. The
// environment's own ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still win over them.

extern "C" {

// A coroutine or callback that writes into a stack frame that has already returned.
const char* __asan_default_options() { return "detect_stack_use_after_return=1"; }

// Leaks inside system libraries that the game cannot free.
const char* __lsan_default_options() { return "suppressions=" ROADIX_SOURCE_DIR "/tests/lsan.supp"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

} // extern "C"
