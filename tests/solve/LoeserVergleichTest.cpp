// The candidate search.
#include <gtest/gtest.h>
