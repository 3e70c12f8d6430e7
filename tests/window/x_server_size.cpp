/*
 * Asks the X server directly for a window's size, over SDL's own display connection.
 */
#include "tests/window/x_server_size.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

SDL_Rect ServerSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    // Waits until the server has handled the requests sent so far, such as a resize.
    XSync(info.info.x11.display, False);
    XWindowAttributes a;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return {};
    return {0, 0, a.width, a.height};
}
