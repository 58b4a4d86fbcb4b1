#include "startup.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv)
{
    // A failed start ends the process with its reason on the terminal, not with an abort.
    try {
        return runClient(argc, argv);
    } catch (const std::exception &e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }
}
