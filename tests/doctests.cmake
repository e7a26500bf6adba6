# The doctest programs that run on every platform (cmake/doctest.cmake), one line each; included
# by tests/CMakeLists.txt for Linux and by cmake/windows.cmake for Windows.

# The description parser and number text where the platforms differ: line endings, the width of
# long, wide characters.
tavrelo_doctest(portable_text LIBRARIES vcl)
