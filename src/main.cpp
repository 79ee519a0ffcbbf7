// The client's entry point: starts the main loop headless until the window backend
// and the launcher give it scenes to show.
#include <cstdlib>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    platform::Log::info("client starting");
    return EXIT_SUCCESS;
}
