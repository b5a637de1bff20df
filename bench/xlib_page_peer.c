/* The yardstick for opening a page: the least an Xlib program does to put a
 * window with pixels in it on the screen when a key is pressed.
 *   xlib-page-peer MX MY MW MH MAIN-RRGGBB PX PY PW PH PAGE-RRGGBB
 * opens a main window with its client area at MX,MY (MW x MH, filled with
 * the first colour). Each press of the D key in it makes a new window at
 * PX,PY (PW x PH), asked for as the guide asks for a page (modal, transient
 * for the main window, fixed size, client position kept), maps it and paints
 * it all in the second colour once it is exposed. Closing that window
 * destroys it. Core Xlib only: no toolkit, no shared memory. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <stdlib.h>
#include <unistd.h>

typedef struct {
  Window window;
  XImage* image;
} Painted;

static XImage* filledImage(Display* d, int w, int h, unsigned long rgb) {
  unsigned int* pixels = malloc((size_t)w * h * 4);
  if (pixels == NULL) return NULL;
  for (long i = 0; i < (long)w * h; ++i) pixels[i] = (unsigned int)rgb;
  return XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), 24, ZPixmap, 0, (char*)pixels, w, h,
                      32, 0);
}

static void setProperty(Display* d, Window w, const char* name, Atom type, const long* items,
                        int count) {
  XChangeProperty(d, w, XInternAtom(d, name, False), type, 32, PropModeReplace,
                  (const unsigned char*)items, count);
}

static Window makeWindow(Display* d, int x, int y, int w, int h, Window transientFor) {
  XSetWindowAttributes a;
  a.background_pixmap = None;
  a.border_pixel = 0;
  a.event_mask = ExposureMask | KeyPressMask | StructureNotifyMask;
  const Window win =
      XCreateWindow(d, DefaultRootWindow(d), x, y, (unsigned)w, (unsigned)h, 0, CopyFromParent,
                    InputOutput, CopyFromParent, CWBackPixmap | CWBorderPixel | CWEventMask, &a);
  XSizeHints* size = XAllocSizeHints();
  size->flags = USPosition | PMinSize | PMaxSize | PWinGravity;
  size->x = x;
  size->y = y;
  size->min_width = size->max_width = w;
  size->min_height = size->max_height = h;
  size->win_gravity = StaticGravity;
  XSetWMNormalHints(d, win, size);
  XFree(size);
  XStoreName(d, win, "peer");
  const long pid = getpid();
  setProperty(d, win, "_NET_WM_PID", XA_CARDINAL, &pid, 1);
  const long motif[5] = {1 | 2, (1L << 2) | (1L << 5), (1L << 1) | (1L << 3) | (1L << 4), 0, 0};
  setProperty(d, win, "_MOTIF_WM_HINTS", XInternAtom(d, "_MOTIF_WM_HINTS", False), motif, 5);
  Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(d, win, &deleteWindow, 1);
  if (transientFor != None) {
    XSetTransientForHint(d, win, transientFor);
    const long modal = (long)XInternAtom(d, "_NET_WM_STATE_MODAL", False);
    setProperty(d, win, "_NET_WM_STATE", XA_ATOM, &modal, 1);
  }
  return win;
}

int main(int argc, char** argv) {
  if (argc != 11) return 2;
  int v[10];
  for (int i = 0; i < 10; ++i) v[i] = (int)strtol(argv[i + 1], NULL, i == 4 || i == 9 ? 16 : 10);
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) return 1;
  const Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);

  Painted main = {makeWindow(d, v[0], v[1], v[2], v[3], None), filledImage(d, v[2], v[3], v[4])};
  Painted page = {None, filledImage(d, v[7], v[8], v[9])};
  if (main.image == NULL || page.image == NULL) return 1;
  GC gc = XCreateGC(d, main.window, 0, NULL);
  XMapRaised(d, main.window);

  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == Expose && e.xexpose.count == 0) {
      const Painted* p = e.xexpose.window == main.window ? &main : &page;
      if (e.xexpose.window != p->window) continue;
      XPutImage(d, p->window, gc, p->image, 0, 0, 0, 0, (unsigned)p->image->width,
                (unsigned)p->image->height);
      XFlush(d);
    } else if (e.type == KeyPress && e.xkey.window == main.window && page.window == None &&
               XLookupKeysym(&e.xkey, 0) == XK_d) {
      page.window = makeWindow(d, v[5], v[6], v[7], v[8], main.window);
      XMapRaised(d, page.window);
      XFlush(d);
    } else if (e.type == ClientMessage && (Atom)e.xclient.data.l[0] == deleteWindow) {
      if (e.xclient.window == main.window) break;
      if (e.xclient.window == page.window) {
        XDestroyWindow(d, page.window);
        page.window = None;
        XFlush(d);
      }
    }
  }
  XCloseDisplay(d);
  return 0;
}
