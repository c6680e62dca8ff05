// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program under measurement (LD_PRELOAD), this notes when the program first asks the X server
// to map a window (the window shown) and when it first sends window pixels (the first painted frame). For
// each it appends a line to the file named by QUILLMERE_FIRST_FRAME_LOG, once: "map" or "frame", the wall-clock
// time in nanoseconds and the call's name. It changes nothing else.
#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::atomic_flag mapped = ATOMIC_FLAG_INIT;
std::atomic_flag painted = ATOMIC_FLAG_INIT;

void note(std::atomic_flag &noted, const char *what, const char *call)
{
    if (noted.test_and_set())
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (const char *path = std::getenv("QUILLMERE_FIRST_FRAME_LOG")) {
        if (FILE *log = std::fopen(path, "a")) {
            std::fprintf(log, "%s %lld %s\n", what, (long long)now.tv_sec * 1000000000LL + now.tv_nsec, call);
            std::fclose(log);
        }
    }
}

void frame(const char *call)
{
    note(painted, "frame", call);
}

// The X libraries come with Qt's platform plugin, loaded privately: look in the library itself.
template <typename Function>
Function next(const char *library, const char *name)
{
    void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<Function>(dlsym(handle ? handle : RTLD_NEXT, name));
}

} // namespace

extern "C" {

struct xcb_connection_t;
struct xcb_void_cookie_t
{
    unsigned int sequence;
};

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
                                    uint16_t totalHeight, uint16_t srcX, uint16_t srcY, uint16_t srcWidth,
                                    uint16_t srcHeight, int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t shmseg, uint32_t offset)
{
    frame("xcb_shm_put_image");
    using Call =
        xcb_void_cookie_t (*)(xcb_connection_t *, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                              uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const Call call = next<Call>("libxcb-shm.so.0", "xcb_shm_put_image");
    return call(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format,
                sendEvent, shmseg, offset);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                                uint16_t height, int16_t dstX, int16_t dstY, uint8_t leftPad, uint8_t depth,
                                uint32_t dataLength, const uint8_t *data)
{
    frame("xcb_put_image");
    using Call = xcb_void_cookie_t (*)(xcb_connection_t *, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t,
                                       int16_t, uint8_t, uint8_t, uint32_t, const uint8_t *);
    static const Call call = next<Call>("libxcb.so.1", "xcb_put_image");
    return call(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, dataLength, data);
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t *c, uint32_t source, uint32_t destination, uint32_t gc, int16_t srcX,
                                int16_t srcY, int16_t dstX, int16_t dstY, uint16_t width, uint16_t height)
{
    frame("xcb_copy_area");
    using Call = xcb_void_cookie_t (*)(xcb_connection_t *, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t,
                                       int16_t, uint16_t, uint16_t);
    static const Call call = next<Call>("libxcb.so.1", "xcb_copy_area");
    return call(c, source, destination, gc, srcX, srcY, dstX, dstY, width, height);
}

xcb_void_cookie_t xcb_map_window(xcb_connection_t *c, uint32_t window)
{
    note(mapped, "map", "xcb_map_window");
    using Call = xcb_void_cookie_t (*)(xcb_connection_t *, uint32_t);
    static const Call call = next<Call>("libxcb.so.1", "xcb_map_window");
    return call(c, window);
}
}
