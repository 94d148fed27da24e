// orvanta_sheet SOURCE OUTPUT CACHE: builds one sprite sheet from a folder of SVGs.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "assets/sheet_builder.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: orvanta_sheet SOURCE_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    orvanta::build_sheet(argv[1], argv[2], argv[3]);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
