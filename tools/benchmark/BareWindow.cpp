// What any program pays for a window with OpenGL ES 3 on this machine: it opens one and draws one triangle.
#include "benchmark/Figures.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <iostream>

namespace {

// Attaching is enough: DrawTriangle links the program once both stages are in it.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void DrawTriangle() {
    const GLuint program = glCreateProgram();
    // The corners come from the vertex's number, so no buffer is needed: 0, 1 and 2 give (-1, 0),
    // (0, 1) and (1, 0).
    Attach(program, GL_VERTEX_SHADER,
           "#version 300 es\nvoid main() { gl_Position = vec4(gl_VertexID - 1, gl_VertexID % 2, 0, 1); }");
    Attach(program, GL_FRAGMENT_SHADER, "#version 300 es\nout lowp vec4 color; void main() { color = vec4(1); }");
    glLinkProgram(program);
    glUseProgram(program);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::cerr << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    DrawTriangle();
    SDL_GL_SwapWindow(window);
    // Waits until the drawing is done. Without it the time below could leave out work that is
    // merely queued.
    glFinish();
    benchmark::Report("bare_first_frame_ms", 1000 * benchmark::SecondsSinceLaunch());
    benchmark::Report("bare_mb", benchmark::PeakMegabytes());
    SDL_Quit();
}
