// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Operations are looked up by name once, when the search is configured: a name the
// engine's catalogue does not hold is an error there, never a search without it.

#include "game/SearchConfiguration.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/GaInitialization.h"

namespace {

class SearchConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override { GaInitialize(); }
};

TEST_F(SearchConfigurationTest, EveryOperationItNamesIsFound) {
  const Game::SearchConfiguration search;
  EXPECT_NE(search.RestartOperation(), nullptr);
}

TEST_F(SearchConfigurationTest, AnUnknownNameIsAnErrorWhereItIsLookedUp) {
  EXPECT_NE(Game::LookUpOperation<GaStagnationOperation>("GaRandomRestart"), nullptr);
  for (const char* name : {"GaRandomRestrat", "", "garandomrestart"}) {
    EXPECT_THROW(Game::LookUpOperation<GaStagnationOperation>(name), std::invalid_argument) << name;
  }
  EXPECT_THROW(Game::LookUpOperation<GaSelectionOperation>("GaRandomRestart"), std::invalid_argument);
}

}  // namespace
