#include "app/Runner.h"

int main(int argc, char** argv) {
    return runner::RunBrakmoor(argc, argv);
}
