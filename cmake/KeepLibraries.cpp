// Linked into the sanitized programs only. A graphics driver that is unloaded before the leak check takes its pointers
// with it, and what they held would be reported as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
