// The sanitizer build's leak check: SDL connects to D-Bus for the desktop's
// input method, and libdbus keeps that connection's buffers for the life of
// the process (this SDL release cannot shut it down). Nothing of ours is
// excused, and the excuse is not announced at every exit.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
