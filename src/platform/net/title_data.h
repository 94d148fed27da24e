// The title data file: a JSON object of named values, which the game receives as texts.
#pragma once

#include <string>

#include "platform/net/backend.h"

namespace orvanta {

// A value that is not a string, such as the list of news, becomes its JSON text. Throws `fatal_error` when the file is
// missing or holds no JSON object.
title_values load_title_data(const std::string& path);

std::string shipped_title_data_path(const std::string& asset_folder);

}  // namespace orvanta
