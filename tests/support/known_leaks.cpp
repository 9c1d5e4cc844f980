// The leak sanitizer asks for this. Fontconfig, which the bake uses, never frees its settings.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
