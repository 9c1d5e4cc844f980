// The leak sanitizer asks for these. Fontconfig, which the bake uses, never frees its settings;
// that is known, so the table of what was let through is not printed after every run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
