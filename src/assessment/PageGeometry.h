#pragma once

// The page area below the tabs at the main window's designed size, and the row of commands that
// every page carries along its bottom.
inline constexpr int kPageAreaHeight = 420;
inline constexpr int kButtonRowY = 384;
