// The floor of the start-up and memory figures: a bare SDL program that opens a window of
// the phone's size with the software renderer, clears and presents, and says when its
// first frame is on screen. Links nothing but SDL.
//   chomp_bench_bare [FRAMES]   (default 1)
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1080, 1920, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 0x7f, 0xbf, 0x6a, 0xff);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (i == 0) {
            std::fputs("first frame presented\n", stderr);
            std::fflush(stderr);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
