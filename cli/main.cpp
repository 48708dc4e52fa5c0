#include <cstdio>

#include "opdracht.h"
#include "uitvoer.h"

int main(int argc, char* argv[]) {
    // Large blocks: one line per word would otherwise cost a write each.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    kwistelaar::cli::ruim_op_bij_signaal();
    return kwistelaar::cli::voer_uit(argc, argv, stdin, stdout, stderr);
}
