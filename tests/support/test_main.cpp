/*
 * Lets GoogleMock take its arguments, then keeps one application through the tests.
 */
#include "support/test_application.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const velquin::test::TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
