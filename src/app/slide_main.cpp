#include "app/edition.h"
#include "app/launch.h"

int main(int argc, char** argv) {
    return velquin::app::launch(argc, argv, velquin::app::slideEdition);
}
