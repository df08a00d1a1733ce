/*
 * Checks that AsciiLowerCase() lowers A to Z and leaves digits, punctuation, other letters and
 * empty text alone.
 */
#include <gtest/gtest.h>

#include "utils/AsciiLowerCase.hpp"

TEST(AsciiLowerCaseTest, LowersOnlyAToZ) {
    using tavorin::utils::AsciiLowerCase;
    EXPECT_EQ(AsciiLowerCase("RU"), "ru");
    EXPECT_EQ(AsciiLowerCase("Fr-CA_09"), "fr-ca_09");
    EXPECT_EQ(AsciiLowerCase("ÉCOLE Жук"), "École Жук") << "bytes of other letters stay";
    EXPECT_EQ(AsciiLowerCase(""), "");
}
