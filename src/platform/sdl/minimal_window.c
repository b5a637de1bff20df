/* The yardstick for start-up: the least an SDL2 program does to show a
 * window with pixels in it. minimal-window X Y WIDTH HEIGHT RRGGBB opens one
 * window there, fills it with the colour, presents once and waits to be
 * ended. Software surface, like the guide itself. */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  const int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
  const unsigned long rgb = strtoul(argv[5], NULL, 16);

  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", x, y, w, h, 0);
  if (window == NULL) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == NULL) return 1;
  SDL_FillRect(surface, NULL,
               SDL_MapRGB(surface->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  SDL_UpdateWindowSurface(window);

  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
