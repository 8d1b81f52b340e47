// Presents a given sequence of frames through SDL's software renderer, for the present counter's
// test: present_counter_probe WIDTH HEIGHT FRAME... where each FRAME is "black", "white" or
// "corner" (black but for the bottom-right pixel).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT FRAME...\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, width, height, 0);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const bool white = std::strcmp(argv[i], "white") == 0;
        SDL_SetRenderDrawColor(renderer, white ? 255 : 0, white ? 255 : 0, white ? 255 : 0, 255);
        SDL_RenderClear(renderer);
        if (std::strcmp(argv[i], "corner") == 0) {
            SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
            SDL_RenderDrawPoint(renderer, width - 1, height - 1);
        }
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
