/*
 * Holds the fixed sets of names, and the starting state, that puzzle definitions choose from, one
 * constant for each group. As constexpr constants they can be included by several source files
 * without clashing when linked.
 */
#pragma once

#include "board/naming_family.h"

namespace crossword {

// `cek` means "check", `merah` "red" and `hijau` "green".

constexpr NamingFamily familyOfPuzzle1{
    .inputBoxPrefix = "js1_",
    .squarePrefix = "_s",
    .flagPrefix = "pindahs1_",
    .checkButton = "cek_btns1",
    .checkHandler = "klikBtns1",
    .redTint = "merahs1",
    .greenTint = "hijaus1",
    .setupState = SetupState::play,
};

constexpr NamingFamily familyOfPuzzles2To5{
    .inputBoxPrefix = "js2_",
    .squarePrefix = "_s2_",
    .flagPrefix = "pindah2_",
    .checkButton = "cek_btns2",
    .checkHandler = "klikBtns2",
    .redTint = "merahs2",
    .greenTint = "hijaus2",
    .setupState = SetupState::play,
};

// Has the same box and square prefixes as puzzle 1, so those two alone cannot tell the families
// apart.
constexpr NamingFamily familyOfPuzzles6To10{
    .inputBoxPrefix = "js1_",
    .squarePrefix = "_s",
    .flagPrefix = "pindah",
    .checkButton = "cek_btn",
    .checkHandler = "klikBtn",
    .redTint = "merah",
    .greenTint = "hijau",
    .setupState = SetupState::entry,
};

} // namespace crossword
