// The presentation services on a stage of their own, with the shipped tables.
#pragma once

#include <gmock/gmock.h>

#include "platform/base/logger.h"
#include "platform/base/random_source.h"
#include "platform/device/device_clock.h"
#include "platform/store/memory_save_store.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"
#include "support/test_stage.h"

namespace orvanta {

struct presentation_test : testing::Test, test_stage {
  presentation_test() {
    data1.init_save_data();
    data1.camera_height = 568;
    sprites.load(world.root());
    step();
  }

  std::vector<std::string> errors;
  // Writes into errors, which is declared first so that it exists before anything can be logged
  // and outlives the logger.
  logger log{[this](log_level level, std::string_view line) {
    if (level == log_level::error) errors.emplace_back(line);
  }};
  random_source random{1};
  simulated_clock clock{*to_date_time({2026, 1, 1, 0, 30, 0})};
  memory_save_store store;
  // Members are built in declaration order, so log, random, clock and store must stay above this
  // line. The fixed seed and start time give each test the same beginning.
  data data1{log, random, clock, store, tables_in_folder(shipped_assets()), "device"};
  sprite_sheets sprites{assets};
};

}  // namespace orvanta
