/* The X server's screen saver, for the end-to-end tests.
 *   screensaver timeout SECONDS   it comes on after SECONDS without input
 *   screensaver state             prints "on", "off" or "disabled" */
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) return 2;
  if (argc == 3 && strcmp(argv[1], "timeout") == 0) {
    /* Blanking, which Xvfb does without showing anything. */
    XSetScreenSaver(d, atoi(argv[2]), 0, PreferBlanking, AllowExposures);
    XSync(d, False);
  } else if (argc == 2 && strcmp(argv[1], "state") == 0) {
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (info == NULL || !XScreenSaverQueryInfo(d, DefaultRootWindow(d), info)) return 1;
    puts(info->state == ScreenSaverOn ? "on" : info->state == ScreenSaverOff ? "off" : "disabled");
    XFree(info);
  } else {
    return 2;
  }
  XCloseDisplay(d);
  return 0;
}
