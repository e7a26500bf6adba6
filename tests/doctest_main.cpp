// The main() of every doctest program: doctest's own, with its options (--help, -tc=NAME, ...).
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>
