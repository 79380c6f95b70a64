// The whole-page check of a book: the first page of the report the program showed, composed over
// its work table, against the text kept in tests/books/expected, and its PDF read back with
// pdftotext, which must find each of `words`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "books/book_fixture.h"

namespace quvel::testing {

// Requires: the program showed exactly one report over the work table `workStem`.
void expectKeptPageAndPdf(const BookDataSet& set, std::string_view workStem,
                          std::string_view expectedFile, const std::vector<std::string>& words);

}  // namespace quvel::testing
