#pragma once

#include "tests/support/player.h"

#include <gtest/gtest.h>

namespace crossword {

// A test that is itself the player of a fresh game.
class GameTest : public testing::Test, public Player {};

} // namespace crossword
