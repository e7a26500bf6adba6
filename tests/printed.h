#pragma once
// Lists and sets as a failed check prints them: {"a", "b"}, each element as doctest prints it,
// strings quoted, so that a comparison of two lists shows where they part.
#include <doctest/doctest.h>

#include <set>
#include <string>
#include <vector>

namespace doctest {

namespace printed {

    inline String Element(const std::string& text)
    {
        return String("\"") + String(text.data(), static_cast<String::size_type>(text.size())) + "\"";
    }

    template <class T>
    String Element(const T& value)
    {
        return toString(value);
    }

    template <class Range>
    String Listed(const Range& range)
    {
        String text = "{";
        bool first = true;
        for (const auto& element : range) {
            text += first ? "" : ", ";
            text += Element(element);
            first = false;
        }
        return text + "}";
    }

} // namespace printed

template <class T>
struct StringMaker<std::vector<T>> {
    static String convert(const std::vector<T>& values) { return printed::Listed(values); }
};

template <class T>
struct StringMaker<std::set<T>> {
    static String convert(const std::set<T>& values) { return printed::Listed(values); }
};

} // namespace doctest
