// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the test program whose headless platforms run every piece of work set aside on a
// worker thread of their own (the aids, the computer's search): built once more under
// ThreadSanitizer by the test command.
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    tressette::lavoroInDisparte(tressette::LavoroInDisparte::SuUnAltroThread);
    return RUN_ALL_TESTS();
}
