// Linked into sanitized programs only. Once a graphics driver is unloaded, what it still held looks like a leak from
// nowhere; kept loaded, its memory stays reachable, and every leak that is reported is ours.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
